/*
 * Passes changes on to the list of forms and emits changed() afterwards; a remove() that the list
 * answers with false stays silent.
 */
#include "ui/common/pinned_windows.h"

namespace plexar {

void PinnedWindows::pin(const std::string& windowKey, PinnedForm form)
{
    _forms.pin(windowKey, std::move(form));
    emit changed();
}

void PinnedWindows::remove(const std::string& windowKey)
{
    if (_forms.remove(windowKey))
        emit changed();
}

void PinnedWindows::clear()
{
    _forms.clear();
    emit changed();
}

}  // namespace plexar
