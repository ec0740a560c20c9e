#pragma once
// A row of menu_form_field_v: the columns of a form field together with the path code,
// path URL, back-end type and instance name of its menu path, so that the fields of all
// applications can be listed and searched in one table. Every column keeps its stored
// form: ids and flags as integers, everything else (input kind, type and the JSON texts
// of the select maps and the dependency rule) as text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct MenuFormFieldV : TableRecord<MenuFormFieldV> {
    static constexpr std::string_view kClassName = "MenuFormFieldV";
    static constexpr std::string_view kTableName = "menu_form_field_v";

    static const RecordLayout<MenuFormFieldV> kLayout;  // its columns and table metadata

    bool operator==(const MenuFormFieldV&) const = default;

    std::optional<std::int64_t> id;
    std::optional<std::int64_t> menuPathId;
    std::optional<std::string> name;
    std::optional<std::string> parentFieldName;
    std::optional<std::string> label;
    std::optional<std::string> title;
    std::optional<std::string> fieldGroup;
    std::optional<std::string> description;
    std::optional<std::string> inputType;
    std::optional<std::string> defaultValue;
    std::optional<std::string> maxLength;
    std::optional<std::int64_t> isReadonly;
    std::optional<std::int64_t> isHidden;
    std::optional<std::int64_t> isPrimaryKey;
    std::optional<std::int64_t> isIntransient;
    std::optional<std::int64_t> isForeignKey;
    std::optional<std::string> fieldFormula;
    std::optional<std::int64_t> isReadonlyAfterInsert;
    std::optional<std::int64_t> isPrintable;
    std::optional<std::int64_t> isDisabled;
    std::optional<std::string> validationFormula;
    std::optional<std::string> javaScriptFunction;
    std::optional<std::int64_t> isNotSelectable;
    std::optional<std::int64_t> isUniqueKey;
    std::optional<std::int64_t> isRequired;
    std::optional<std::int64_t> isNotPosted;
    std::optional<std::int64_t> isPostedOnPatch;
    std::optional<std::int64_t> isNotCopied;
    std::optional<std::int64_t> isConfirmationRequired;
    std::optional<std::int64_t> isRequiredInSearch;
    std::optional<std::string> buttonPath;
    std::optional<std::string> buttonFunction;
    std::optional<std::string> buttonFunctionName;
    std::optional<std::string> sourceFieldName;
    std::optional<std::string> selectPathCode;
    std::optional<std::string> selectPathCodeFieldName;
    std::optional<std::string> lovHrefPath;
    std::optional<std::string> selectPathCodeFieldLabel;
    std::optional<std::string> sequence;
    std::optional<std::string> selectList;
    std::optional<std::string> selectOtherFieldMappings;
    std::optional<std::string> controlField;
    std::optional<std::string> pathCode;
    std::optional<std::string> pathUrl;
    std::optional<std::string> type;
    std::optional<std::string> instanceName;
};

}  // namespace plexar
