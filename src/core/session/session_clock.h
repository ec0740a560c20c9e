#pragma once
// The time source of a session: unique ids, log keys, file names and date tokens read it;
// tests set a fixed one.
#include <chrono>
#include <functional>
#include <utility>

namespace plexar {

class SessionClock final {
public:
    using Source = std::function<std::chrono::system_clock::time_point()>;

    // The time from `source` from now on; none: the system clock.
    void set(Source source) { _source = std::move(source); }
    std::chrono::system_clock::time_point now() const
    {
        return _source ? _source() : std::chrono::system_clock::now();
    }

private:
    Source _source;
};

}  // namespace plexar
