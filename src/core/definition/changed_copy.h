#pragma once
// Menu paths and entity definitions are handed between the worker and the screens as
// shared, immutable objects. A change makes a copy, changes it before anyone else sees it
// and puts it in place of the old one, which its other holders keep unchanged.
#include <memory>

namespace plexar {

// A copy of `*source` with `change` applied to it; `source` must not be null.
template <class T, class Change>
std::shared_ptr<const T> changedCopy(const std::shared_ptr<const T>& source, Change&& change)
{
    auto copy = std::make_shared<T>(*source);
    change(*copy);
    return copy;
}

}  // namespace plexar
