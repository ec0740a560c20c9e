#pragma once
// A clock for work that must not overrun: arm it before the work and disarm it after.
// When the time runs out first, the expiry action runs once, on the watchdog's own
// thread, so it must be safe to call from there (e.g. QJSEngine::setInterrupted).
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace plexar {

class ScriptWatchdog {
public:
    explicit ScriptWatchdog(std::function<void()> onExpiry);
    ~ScriptWatchdog();
    ScriptWatchdog(const ScriptWatchdog&) = delete;
    ScriptWatchdog& operator=(const ScriptWatchdog&) = delete;

    void arm(std::chrono::milliseconds timeout);
    // Stops the clock; true when the expiry action ran since arm. Once this returns,
    // the action does not run any more for that arm.
    bool disarm();

private:
    void watch();

    std::function<void()> _onExpiry;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<std::chrono::steady_clock::time_point> _deadline;
    bool _expired = false;
    bool _stopping = false;
    std::thread _thread;  // last: starts once every member above exists
};

}  // namespace plexar
