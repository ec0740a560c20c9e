#pragma once
// A chart with a fixed data set, kept as JSON text in its chart_data column.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct ChartDefinition : TableRecord<ChartDefinition> {
    static constexpr std::string_view kClassName = "ChartDefinition";
    static constexpr std::string_view kTableName = "chart_definition";

    std::optional<std::int64_t> id;
    std::optional<std::string> chartName;
    std::optional<std::string> chartCode;
    std::optional<std::string> chartType;
    std::optional<std::string> defaultQueryCode;
    std::optional<std::string> icon;
    std::optional<std::string> description;
    std::optional<std::string> chartData;  // stored text of a ChartData
    std::optional<std::string> moduleApi;
    std::optional<std::string> pathUrl;

    // The repository's order, which differs from the table's.
    static const RecordLayout<ChartDefinition> kLayout;

    bool operator==(const ChartDefinition&) const = default;
};

}  // namespace plexar
