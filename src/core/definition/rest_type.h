#pragma once
// A REST dialect: one kind of REST back-end, named by the code that instances refer to.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/generic_entity.h"
#include "util/json.h"

namespace plexar {

struct RestType : GenericEntity {
    static constexpr std::string_view kClassName = "RestType";
    static constexpr std::string_view kTableName = "rest_type";

    std::optional<std::int64_t> id;
    std::optional<std::string> restTypeName;
    std::optional<std::string> restTypeCode;
    std::optional<std::string> icon;
    std::optional<std::string> description;
    std::optional<std::string> updateType;
    std::optional<std::string> searchResultKey;
    std::optional<std::string> saveResultKey;
    std::optional<std::string> searchLimit;
    std::optional<std::string> searchOrderBy;
    std::optional<std::string> actionHistory;
    std::optional<std::string> headerAccept;
    std::optional<std::string> responseDataType;
    std::optional<std::string> postDataType;

    // Empty, with the column list and the required columns set.
    RestType();

    static const std::vector<std::string>& columnNames();
    static RestType fromMap(const Json& map);

    bool operator==(const RestType&) const = default;
};

}  // namespace plexar
