/*
 * Maps input kinds to their stored text and back, with textField as the reading of unknown text.
 */
#include "definition/menu_form_field_integrator.h"

#include "util/enum_traits.h"
#include "util/text_basics.h"

namespace plexar {

std::string MenuFormFieldIntegrator::getInputTypeAsString(std::optional<InputType> inputType)
{
    if (!inputType)
        return "textField";
    // A searchField or text kind that is saved and read again comes back as textField, since both
    // are stored as "textField".
    switch (*inputType) {
    case InputType::textField:
        return "text";
    case InputType::searchField:
    case InputType::text:
        return "textField";
    default:
        return std::string(toValue(*inputType));
    }
}

InputType MenuFormFieldIntegrator::getInputTypeFromString(std::string_view text)
{
    const std::optional<InputType> named = enumFromText<InputType>(trimText(text));
    return named && *named != InputType::text ? *named : InputType::textField;
}

}  // namespace plexar
