#pragma once
// Exports a table of texts as a CSV file in the export folder: the lines of a record, or
// rows a caller made (the search result export).
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "form/form_header.h"
#include "output/csv_writer.h"
#include "util/result.h"

namespace plexar {

class FileUtils;

struct ExportCsv {
    FormHeaderPtr formHeader{};
    std::optional<std::vector<CsvRow>> rows{};
    std::optional<std::string> documentName{};  // wins over the record's name, even when empty

    // The given rows when there are any; else "No data found" without a record; else the
    // record's line table with its title row.
    std::vector<CsvRow> csvRows() const;
    // The path of the file written in the export folder of `files` with the time `at` in
    // its name, or why none was written.
    Result<std::filesystem::path> export_(FileUtils& files, std::chrono::system_clock::time_point at) const;
};

}  // namespace plexar
