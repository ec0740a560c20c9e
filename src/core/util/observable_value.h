#pragma once
// One value that tells its listeners when it is replaced. A listener runs on the thread
// that sets the value, so a screen that follows a value set on the core worker hands the
// new value over to its own thread. Listeners may be added and removed from any thread.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace plexar {

template <class T>
class ObservableValue {
public:
    using Listener = std::function<void(const T&)>;
    using ListenerId = std::uint64_t;

    explicit ObservableValue(T initial = T{}) : _value(std::move(initial)) {}
    ObservableValue(const ObservableValue&) = delete;
    ObservableValue& operator=(const ObservableValue&) = delete;

    T value() const
    {
        std::lock_guard lock(_mutex);
        return _value;
    }

    // Replaces the value and tells every listener, also when the new value equals the old.
    void set(T value)
    {
        std::map<ListenerId, Listener> listeners;
        {
            std::lock_guard lock(_mutex);
            _value = value;
            listeners = _listeners;
        }
        for (const auto& [id, listener] : listeners)
            listener(value);
    }

    ListenerId addListener(Listener listener)
    {
        std::lock_guard lock(_mutex);
        const ListenerId id = ++_lastId;
        _listeners.emplace(id, std::move(listener));
        return id;
    }

    void removeListener(ListenerId id)
    {
        std::lock_guard lock(_mutex);
        _listeners.erase(id);
    }

private:
    mutable std::mutex _mutex;
    T _value;
    std::map<ListenerId, Listener> _listeners;
    ListenerId _lastId = 0;
};

}  // namespace plexar
