/*
 * Decides when two published form states count as equal, comparing the kind first and then only
 * the field that matters for that kind.
 */
#include "form/form_header_state.h"

namespace plexar {

bool FormHeaderState::operator==(const FormHeaderState& other) const
{
    if (kind != other.kind)
        return false;
    switch (kind) {
    case FormHeaderStateKind::loaded:
    case FormHeaderStateKind::refreshed:
        // Each state carries its own deep copy, so pointers differ even for one document; the
        // contents then decide.
        return formHeader == other.formHeader || (formHeader && other.formHeader && *formHeader == *other.formHeader);
    case FormHeaderStateKind::printed:
    case FormHeaderStateKind::exported:
    case FormHeaderStateKind::error:
        return message == other.message;
    case FormHeaderStateKind::entityDefinitionUpdated:
        return isUpdated == other.isUpdated;
    case FormHeaderStateKind::accessDenied:
        return false;
    default:
        return true;
    }
}

}  // namespace plexar
