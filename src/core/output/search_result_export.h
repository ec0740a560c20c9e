#pragma once
// "Download" of a result page: its rows as CSV in the export folder, under
// "search_result_" and the entity's path URL.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "output/csv_writer.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class FileUtils;

// The keys of the first row when it is a map, then one row of values per map row; other
// rows are skipped. Absent values are empty texts.
std::vector<CsvRow> searchResultCsvRows(const Json& items);

// "search_result_" and the path URL with every character but A-Z, a-z, 0-9, ".", "_" and
// "-" turned into "_", so that no path URL can name a file outside the export folder.
std::string searchResultDocumentName(const std::optional<std::string>& pathUrl);

// Writes the page (or "No data found" for a page without rows); the file written, or why
// none was.
Result<std::filesystem::path> exportSearchResult(FileUtils& files, std::chrono::system_clock::time_point at,
                                                 const Json& items, const std::optional<std::string>& pathUrl);

// The sentence the result screen shows after the export.
std::string searchResultExportText(const Result<std::filesystem::path>& exported);

}  // namespace plexar
