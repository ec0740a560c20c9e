#pragma once
// A report line: one tab of a report, showing a menu path's or a saved query's search.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct ReportLine : TableRecord<ReportLine> {
    static constexpr std::string_view kClassName = "ReportLine";
    static constexpr std::string_view kTableName = "report_line";

    std::optional<std::int64_t> id;
    std::optional<std::int64_t> reportHeaderId;
    std::optional<std::string> lineEntityType;  // "MENU" or "SAVED_QUERY"
    std::optional<std::string> lineEntityCode;  // a path_code or a saved_result_code
    std::optional<std::string> description;
    std::optional<std::string> icon;

    static const RecordLayout<ReportLine> kLayout;  // its columns and table metadata

    bool operator==(const ReportLine&) const = default;
};

}  // namespace plexar
