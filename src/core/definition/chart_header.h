#pragma once
// A configured chart: its name and type, the menu path whose REST resource supplies its
// rows, where it is shown, how large it is drawn and in which order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

struct ChartHeader : SavedTableRecord<ChartHeader> {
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

    // Its columns and table metadata. The row map writes a missing id as -1 (a new row)
    // and a missing chart type as "HorizontalBar".
    static const RecordLayout<ChartHeader> kLayout;

    // chart_type (or chartType when chart_type is absent) is read as a ChartType by its
    // bare or qualified name, HorizontalBar for any other value; without either key the
    // type stays empty.
    static ChartHeader fromMap(const Json& map);

    // The size the chart is drawn at: the stored width or height, or 450 when that is
    // missing or 200 or less.
    std::int64_t drawnWidth() const { return drawnSize(width); }
    std::int64_t drawnHeight() const { return drawnSize(height); }

    bool operator==(const ChartHeader&) const = default;

private:
    static constexpr std::int64_t kDefaultDrawnSize = 450;
    static constexpr std::int64_t kSmallestDrawnSize = 201;
    static std::int64_t drawnSize(std::optional<std::int64_t> stored)
    {
        return stored && *stored >= kSmallestDrawnSize ? *stored : kDefaultDrawnSize;
    }
};

}  // namespace plexar
