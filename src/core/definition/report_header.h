#pragma once
// A report: a read-only view made of tabs (its report lines), or a grouped report of one
// entity named by header_entity_type and header_entity_code.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct ReportHeader : TableRecord<ReportHeader> {
    static constexpr std::string_view kClassName = "ReportHeader";
    static constexpr std::string_view kTableName = "report_header";

    std::optional<std::int64_t> id;
    std::optional<std::string> reportName;
    std::optional<std::string> reportCode;
    std::optional<std::string> description;
    std::optional<std::string> icon;
    std::optional<std::string> headerEntityType;  // "MENU", "SAVED_QUERY" or empty
    std::optional<std::string> headerEntityCode;
    std::optional<std::string> moduleName;
    std::optional<std::string> applicationCode;

    static const RecordLayout<ReportHeader> kLayout;  // its columns and table metadata

    bool operator==(const ReportHeader&) const = default;
};

}  // namespace plexar
