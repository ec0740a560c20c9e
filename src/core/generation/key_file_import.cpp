// The key pass of the table-file import: key files name each table's key columns.
#include <algorithm>

#include "backend/default_systems.h"
#include "generation/table_file_import.h"
#include "generation/stored_records.h"
#include "store/db_connection.h"
#include "util/bounded_json.h"
#include "util/file_io.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

using KeyMap = std::map<std::string, std::vector<std::string>>;

// A string gives its bare text, while dump() would wrap it in quotes that no field name holds. Any
// other kind gives its JSON form, so the number 7 becomes "7".
std::string columnText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Accepts either a list of columns or one bare column. The names are converted to camel case
// because markKeyFieldsFromKeyFiles compares them with the field names letter for letter.
std::vector<std::string> keyFieldNames(const Json& value)
{
    std::vector<std::string> names;
    if (value.is_array()) {
        for (const Json& column : value)
            names.push_back(StringExtension::snakeToCamelCase(columnText(column)).value_or(""));
    } else if (const std::string column = columnText(value); StringExtension::isNotNull(column) && !value.is_null()) {
        // JSON null also reaches this branch's test, as the text "null"; the is_null check keeps
        // it from becoming a column name, and the table gets an empty key list.
        names.push_back(*StringExtension::snakeToCamelCase(column));
    }
    return names;
}

// The key list of a path URL, or of the URL less the endings interface and language
// tables add to their base table's name.
const std::vector<std::string>* keysOfPath(const KeyMap& keys, const std::string& url)
{
    // Refuses to cut away the whole URL, which also keeps the unsigned subtraction from wrapping
    // round.
    const auto under = [&](std::size_t cut) -> const std::vector<std::string>* {
        if (url.size() <= cut)
            return nullptr;
        const auto found = keys.find(url.substr(0, url.size() - cut));
        return found == keys.end() ? nullptr : &found->second;
    };
    // The exact name goes first, so a table with its own entry never borrows the keys of a shorter
    // name.
    if (const auto found = keys.find(url); found != keys.end())
        return &found->second;
    const bool qveo = url.find("Qveo") != std::string::npos;
    // Cuts two characters before three: "OrdersTl" finds "Orders" at once, "OrdersAll" only on the
    // second try. With the four letters of "Qveo" the cuts grow to six and seven, so
    // "OrdersTlQveo" also finds "Orders".
    const auto* shorter = under(qveo ? 6 : 2);
    return shorter ? shorter : under(qveo ? 7 : 3);
}

}  // namespace

Result<KeyMap> findPrimaryKeys(const std::filesystem::path& keyFolder)
{
    auto entries = folderEntries(keyFolder, false);
    if (!entries)
        return Error{entries.error()};
    KeyMap keys;
    for (const auto& entry : *entries) {
        if (!std::filesystem::is_regular_file(entry))
            return Error{entry.string() + " is not a file"};
        auto text = readFile(entry);
        if (!text)
            return Error{text.error()};
        const auto read = parseBoundedJson(*text);
        if (!read)
            return Error{entry.filename().string() + " cannot be read: " + read.error()};
        const Json& tables = *read;
        if (!tables.is_object())
            return Error{entry.filename().string() + " holds no JSON object"};
        for (const auto& [table, columns] : tables.items()) {
            // Assignment replaces the list, so when two files name the same table, the one read
            // later wins.
            keys[StringExtension::snakeToPascalCase(table)] = keyFieldNames(columns);
        }
    }
    return keys;
}

Result<std::size_t> markKeyFieldsFromKeyFiles(DbConnection& database, const std::filesystem::path& keyFolder)
{
    auto keys = findPrimaryKeys(keyFolder);
    if (!keys)
        return Error{keys.error()};
    auto paths = storedPaths(database, "SELECT * FROM menu_path WHERE type = ? ORDER BY id",
                             {Json(std::string(toValue(typePlaying(&SystemRoles::typesDescribedTables))))});
    if (!paths)
        return Error{paths.error()};
    std::size_t changed = 0;
    // Update failures are collected and the loop goes on, whereas a failed field load ends the
    // pass at once.
    FirstFailure failures;
    for (MenuPath& path : *paths) {
        const auto* keyNames = keysOfPath(*keys, path.pathUrl.value_or(""));
        if (!keyNames)
            continue;
        if (auto loaded = loadPathFields(database, path); !loaded)
            return Error{loaded.error()};
        bool marked = false;
        for (MenuFormField& field : path.menuFormFields) {
            if (std::ranges::find(*keyNames, field.name) == keyNames->end())
                continue;
            field.isPrimaryKey = true;
            marked = true;
            // A field without an id has no row to update, yet it still counts as marked, so its
            // path is written below.
            if (field.id)
                failures.keep(updateStoredField(database, field));
        }
        if (!marked)
            continue;
        setPathFields(path, path.menuFormFields);
        // Counts paths, not fields: a path with three key fields adds one.
        if (failures.keep(updateStoredPath(database, path)))
            ++changed;
    }
    if (auto failed = failures.outcome(); !failed)
        return Error{failed.error()};
    return changed;
}

}  // namespace plexar
