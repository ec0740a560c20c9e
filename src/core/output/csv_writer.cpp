/*
 * Joins rows of cells into one CSV text, writing each separator ahead of every item but the first
 * so that none trails.
 */
#include "output/csv_writer.h"

namespace plexar {
namespace {

void appendCell(std::string& csv, const std::string& cell)
{
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        csv += cell;
        return;
    }
    csv += '"';
    for (char c : cell) {
        // The extra quote goes before the original: say "hi" becomes "say ""hi""" with the outer
        // pair.
        if (c == '"')
            csv += '"';
        csv += c;
    }
    csv += '"';
}

}  // namespace

std::string toCsv(const std::vector<CsvRow>& rows)
{
    std::string csv;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row > 0)
            csv += "\r\n";
        for (std::size_t cell = 0; cell < rows[row].size(); ++cell) {
            if (cell > 0)
                csv += ',';
            appendCell(csv, rows[row][cell]);
        }
    }
    return csv;
}

}  // namespace plexar
