/*
 * Builds the form for editing a chart definition. The saved queries are read first, so a failing
 * store ends the call before a field is made; then each chart column becomes a field, gets its
 * flags from the two column lists and, for three columns, a list of choices.
 */
#include "output/chart_definition_service.h"

#include <algorithm>
#include <span>

#include "definition/chart_definition.h"
#include "definition/icon_name_map.h"
#include "definition/local_data_repository.h"
#include "definition/saved_search_result.h"

namespace plexar {
namespace {

// chart_code stands in both lists: it is required, yet the user cannot type it.
constexpr std::string_view kRequired[] = {"chart_name", "chart_code", "chart_type", "path_url"};
constexpr std::string_view kReadOnly[] = {"id", "chart_code", "chart_data"};

bool listed(std::span<const std::string_view> columns, const std::string& column)
{
    return std::ranges::find(columns, column) != columns.end();
}

Json chartTypeChoices()
{
    // Json turns a list made up of pairs that start with a text into an object, here from stored
    // value to label. An entry that is no such pair would make the whole an array. "HorizontalBar"
    // is also the default that ChartDefinitionRepository::withDefaults fills in.
    return {{"HorizontalBar", "Horizontal Bar"}, {"VerticalBar", "Vertical Bar"}, {"Pie", "Pie"},
            {"Doughnut", "Doughnut"}, {"Line", "Line Chart"}};
}

Result<Json> savedQueryChoices(const LocalDataRepository& data)
{
    const auto queries = data.getAllRecordsAsObjects<SavedSearchResult>();
    if (!queries)
        return Error{queries.error()};
    Json choices = Json::object();
    // The code is both stored value and label. Searches without a code are skipped, and equal
    // codes fall together into one choice.
    for (const SavedSearchResult& query : *queries)
        if (query.savedResultCode)
            choices[*query.savedResultCode] = *query.savedResultCode;
    // Tested after the loop, so the placeholder also appears when saved searches exist but none
    // has a code.
    if (choices.empty())
        choices["NO_REPORT_CODE"] = "No Queries Defined";
    return choices;
}

}  // namespace

Result<FormFields> ChartDefinitionService::getEntityDefinitionFormFields(const LocalDataRepository& data)
{
    const auto queries = savedQueryChoices(data);
    if (!queries)
        return Error{queries.error()};
    // The capture unwraps the result, so queries inside is the Json itself. It refers to the local
    // above, which outlives this call.
    return guardedForm([&queries = *queries] {
        FormFields fields;
        for (const std::string& column : ChartDefinition::columnNames()) {
            MenuFormField field = columnFormField(column);
            if (listed(kRequired, column))
                field.isRequired = true;
            if (listed(kReadOnly, column))
                field.isReadonly = true;
            // Other columns keep what columnFormField gave them.
            if (column == "icon")
                field.selectList = iconNameMap();
            else if (column == "chart_type")
                field.selectList = chartTypeChoices();
            else if (column == "default_query_code")
                field.selectList = queries;
            fields.push_back(std::move(field));
        }
        return fields;
    });
}

}  // namespace plexar
