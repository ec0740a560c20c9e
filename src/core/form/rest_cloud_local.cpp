// Child data kept in the local configuration tables: a local link names a table and,
// after "?q=", conditions "<column>=<value>" separated by ";".
#include <algorithm>
#include <utility>
#include <vector>

#include "definition/live_schema.h"
#include "definition/local_data_repository.h"
#include "form/rest_cloud.h"
#include "definition/live_schema.h"
#include "util/log.h"
#include "util/percent_encoding.h"

namespace plexar {

namespace {

using Condition = std::pair<std::string, std::string>;  // column, value

// Without "?q=" find returns npos, so the whole link is the table name.
std::string_view tableOfLink(std::string_view link) { return link.substr(0, link.find("?q=")); }

// The conditions of the link, in order, values decoded (placeholders put them in
// percent-encoded); one without "=" is ignored.
std::vector<Condition> conditionsOf(std::string_view link)
{
    std::vector<Condition> conditions;
    const auto start = link.find("?q=");
    if (start == std::string_view::npos)
        return conditions;
    std::string_view rest = link.substr(start + 3);
    // Splits before decoding, so an encoded separator stays inside its value: "t?q=a=1;b=x%3By"
    // gives (a, 1) and (b, "x;y"). Only the first "=" divides a part, so a value may hold further
    // ones. Column names are not decoded.
    while (!rest.empty()) {
        const auto end = rest.find(';');
        const std::string_view part = rest.substr(0, end);
        if (const auto equals = part.find('='); equals != std::string_view::npos)
            conditions.emplace_back(part.substr(0, equals), percentDecode(part.substr(equals + 1)));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return conditions;
}

}  // namespace

// Table and column names cannot be bound as parameters, so each is looked up in the live schema
// before it is joined into the SQL text.
Result<RestCloud::LocalQuery> RestCloud::getSqlFromLink(const LocalDataRepository& local, std::string_view link)
{
    const std::string_view table = tableOfLink(link);
    const auto read = liveColumns(local, table);
    if (!read)
        return Error{read.error()};
    const std::vector<std::string>& columns = *read;
    if (columns.empty())
        return Error{"not a local table: " + std::string(table)};

    LocalQuery query{.sql = "SELECT * FROM " + std::string(table), .args = {}};
    const char* joint = " WHERE ";
    for (const auto& [column, value] : conditionsOf(link)) {
        const auto known = liveColumnNamed(columns, column);
        // An unknown column fails the whole query; skipping its condition would return more rows
        // than the link asks for.
        if (!known)
            return Error{"not a column of " + std::string(table) + ": " + column};
        // "t?q=a=1;b=2" becomes "SELECT * FROM t WHERE a = ? AND b = ?" with the arguments "1" and
        // "2", both text. A link without conditions gets no WHERE and reads the whole table.
        query.sql += joint + *known + " = ?";
        query.args.emplace_back(value);
        joint = " AND ";
    }
    return query;
}

Result<Json> RestCloud::_getFormDataForLocal(const std::optional<std::string>& path)
{
    if (_childFormHeader)
        _childFormHeader->entityPath = path;
    Json rows = Json::array();
    if (path) {
        const LocalDataRepository& local = _parts.localTables;
        // A link that cannot be turned into a query is only logged and counts as no rows, while a
        // query that fails to run ends the load with an error.
        if (auto query = getSqlFromLink(local, *path)) {
            auto read = local.runSQL(query->sql, query->args);
            if (!read)
                return Error{read.error()};
            rows = std::move(*read);
        } else {
            _parts.backend.log->write("RestCloud local: " + query.error());
        }
    }
    if (rows.empty() && _childFormHeader)
        rows.push_back(_createBlankFormForLocalEntity(path.value_or("")));
    return Json{{"items", std::move(rows)}};
}

// The child document must be present, which the caller checks before it asks for a blank row.
// Without element names the row is an empty map.
Json RestCloud::_createBlankFormForLocalEntity(std::string_view path) const
{
    Json row = Json::object();
    const auto* definition = _childFormHeader->header.entityDefinition.get();
    if (!definition || !definition->elementNames)
        return row;
    const auto conditions = conditionsOf(path);
    for (const auto& name : *definition->elementNames) {
        // Columns the link filters on start with the filter's value, so the new row fits the link:
        // names a, c and "t?q=a=1" give {a: "1", c: null}. The first condition on a column counts.
        const auto given = std::ranges::find_if(conditions, [&](const Condition& c) { return c.first == name; });
        row[name] = given == conditions.end() ? Json() : Json(given->second);
    }
    return row;
}

}  // namespace plexar
