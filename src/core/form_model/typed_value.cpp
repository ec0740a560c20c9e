/*
 * Looks up the value shown for a field name, preferring text typed into a control over the held
 * maps.
 */
#include "form_model/typed_value.h"

#include <optional>

#include "util/string_extension.h"

namespace plexar {

Json typedOrHeldValue(const FormHeader& document, const std::string& name, std::initializer_list<const Json*> held)
{
    std::optional<std::string> typed;
    // There is no early exit, so among fields sharing the name the last usable text wins.
    if (document.formFields)
        for (const MenuFormField& field : *document.formFields)
            if (field.name == name && StringExtension::isNotNull(field.textEditingController))
                typed = field.textEditingController;
    if (typed)
        return *typed;
    for (const Json* map : held)
        if (map && map->is_object() && map->contains(name) && StringExtension::isNotNull((*map)[name]))
            return (*map)[name];
    return nullptr;
}

}  // namespace plexar
