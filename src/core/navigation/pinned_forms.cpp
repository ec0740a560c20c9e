/*
 * Keeps the pinned forms in a vector searched by key, and passes its new size to the observable
 * count after a change.
 */
#include "navigation/pinned_forms.h"

#include <algorithm>

namespace plexar {

void PinnedForms::pin(const std::string& windowKey, PinnedForm form)
{
    // Searching before appending keeps keys unique, which entries() readers and remove can rely
    // on.
    auto found = std::find_if(_entries.begin(), _entries.end(), [&](const auto& e) { return e.first == windowKey; });
    if (found != _entries.end())
        found->second = std::move(form);
    else
        _entries.emplace_back(windowKey, std::move(form));
    countWindows();
}

bool PinnedForms::remove(const std::string& windowKey)
{
    const bool removed = std::erase_if(_entries, [&](const auto& e) { return e.first == windowKey; }) > 0;
    if (removed)
        countWindows();
    return removed;
}

void PinnedForms::clear()
{
    _entries.clear();
    countWindows();
}

}  // namespace plexar
