/*
 * Answers the result bar's questions from the values passed in; only the chart lookup reads the
 * local data.
 */
#include "search/result_nav_bar.h"

#include "definition/local_data_repository.h"
#include "form/form_header_service.h"
#include "util/identifier_labels.h"

namespace plexar {
namespace {

constexpr std::size_t kChartLabelLimit = 30;

}  // namespace

SearchResultDisplayType switchedDisplayType(SearchResultDisplayType shown)
{
    return shown == SearchResultDisplayType::LIST ? SearchResultDisplayType::TABLE : SearchResultDisplayType::LIST;
}


bool servesBarActions(const EntityDefinition* definition)
{
    // No definition means no actions, so callers may pass null.
    return definition && isRestEntityType(definition->entityType);
}

Result<std::vector<ChartHeader>> chartsForSearchResult(const LocalDataRepository& data, const EntityDefinition& definition)
{
    // An entity without a path sends an explicit null as the criterion instead of leaving the key
    // out.
    return data.searchRecordsAsObjects<ChartHeader>(
        Json{{"path_url", definition.entityPath ? Json(*definition.entityPath) : Json()}}, ChartHeader::kTableName);
}

std::string chartEntryLabel(const ChartHeader& chart)
{
    std::string label = getCapitalWords(chart.chartName).value_or("");
    // The check matters because resize would pad a shorter label with null characters; a label of
    // 34 loses its last 4.
    if (label.size() > kChartLabelLimit)
        label.resize(kChartLabelLimit);
    return label;
}

}  // namespace plexar
