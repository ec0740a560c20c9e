/*
 * Turns a field dependency rule into its stored JSON text, with the dependent fields encoded as
 * text inside text.
 */
#include "definition/control_field.h"

#include "util/json_text.h"

namespace plexar {

Json ControlField::toMapForDb() const
{
    return {{"independentField", independentField}, {"dependentFields", jsonText(dependentFields)}};
}

std::string ControlField::toStringForDb() const
{
    return jsonText(Json{{"controlField", toMapForDb()}});
}

}  // namespace plexar
