/*
 * Picks the rows and the document name for a CSV export, then has the file written from both.
 */
#include "output/export_csv.h"

#include "output/line_table.h"
#include "output/output_file.h"
#include "output/print_selection.h"

namespace plexar {

std::vector<CsvRow> ExportCsv::csvRows() const
{
    // An empty list given by the caller falls through to the record, as if none were given.
    if (rows && !rows->empty())
        return *rows;
    if (!formHeader)
        return {{"No data found"}};
    LineTable table = lineTable(*formHeader);
    std::vector<CsvRow> csv{std::move(table.titles)};
    for (auto& row : table.rows)
        csv.push_back(std::move(row));
    return csv;
}

Result<std::filesystem::path> ExportCsv::export_(FileUtils& files, std::chrono::system_clock::time_point at) const
{
    // The plexar:: prefix is needed because the member documentName hides the function of that
    // name.
    const std::string name =
        documentName ? *documentName : formHeader ? plexar::documentName(*formHeader) : kDocumentHeaderMissing;
    return writeOutputFile(files, at, name, ".csv", toCsv(csvRows()));
}

}  // namespace plexar
