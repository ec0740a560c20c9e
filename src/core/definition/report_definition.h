#pragma once
// A report definition: a stored field-selection model of a report.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct ReportDefinition : TableRecord<ReportDefinition> {
    static constexpr std::string_view kClassName = "ReportDefinition";
    static constexpr std::string_view kTableName = "report_definition";
    static constexpr std::int64_t kDefaultSequence = 10;

    std::optional<std::int64_t> id;
    std::optional<std::string> reportName;
    std::optional<std::string> reportCode;
    std::optional<std::int64_t> sequence = kDefaultSequence;
    std::optional<std::string> icon;
    std::optional<std::string> description;
    std::optional<std::string> reportSources;
    std::optional<std::string> reportFields;  // stored text of a ReportSelect
    std::optional<std::string> reportClauses;

    // The repository's order, which differs from the table's.
    static const RecordLayout<ReportDefinition> kLayout;

    // A missing or non-numeric sequence gives the default sequence.
    static ReportDefinition fromMap(const Json& map);

    bool operator==(const ReportDefinition&) const = default;
};

}  // namespace plexar
