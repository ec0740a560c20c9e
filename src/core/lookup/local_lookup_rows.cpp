/*
 * Builds and runs one SELECT over a local SQLite table. Table and column names cannot be bound as
 * parameters, so the live column list is read first, the names are checked against it, and they
 * enter the text quoted, while the values are bound.
 */
#include "lookup/local_lookup_rows.h"

#include <set>

#include "definition/local_data_repository.h"
#include "util/log.h"
#include "util/text_replace.h"

namespace plexar {
namespace {

// A double quote inside an SQL identifier is written twice: a"b becomes "a""b".
std::string quoted(const std::string& name)
{
    std::string text = name;
    replaceAll(text, "\"", "\"\"");
    return "\"" + text + "\"";
}

Result<std::set<std::string>> columnsOf(const LocalDataRepository& local, const std::string& table)
{
    std::set<std::string> columns;
    const auto rows = local.runSQL("SELECT name FROM pragma_table_info(?)", {table});
    if (!rows)
        return Error{rows.error()};
    for (const Json& row : *rows)
        if (row.is_object() && row.contains("name") && row["name"].is_string())
            columns.insert(row["name"].get<std::string>());
    return columns;
}

}  // namespace

Result<Json> localLookupRows(const LocalDataRepository& local, const Log& log, const std::string& table,
                             const std::vector<SearchCriteria>& criteria, int limit)
{
    const auto read = columnsOf(local, table);
    if (!read)
        return Error{read.error()};
    const std::set<std::string>& columns = *read;
    if (columns.empty()) {
        log.write("Lookup on a table the local store does not have: " + table);
        return Json::array();
    }
    std::string sql = "SELECT * FROM " + quoted(table);
    std::vector<Json> args;
    for (const SearchCriteria& criterion : criteria) {
        // The comparison is case-sensitive, stricter than SQLite's own matching of column names.
        if (!columns.contains(criterion.fieldName)) {
            log.write("Lookup on a column that " + table + " does not have: " + criterion.fieldName);
            return Json::array();
        }
        // An empty argument list marks the first term, giving WHERE "A" = ? AND "B" = ?. Each term
        // must therefore add exactly one argument, even for a missing value.
        sql += (args.empty() ? " WHERE " : " AND ") + quoted(criterion.fieldName) + " = ?";
        args.emplace_back(criterion.fieldValue ? Json(*criterion.fieldValue) : Json());
    }
    sql += " LIMIT " + std::to_string(limit);
    return local.runSQL(sql, args);
}

}  // namespace plexar
