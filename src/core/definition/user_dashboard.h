#pragma once
// A user dashboard: a named dashboard of up to eight tab pages, named by their tab codes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct UserDashboard : TableRecord<UserDashboard> {
    static constexpr std::string_view kClassName = "UserDashboard";
    static constexpr std::string_view kTableName = "user_dashboard";

    std::optional<std::int64_t> id;
    std::optional<std::string> dashboardName;
    std::optional<std::string> description;
    std::optional<std::int64_t> sequence;
    std::optional<std::string> icon;
    std::optional<std::string> applicationCode;
    std::optional<std::string> instanceCode;
    std::optional<std::int64_t> showNameFlag;
    std::optional<std::int64_t> showDescriptionFlag;
    std::optional<std::int64_t> showSearchFlag;
    std::optional<std::int64_t> showDefaultAfterLogin;
    // tab_code of the tab_header row shown as the first ... eighth tab.
    std::optional<std::string> tab1;
    std::optional<std::string> tab2;
    std::optional<std::string> tab3;
    std::optional<std::string> tab4;
    std::optional<std::string> tab5;
    std::optional<std::string> tab6;
    std::optional<std::string> tab7;
    std::optional<std::string> tab8;

    static const RecordLayout<UserDashboard> kLayout;  // its columns and table metadata

    bool operator==(const UserDashboard&) const = default;
};

}  // namespace plexar
