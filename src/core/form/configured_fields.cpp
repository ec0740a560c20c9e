/*
 * Returns a borrowed pointer into the list the definition or document owns, so it must not outlive
 * that list; an empty list counts as none.
 */
#include "form/configured_fields.h"

namespace plexar {

const std::vector<MenuFormField>* configuredFields(const FormHeader& document)
{
    if (document.entityDefinition && document.entityDefinition->formFields &&
        !document.entityDefinition->formFields->empty())
        return document.entityDefinition->formFields.get();
    return document.formFields && !document.formFields->empty() ? document.formFields.get() : nullptr;
}

}  // namespace plexar
