#include "ui/common/core_worker.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>

#include "core/session/session.h"
#include "ui/common/error_boundary.h"

namespace plexar {

namespace {

// Carries one finished job's result to its receiver. The connection is made while the
// receiver is known to be alive; Qt removes it, together with a delivery still waiting
// in the receiver's event queue, when the receiver is destroyed, whatever the thread.
class ResultRelay final : public QObject {
    Q_OBJECT
signals:
    void ready();
};

}  // namespace

CoreWorker::CoreWorker(std::unique_ptr<Session> session, QObject* parent)
    : CoreWorker(*session, parent)
{
    _ownSession = std::move(session);
}

CoreWorker::CoreWorker(Session& session, QObject* parent)
    : QObject(parent), _session(session), _thread(QThread::create([this] { runJobs(); }))
{
    _thread->setObjectName(QStringLiteral("core worker"));
    _thread->start();
}

CoreWorker::~CoreWorker()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _jobPosted.notify_one();
    _thread->wait();
}

void CoreWorker::post(Job job)
{
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _jobPosted.notify_one();
}

void CoreWorker::drain()
{
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _jobs.empty() && !_running; });
}

void CoreWorker::drainServingScreen()
{
    for (;;) {
        {
            std::unique_lock lock(_mutex);
            if (_idle.wait_for(lock, std::chrono::milliseconds(1), [this] { return _jobs.empty() && !_running; }))
                return;
        }
        QCoreApplication::processEvents();
    }
}

void CoreWorker::postWithDelivery(Job work, QObject* receiver, std::function<void()> deliver)
{
    Q_ASSERT(receiver);
    // Only emitted from, and deleted on, the worker thread (or deleted unused with a
    // dropped job once the thread has stopped); it never receives events.
    auto relay = std::make_shared<ResultRelay>();
    connect(relay.get(), &ResultRelay::ready, receiver, std::move(deliver), Qt::QueuedConnection);
    post([relay, work = std::move(work)](Session& session) {
        work(session);
        emit relay->ready();
    });
}

void CoreWorker::runJobs()
{
    std::unique_lock lock(_mutex);
    for (;;) {
        _jobPosted.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_stopping)
            return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        _running = true;
        lock.unlock();
        // An escaped exception is reported; the next job runs.
        ErrorBoundary::guard([&] { job(_session); });
        job = nullptr;  // release what the job holds before reporting idle
        lock.lock();
        _running = false;
        if (_jobs.empty())
            _idle.notify_all();
    }
}

}  // namespace plexar

#include "core_worker.moc"
