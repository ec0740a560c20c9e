/*
 * Puts fixed words around a label; a star already in it stays in the error.
 */
#include "fields/field_look.h"

namespace plexar {

std::string starredLabel(std::string_view label)
{
    return "* " + std::string(label);
}

std::string requiredError(std::string_view shownLabel)
{
    return std::string(shownLabel) + " is required ";
}

}  // namespace plexar
