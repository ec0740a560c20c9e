#pragma once
// The formula of a form field, or a bare formula text, evaluated for one occasion. A
// formula is sections separated by "|", each optionally tagged ON_CHANGE:, ON_COPY: or
// ON_PRINT:. On change and on copy the assignments of a section are written into the
// forms (displayed text, changed flag, formData and changedData); on print nothing is
// written. Made for one use; the forms are shared documents the caller keeps alive.
//
//   FormulaField{.formula = "SUM {{amount}}"}.getValueFromFieldFormula(tokens, FormAction::onPrint, doc);
#include <optional>
#include <string>

#include "definition/menu_form_field.h"
#include "form/form_header.h"
#include "form/open_forms.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

struct TokenSources;

struct FormulaField {
    std::optional<MenuFormField> menuFormField{};
    FormHeaderPtr formHeader{};          // unprefixed references and targets
    FormHeaderPtr topLevelFormHeader{};  // lines of SUM / COUNT, prefixed targets
    FormHeaderPtr parentFormHeader{};    // {{X.name}} references
    const OpenForms* openForms = nullptr;  // prefixed targets in another tab of the form screen
    std::optional<std::string> formula{};  // wins over the field's formula when set

    // The result text of the formula for the occasion: the "value" of the last evaluated
    // section, the text form of its assignments, "" for a copy without ON_COPY section,
    // "null" when nothing gave a value; none when there is no formula. A formula that
    // fails gives its failure (it never throws) and keeps the assignments of earlier
    // sections. QV_ keywords read their values from `tokens`.
    Result<std::optional<std::string>> getValueFromFieldFormula(const TokenSources& tokens, FormAction action,
                                                                FormHeaderPtr givenFormHeader = nullptr,
                                                                FormHeaderPtr givenTopLevelFormHeader = nullptr);

private:
    std::optional<Json> _getValueFromFieldFormula(const TokenSources& tokens, FormAction action,
                                                  const std::string& text);
    std::optional<Json> _getValueFromFormula(const TokenSources& tokens, const std::string& section,
                                             bool applyResults);
    // Applying one assignment (formula_assignment.cpp).
    void _updateFormValue(const std::string& target, const Json& value);
};

}  // namespace plexar
