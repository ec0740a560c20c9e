#pragma once
// A REST dialect: one kind of REST back-end, named by the code that instances refer to.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct RestType : TableRecord<RestType> {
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

    static const RecordLayout<RestType> kLayout;  // its columns and table metadata

    bool operator==(const RestType&) const = default;
};

}  // namespace plexar
