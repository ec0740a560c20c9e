#pragma once
// The one background thread on which every core call runs, and the owner of the session
// those calls work in. Core objects are single-threaded, so jobs run one at a time, in the
// order they were posted, and each receives the session: the screens never touch it
// themselves. The window never waits for disk or network: results come back as queued
// calls. An exception that escapes a job goes to the error handler (on this thread); the
// job's result is then never delivered, and the next job runs.
#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QThread;

namespace plexar {

class Session;

class CoreWorker final : public QObject {
    Q_OBJECT
public:
    using Job = std::function<void(Session&)>;

    // Runs the jobs in `session`, which is ready (services installed, settings read) and
    // from now on belongs to the worker.
    explicit CoreWorker(std::unique_ptr<Session> session, QObject* parent = nullptr);
    // Runs the jobs in `session`, which outlives the worker and is touched elsewhere only
    // while no job runs (a test's session).
    explicit CoreWorker(Session& session, QObject* parent = nullptr);
    // Lets the running job finish, drops the jobs still waiting and stops the thread.
    ~CoreWorker() override;

    // Queues `job` to run on the worker thread after the jobs posted before it.
    void post(Job job);

    // Runs `work` on the worker and hands its result to `onResult` on the thread of
    // `receiver`, through that thread's event loop. If `receiver` is destroyed
    // before then, the result is dropped.
    template <class T>
    void call(std::function<T(Session&)> work, QObject* receiver, std::function<void(T)> onResult)
    {
        auto result = std::make_shared<std::optional<T>>();
        postWithDelivery([work = std::move(work), result](Session& session) { result->emplace(work(session)); },
                         receiver,
                         [onResult = std::move(onResult), result] { onResult(std::move(**result)); });
    }

    // Blocks until every job posted so far has run. For tests; never call it from a
    // job. Results are delivered once the caller's event loop runs again.
    void drain();
    // drain() for jobs that wait on the screen (a question to the user): the caller's
    // events keep running until every job posted so far has run. For tests.
    void drainServingScreen();

private:
    void postWithDelivery(Job work, QObject* receiver, std::function<void()> deliver);
    void runJobs();

    std::unique_ptr<Session> _ownSession;  // empty when the session is lent
    Session& _session;
    std::unique_ptr<QThread> _thread;
    std::mutex _mutex;
    std::condition_variable _jobPosted;
    std::condition_variable _idle;
    std::deque<Job> _jobs;  // guarded by _mutex
    bool _running = false;                    // a job is executing; guarded by _mutex
    bool _stopping = false;                   // guarded by _mutex
};

}  // namespace plexar
