#include "definition/control_field.h"

namespace plexar {

Json ControlField::toMapForDb() const
{
    return {{"independentField", independentField}, {"dependentFields", dependentFields.dump()}};
}

std::string ControlField::toStringForDb() const
{
    return Json{{"controlField", toMapForDb()}}.dump();
}

}  // namespace plexar
