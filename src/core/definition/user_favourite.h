#pragma once
// A favourite: a bookmark on the menu path whose search screen it opens again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct UserFavourite : SavedTableRecord<UserFavourite> {
    static constexpr std::string_view kClassName = "UserFavourite";
    static constexpr std::string_view kTableName = "user_favourite";

    std::optional<std::int64_t> id;
    std::optional<std::string> linkName;
    std::optional<std::string> description;  // shown when there is no name
    std::optional<std::int64_t> pathId;       // id of the menu path it opens
    std::optional<std::string> icon;

    // The repository's order: id, link_name, description, path_id, icon.
    static const RecordLayout<UserFavourite> kLayout;

    // id (-1 when missing), link_name, icon, path_id, description: an order of its own.
    RowValues toRowValues() const;

    bool operator==(const UserFavourite&) const = default;
};

}  // namespace plexar
