#pragma once
// What a screen tells a field control about the one field it draws: the field's
// definition, name, label and value, its flags and the few values some controls need.
// Every value is optional and has no default of its own. The control reads the document
// only through `formHeader`, a snapshot; its edits go to the live documents through the
// edit sink the screen hands the control (fields/field_edit.h).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "definition/menu_form_field.h"
#include "form/form_header_snapshot.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

// A button's action, handed `buttonPath` when the field has one, else `application`,
// else nothing. The screen that builds the field captures whatever else it needs.
using FieldButtonAction = std::function<void(const std::optional<Json>& value)>;

struct FieldDescription {
    std::optional<MenuFormField> entityFormField{};  // a copy of the field's definition
    std::optional<std::string> eName{};              // key of the value in the document's data
    std::optional<std::string> eLabel{};
    std::optional<Json> eValue{};
    std::optional<bool> isReadOnly{};
    std::optional<bool> isRequired{};
    std::optional<bool> isHidden{};
    std::optional<std::string> formName{};      // key of the field's form in the change record
    std::optional<std::string> controller{};    // the caller's own text, when it has one
    std::optional<std::int64_t> rowIndex{};
    std::optional<InputType> inputType{};
    FieldButtonAction onPressed{};
    std::optional<std::string> buttonPath{};
    std::optional<std::int64_t> maxLength{};
    std::optional<Json> selectList{};           // stored value -> shown text
    std::optional<std::string> lovHrefPath{};   // used when the definition has none
    std::optional<double> fieldWidth{};
    std::optional<bool> isConfirmationRequired{};
    std::optional<EntityType> entityType{};
    std::optional<AppInstance> appInstance{};
    std::optional<Json> application{};          // a button's value when it has no path
    std::optional<SearchResultDisplayType> resultDisplayType{};
    std::optional<ButtonType> buttonType{};
    FormHeaderSnapshot formHeader{};            // the record the field belongs to

    // "GenericFormField{eName: ..., eLabel: ..., eValue: ..., inputType: ..., buttonPath:
    // ..., entityType: ...}", each value in its text form; for diagnostics only.
    std::string viewData() const;

    bool isTableCell() const { return resultDisplayType == SearchResultDisplayType::TABLE; }
};

}  // namespace plexar
