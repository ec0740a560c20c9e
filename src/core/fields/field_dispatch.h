#pragma once
// Which control draws a field: chosen by the field's input kind alone. Read-only,
// required, search use and table display change only the chosen control's behaviour.
#include <optional>
#include <string>

#include "fields/field_description.h"
#include "util/enums.h"

namespace plexar {

// Input kinds without a control of their own (textField, text, textWoScan, json, number,
// defferedSelect, and a field without input kind) are drawn by the text control.
enum class FieldControl { text, button, switchField, select, searchField, date };

FieldControl fieldControlFor(std::optional<InputType> inputType);

// A switch is on exactly when the value's text form is "true" or "1".
bool switchValueOf(const std::optional<Json>& value);

// The lookup path a text control uses: the definition's own, else the description's.
std::optional<std::string> lovHrefPathOf(const FieldDescription& description);

}  // namespace plexar
