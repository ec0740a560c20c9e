#pragma once
// A tab line: one block of a tab page, placed in a display region and naming the one
// thing it shows by its code (a module group, chart, message, saved query or report).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct TabLine : TableRecord<TabLine> {
    static constexpr std::string_view kClassName = "TabLine";
    static constexpr std::string_view kTableName = "tab_line";

    std::optional<std::int64_t> id;
    std::optional<std::int64_t> tabHeaderId;
    std::optional<std::int64_t> sequence;
    std::optional<std::string> description;
    std::optional<std::string> icon;
    std::optional<std::string> lineCode;
    std::optional<std::string> lineType;
    std::optional<std::string> displayRegion;
    std::optional<std::string> chartCode;
    std::optional<std::string> messageCode;
    std::optional<std::string> groupCode;
    std::optional<std::string> reportCode;
    std::optional<std::string> queryCode;
    std::optional<std::string> instanceCode;
    std::optional<std::string> applicationCode;

    static const RecordLayout<TabLine> kLayout;  // its columns and table metadata

    bool operator==(const TabLine&) const = default;
};

}  // namespace plexar
