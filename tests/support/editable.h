#pragma once
// Set-up of a test that changes a menu path or definition a document already holds: the
// holder gets a copy to change, as the program's own changes do.
#include <memory>

namespace plexar::test {

template <class T>
T& editable(std::shared_ptr<const T>& held)
{
    auto copy = std::make_shared<T>(*held);
    T& changed = *copy;
    held = std::move(copy);
    return changed;
}

}  // namespace plexar::test
