#pragma once
// The callbacks that hear a value when it is published, each under the id its
// subscription gave.
#include <functional>
#include <map>

namespace plexar {

template <class Value>
class Subscribers final {
public:
    using Subscriber = std::function<void(const Value&)>;

    int add(Subscriber subscriber)
    {
        const int id = _nextId++;
        _subscribers.emplace(id, std::move(subscriber));
        return id;
    }

    void remove(int id) { _subscribers.erase(id); }

    // Tells every subscriber, in the order they came. One may unsubscribe itself or
    // another while it hears: a subscriber gone by its turn hears nothing.
    void tell(const Value& value)
    {
        const auto subscribers = _subscribers;
        for (const auto& [id, subscriber] : subscribers)
            if (_subscribers.contains(id))
                subscriber(value);
    }

private:
    std::map<int, Subscriber> _subscribers;
    int _nextId = 0;
};

}  // namespace plexar
