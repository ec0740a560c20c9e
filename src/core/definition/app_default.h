#pragma once
// One value an application needs for its back-end instances: a named field, its value,
// whether it is required or asked after login, and, for a value picked from the
// back-end, the menu path offering the choices and the REST fields giving value and label.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct AppDefault : SavedTableRecord<AppDefault> {
    static constexpr std::string_view kClassName = "AppDefault";
    static constexpr std::string_view kTableName = "app_default";

    std::optional<std::int64_t> id;
    std::optional<std::string> applicationCode;
    std::optional<std::string> fieldName;
    std::optional<std::string> fieldValue;
    std::optional<std::int64_t> isRequired;
    std::optional<std::int64_t> showAfterLogin;
    std::optional<std::string> menuPathCode;
    std::optional<std::string> formFieldName;
    std::optional<std::string> description;
    std::optional<std::string> restFieldName;
    std::optional<std::string> restFieldLabel;

    static const RecordLayout<AppDefault> kLayout;  // its columns and table metadata

    bool operator==(const AppDefault&) const = default;
};

}  // namespace plexar
