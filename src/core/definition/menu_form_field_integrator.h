#pragma once
// The input kind of a form field to and from the text stored in input_type. Not the
// enumeration's own stored form: a plain text field is stored as "text", and the kinds
// without a control of their own are stored as "textField".
#include <optional>
#include <string>
#include <string_view>

#include "util/enums.h"

namespace plexar {

class MenuFormFieldIntegrator final {
public:
    MenuFormFieldIntegrator() = delete;

    static std::string getInputTypeAsString(std::optional<InputType> inputType);
    // Trimmed, then the bare or "InputType." name, case-sensitive; textField for any
    // text that names no input kind ("text" included).
    static InputType getInputTypeFromString(std::string_view text);
};

}  // namespace plexar
