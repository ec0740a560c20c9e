#pragma once
// Set-up of a test that changes a menu path or definition a document already holds: the
// holder gets a copy to change, as the program's own changes do. A definition's lists
// change the same way: a changed list is a new one.
#include <memory>
#include <vector>

namespace plexar::test {

template <class T>
T& editable(std::shared_ptr<const T>& held)
{
    auto copy = std::make_shared<T>(*held);
    T& changed = *copy;
    held = std::move(copy);
    return changed;
}

// A new list of the items of `list` (none when it is null) followed by `item`.
template <class T>
std::shared_ptr<const std::vector<T>> appended(const std::shared_ptr<const std::vector<T>>& list, T item)
{
    auto items = list ? *list : std::vector<T>{};
    items.push_back(std::move(item));
    return std::make_shared<const std::vector<T>>(std::move(items));
}

}  // namespace plexar::test
