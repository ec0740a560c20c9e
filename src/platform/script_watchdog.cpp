/*
 * Runs one thread that sleeps until arm sets a deadline, then waits for that time or for a change.
 * arm, disarm and the destructor share their state with it under one mutex. The expiry action runs
 * with that mutex held, so it must not call arm or disarm.
 */
#include "platform/script_watchdog.h"

#include <utility>

namespace plexar {

ScriptWatchdog::ScriptWatchdog(std::function<void()> onExpiry)
    : _onExpiry(std::move(onExpiry)), _thread([this] { watch(); })
{
}

ScriptWatchdog::~ScriptWatchdog()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_one();
    _thread.join();
}

void ScriptWatchdog::arm(std::chrono::milliseconds timeout)
{
    {
        std::lock_guard lock(_mutex);
        _deadline = std::chrono::steady_clock::now() + timeout;
        _expired = false;
    }
    _changed.notify_one();
}

bool ScriptWatchdog::disarm()
{
    std::lock_guard lock(_mutex);
    _deadline.reset();
    return _expired;
}

void ScriptWatchdog::watch()
{
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (!_deadline) {
            _changed.wait(lock);
            continue;
        }
        // A copy, since arm or disarm can change _deadline while the wait has released the lock.
        const auto deadline = *_deadline;
        _changed.wait_until(lock, deadline);
        // Tests the current deadline, not the copy, so an early wake-up or a later arm just goes
        // round again.
        if (_deadline && std::chrono::steady_clock::now() >= *_deadline) {
            // Under the lock, so that disarm cannot return between the expiry and its action.
            _deadline.reset();
            _expired = true;
            _onExpiry();
        }
    }
}

}  // namespace plexar
