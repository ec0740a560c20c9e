#pragma once
// A tab page: the page that an administrator composes from tab lines.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct TabHeader : SavedTableRecord<TabHeader> {
    static constexpr std::string_view kClassName = "TabHeader";
    static constexpr std::string_view kTableName = "tab_header";

    std::optional<std::int64_t> id;
    std::optional<std::string> tabName;
    std::optional<std::string> tabCode;  // how a user dashboard names the page
    std::optional<std::string> contentType;
    std::optional<std::int64_t> sequence;
    std::optional<std::string> tabContent;
    std::optional<std::string> description;
    std::optional<std::string> icon;
    std::optional<std::string> instanceCode;
    std::optional<std::string> applicationCode;

    static const RecordLayout<TabHeader> kLayout;  // its columns and table metadata

    bool operator==(const TabHeader&) const = default;
};

}  // namespace plexar
