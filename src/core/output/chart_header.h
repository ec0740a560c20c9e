#pragma once
// A configured chart: its name and type, the menu path whose REST resource supplies its
// rows, where it is shown, how large it is drawn and in which order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/generic_entity.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

struct ChartHeader : GenericEntity {
    static constexpr std::string_view kClassName = "ChartHeader";
    static constexpr std::string_view kTableName = "chart_header";

    std::optional<std::int64_t> id;
    std::optional<std::string> chartName;
    std::optional<std::string> chartCode;
    std::optional<ChartType> chartType;
    std::optional<std::string> chartData;
    std::optional<std::string> defaultQueryCode;
    std::optional<std::string> pathUrl;
    std::optional<std::string> pathCode;
    std::optional<std::string> description;
    std::optional<std::string> icon;
    std::optional<std::string> applicationCode;
    std::optional<std::string> moduleName;
    std::optional<std::string> moduleApi;
    std::optional<std::int64_t> width;
    std::optional<std::int64_t> height;
    std::optional<std::int64_t> showInDashboard;
    std::optional<std::int64_t> showInNavigator;
    std::optional<std::int64_t> sequence;
    std::optional<std::string> restDataKey;
    std::optional<std::string> type;
    std::optional<std::int64_t> showInAllDashboards;
    std::optional<std::int64_t> showInAllNavigators;

    // Empty, with the table name, column list, check-box and required columns set.
    ChartHeader();

    static const std::vector<std::string>& columnNames();
    // chart_type (or chartType when chart_type is absent) is read as a ChartType by its
    // bare or qualified name, HorizontalBar for any other value; without either key the
    // type stays empty.
    static ChartHeader fromMap(const Json& map);
    // Every column in table order; a missing id is written as -1 (a new row) and a
    // missing chart type as "HorizontalBar".
    Json toMapFromEntity() const;

    bool operator==(const ChartHeader&) const = default;
};

}  // namespace plexar
