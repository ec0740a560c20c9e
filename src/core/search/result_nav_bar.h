#pragma once
// The rules of the result navigation bar: which view its first item switches to, which
// entities its "Charts" and "Actions" items serve, and the charts of a result's entity.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/chart_header.h"
#include "definition/entity_definition.h"
#include "util/enums.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;
class GlobalSettings;

inline constexpr std::string_view kNotForLocalEntities = "Action is not available for local entities";
inline constexpr std::string_view kNoChartFoundFor = "No chart is found for ";

// LIST switches to TABLE; TABLE and TILE to LIST.
SearchResultDisplayType switchedDisplayType(SearchResultDisplayType shown);

// Whether the entity is of one of the REST back-end types that "Charts" and "Actions" serve.
bool servesBarActions(const EntityDefinition* definition);

// The charts whose path URL contains the entity's path, in the order read.
Result<std::vector<ChartHeader>> chartsForSearchResult(const LocalDataRepository& data, const EntityDefinition& definition);

// The chart's name in capital words, cut to 30 characters.
std::string chartEntryLabel(const ChartHeader& chart);

}  // namespace plexar
