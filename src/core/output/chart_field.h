#pragma once
// A chart field: a column of the rows a chart draws — "FIELD" for the categories,
// "VALUE" for the numbers summed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/generic_entity.h"
#include "util/json.h"

namespace plexar {

struct ChartField : GenericEntity {
    static constexpr std::string_view kClassName = "ChartField";
    static constexpr std::string_view kTableName = "chart_field";

    std::optional<std::int64_t> id;
    std::optional<std::int64_t> chartDefinitionId;  // id of the chart_header row
    std::optional<std::string> fieldName;
    std::optional<std::string> fieldType;
    std::optional<std::string> description;
    std::optional<std::string> icon;

    // Empty, with the column list and the required columns set.
    ChartField();

    static const std::vector<std::string>& columnNames();
    static ChartField fromMap(const Json& map);

    bool operator==(const ChartField&) const = default;
};

}  // namespace plexar
