#pragma once
// A chart field: a column of the rows a chart draws — "FIELD" for the categories,
// "VALUE" for the numbers summed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct ChartField : TableRecord<ChartField> {
    static constexpr std::string_view kClassName = "ChartField";
    static constexpr std::string_view kTableName = "chart_field";

    std::optional<std::int64_t> id;
    std::optional<std::int64_t> chartDefinitionId;  // id of the chart_header row
    std::optional<std::string> fieldName;
    std::optional<std::string> fieldType;
    std::optional<std::string> description;
    std::optional<std::string> icon;

    static const RecordLayout<ChartField> kLayout;  // its columns and table metadata

    bool operator==(const ChartField&) const = default;
};

}  // namespace plexar
