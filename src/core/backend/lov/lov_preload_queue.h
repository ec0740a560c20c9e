#pragma once
// Preload work that its starter does not wait for. Jobs wait here until the owner of the
// queue runs them (the UI's core worker, or a test), one at a time in posting order.
#include <deque>
#include <functional>

namespace plexar {

class LovPreloadQueue {
public:
    void post(std::function<void()> job) { _jobs.push_back(std::move(job)); }
    // Runs every job waiting, and those they post, until none is left.
    void runPending()
    {
        while (!_jobs.empty()) {
            auto job = std::move(_jobs.front());
            _jobs.pop_front();
            job();
        }
    }
    bool empty() const { return _jobs.empty(); }

private:
    std::deque<std::function<void()>> _jobs;
};

}  // namespace plexar
