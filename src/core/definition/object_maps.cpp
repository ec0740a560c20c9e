/*
 * Replaces the stored JSON texts of a row with the objects they describe, picking the conversion
 * by class name. Charts, dashboard tabs and reports are converted from the row alone; a saved
 * search also looks up its menu path in the database and hands on the error of a failed lookup. A
 * row of another class comes back unchanged.
 */
#include "definition/object_maps.h"

#include "definition/chart_data.h"
#include "definition/chart_list.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "definition/navigation_list.h"
#include "definition/report_select.h"
#include "definition/saved_search_result_list.h"
#include "store/db_connection.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The value under the column or its camelCase key; the key found is reported.
const Json* columnValue(const Json& row, std::string_view column, std::string_view camel)
{
    // The column name is tried first, so it wins over the camelCase key even when it holds null.
    // The pointer returned points into the row and lasts no longer than it.
    for (auto key : {column, camel}) {
        const auto it = row.find(std::string(key));
        if (it != row.end())
            return &*it;
    }
    return nullptr;
}

std::string textOf(const Json* value) { return value && !value->is_null() ? textForm(*value) : ""; }

Json chartDefinitionMap(const Json& row)
{
    Json map = Json::object();
    for (const auto& [key, value] : row.items()) {
        if (key == "chart_data" || key == "chartData") {
            const std::string text = textOf(&value);
            // A text under two characters cannot hold even "{}", so it gives empty chart data
            // without parsing. The result goes under chart_data whichever spelling the row used.
            map["chart_data"] = (text.size() < 2 ? ChartData{} : ChartData::fromString(text)).toJson();
        } else {
            map[key] = value;
        }
    }
    return map;
}

Json dashboardTabMap(const Json& row)
{
    // The whole row is copied first, so a tabContent key stays beside the converted tab_content.
    // Null content or a type not tested below gives an empty navigation list.
    Json map = row;
    const std::string type = textOf(columnValue(row, "content_type", "contentType"));
    const Json* content = columnValue(row, "tab_content", "tabContent");
    const std::string text = textOf(content);
    if (content && !content->is_null() && type == "SAVED_QUERY")
        map["tab_content"] = SavedSearchResultList::fromString(text).toJson();
    else if (content && !content->is_null() && type == "CHART")
        map["tab_content"] = ChartList::fromString(text).toJson();
    else if (content && !content->is_null() && type == "NAV_MENU")
        map["tab_content"] = NavigationList::fromString(text).toJson();
    else
        map["tab_content"] = NavigationList{}.toJson();
    return map;
}

Json reportDefinitionMap(const Json& row)
{
    Json map = Json::object();
    bool fieldsRead = false;
    for (const auto& [key, value] : row.items()) {
        if (key == "report_fields") {
            const std::string text = textOf(&value);
            fieldsRead = text.size() >= 2;
            if (fieldsRead)
                map["report_fields"] = ReportSelect::fromString(text).toJson();
        } else {
            map[key] = value;
        }
    }
    // A report_fields text that is too short was left out above. The default selection fills the
    // gap only when the row has no report_sources key, and a key holding null counts as present.
    if (!fieldsRead && !row.contains("report_sources"))
        map["report_fields"] = ReportSelect{}.toJson();
    const auto sources = map.find("report_sources");
    // The text "null" is treated like a missing or null value; other sources stay as stored.
    if (sources == map.end() || sources->is_null() || *sources == "null")
        map["report_sources"] = SavedSearchResultList{}.toJson();
    return map;
}

Result<Json> savedSearchResultMap(DbConnection& database, const Json& row)
{
    Json map = row;
    const Json* pathId = columnValue(row, "menu_path_id", "menuPathId");
    if (!pathId || pathId->is_null())
        return map;
    auto rows = database.findByColumnValues({{"id", textForm(*pathId)}}, "menu_path", true);
    if (!rows)
        return Error{rows.error()};
    // Without a matching path, or with one that has no entity definition, the row goes back as it
    // came.
    if (!rows->empty()) {
        const MenuPath path = MenuPath::fromMap((*rows)[0]);
        if (path.entityDefinition)
            map["entity_definition"] = path.entityDefinition->toMapForDb();
    }
    return map;
}

}  // namespace

Result<Json> objectMapFromRow(DbConnection& database, std::string_view className, const Json& row)
{
    if (className == "ChartDefinition")
        return chartDefinitionMap(row);
    if (className == "DashboardTab")
        return dashboardTabMap(row);
    if (className == "ReportDefinition")
        return reportDefinitionMap(row);
    if (className == "SavedSearchResult")
        return savedSearchResultMap(database, row);
    return row;
}

}  // namespace plexar
