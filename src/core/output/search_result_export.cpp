/*
 * Turns the JSON rows of a search result into CSV rows and a file name, and hands both to
 * ExportCsv to be written. A separate function words the outcome for the user.
 */
#include "output/search_result_export.h"

#include "output/export_csv.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// Strings are taken as they are, since their JSON form would put quotes around them.
std::string cellText(const Json& value)
{
    if (value.is_null())
        return "";
    return value.is_string() ? value.get<std::string>() : textForm(value);
}

// Works on single bytes, so a letter of two UTF-8 bytes becomes two underscores in the name.
bool keptInFileName(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

}  // namespace

std::vector<CsvRow> searchResultCsvRows(const Json& items)
{
    std::vector<CsvRow> rows;
    if (!items.is_array() || items.empty())
        return rows;
    // The list [{"a": "x", "b": null}] gives the key row a, b and then the row x with an empty
    // cell. If the first item is not a map there is no key row, though later maps still give their
    // values.
    if (items.front().is_object()) {
        CsvRow keys;
        for (const auto& [key, value] : items.front().items())
            keys.push_back(key);
        rows.push_back(std::move(keys));
    }
    for (const Json& item : items) {
        if (!item.is_object())
            continue;
        CsvRow values;
        for (const auto& [key, value] : item.items())
            values.push_back(cellText(value));
        rows.push_back(std::move(values));
    }
    return rows;
}

std::string searchResultDocumentName(const std::optional<std::string>& pathUrl)
{
    // For example, "sales/orders?x=1" gives "search_result_sales_orders_x_1", and no path URL
    // gives just "search_result_".
    std::string name = pathUrl.value_or("");
    for (char& c : name)
        if (!keptInFileName(c))
            c = '_';
    return "search_result_" + name;
}

Result<std::filesystem::path> exportSearchResult(FileUtils& files, std::chrono::system_clock::time_point at,
                                                 const Json& items, const std::optional<std::string>& pathUrl)
{
    return ExportCsv{.rows = searchResultCsvRows(items), .documentName = searchResultDocumentName(pathUrl)}.export_(
        files, at);
}

std::string searchResultExportText(const Result<std::filesystem::path>& exported)
{
    if (!exported)
        return "The data could not be exported: " + exported.error();
    return "Data is exported to file " + exported->string();
}

}  // namespace plexar
