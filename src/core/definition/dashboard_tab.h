#pragma once
// A dashboard tab: a named set of module buttons, charts or saved queries, kept as the
// JSON text of the list that its content type names.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct DashboardTab : TableRecord<DashboardTab> {
    static constexpr std::string_view kClassName = "DashboardTab";
    static constexpr std::string_view kTableName = "dashboard_tab";

    std::optional<std::int64_t> id;
    std::optional<std::string> tabName;
    std::optional<std::string> tabCode;
    std::optional<std::string> description;
    std::optional<std::int64_t> sequence;
    std::optional<std::string> contentType;  // "NAV_MENU", "SAVED_QUERY" or "CHART"
    std::optional<std::string> icon;
    std::optional<std::string> tabContent;   // JSON text of the matching list

    // The repository's order: icon comes before tab_content, unlike the table.
    static const RecordLayout<DashboardTab> kLayout;

    bool operator==(const DashboardTab&) const = default;
};

}  // namespace plexar
