#pragma once
// The charts a dashboard tab enables, by code, with their order numbers.
#include "definition/tab_content_list.h"

namespace plexar {

inline constexpr TabContentKind kChartListKind{"ChartList", "enabledCharts"};
using ChartList = TabContentList<kChartListKind>;

}  // namespace plexar
