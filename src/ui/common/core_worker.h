#pragma once
// The one background thread on which every core call runs. Core objects are
// single-threaded, so jobs run one at a time, in the order they were posted, and the
// window never waits for disk or network: results come back as queued calls. An
// exception that escapes a job goes to the error handler (on this thread); the job's
// result is then never delivered, and the next job runs.
#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QThread;

namespace plexar {

class CoreWorker final : public QObject {
    Q_OBJECT
public:
    explicit CoreWorker(QObject* parent = nullptr);
    // Lets the running job finish, drops the jobs still waiting and stops the thread.
    ~CoreWorker() override;

    // Queues `job` to run on the worker thread after the jobs posted before it.
    void post(std::function<void()> job);

    // Runs `work` on the worker and hands its result to `onResult` on the thread of
    // `receiver`, through that thread's event loop. If `receiver` is destroyed
    // before then, the result is dropped.
    template <class T>
    void call(std::function<T()> work, QObject* receiver, std::function<void(T)> onResult)
    {
        auto result = std::make_shared<std::optional<T>>();
        postWithDelivery([work = std::move(work), result] { result->emplace(work()); }, receiver,
                         [onResult = std::move(onResult), result] { onResult(std::move(**result)); });
    }

    // Blocks until every job posted so far has run. For tests; never call it from a
    // job. Results are delivered once the caller's event loop runs again.
    void drain();
    // drain() for jobs that wait on the screen (a question to the user): the caller's
    // events keep running until every job posted so far has run. For tests.
    void drainServingScreen();

private:
    void postWithDelivery(std::function<void()> work, QObject* receiver,
                          std::function<void()> deliver);
    void runJobs();

    std::unique_ptr<QThread> _thread;
    std::mutex _mutex;
    std::condition_variable _jobPosted;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;  // guarded by _mutex
    bool _running = false;                    // a job is executing; guarded by _mutex
    bool _stopping = false;                   // guarded by _mutex
};

}  // namespace plexar
