#pragma once
// A tab page: the page that an administrator composes from tab lines.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/generic_entity.h"
#include "util/json.h"

namespace plexar {

struct TabHeader : GenericEntity {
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

    // Empty, with the column list and the required columns set.
    TabHeader();

    static const std::vector<std::string>& columnNames();
    static TabHeader fromMap(const Json& map);
    // Every column in table order; a missing id is written as -1 (a new row).
    Json toMapFromEntity() const;

    bool operator==(const TabHeader&) const = default;
};

}  // namespace plexar
