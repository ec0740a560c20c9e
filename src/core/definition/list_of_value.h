#pragma once
// The definition of one list of values of a form field for a back-end type: the field
// it serves, the back-end entity or menu path its values come from, and the values
// themselves as JSON text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct ListOfValue : TableRecord<ListOfValue> {
    static constexpr std::string_view kClassName = "ListOfValue";
    static constexpr std::string_view kTableName = "list_of_value";

    std::optional<std::int64_t> id;
    std::optional<std::string> formFieldName;
    std::optional<std::string> formFieldLabel;
    std::optional<std::string> description;
    std::optional<std::string> dbFieldName;
    std::optional<std::string> menuPathCode;
    std::optional<std::string> type;  // bare name of an EntityType value
    std::optional<std::string> lovType;
    std::optional<std::string> entityPath;
    std::optional<std::string> jsonValues;
    std::optional<std::int64_t> fetchedAtLogin;  // 0/1

    static const RecordLayout<ListOfValue> kLayout;  // its columns and table metadata

    bool operator==(const ListOfValue&) const = default;
};

}  // namespace plexar
