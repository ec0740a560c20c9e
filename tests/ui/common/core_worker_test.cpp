/*
 * Checks that a CoreWorker runs posted jobs one after another on a thread of its own, against a
 * Session it was given, and hands the results of call() back through the receiver's event loop.
 * Jobs write to locals of the test by reference, so the tests call drain() before they read those
 * locals, and then process events where a result is to be delivered. Semaphores hold a job at a
 * known point where the order of events between the two threads matters.
 */
#include "ui/common/core_worker.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/error_handler.h"
#include "core/services/preference_store.h"
#include "core/session/session.h"
#include "support/test_services.h"
#include "support/settings_setup.h"

namespace plexar {
namespace {

// Holds the worker inside a job until the test lets it go.
class Gate {
public:
    // Returns only once the worker is inside the blocking job, so whatever is posted afterwards is
    // sure to wait in the queue until open() is called. The job uses this object's semaphores, so
    // the gate must outlive it.
    void blockWorker(CoreWorker& worker)
    {
        worker.post([this](Session&) {
            _entered.release();
            _open.acquire();
        });
        _entered.acquire();
    }
    void open() { _open.release(); }

private:
    QSemaphore _entered;
    QSemaphore _open;
};

TEST(CoreWorker, RunsJobsInPostingOrderOnOneBackgroundThread)
{
    CoreWorker worker{test::session()};
    std::vector<int> order;
    std::vector<QThread*> threads;
    for (int i = 0; i < 50; ++i)
        worker.post([&, i](Session&) {
            order.push_back(i);
            threads.push_back(QThread::currentThread());
        });
    // The vectors are filled on the worker thread without a lock; reading them is sound only
    // because drain() returns after the posted jobs have run.
    worker.drain();

    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_NE(threads.front(), QThread::currentThread());
    // All 50 entries equal the first one, so a pool of threads would fail here even if it kept the
    // order.
    EXPECT_EQ(std::count(threads.begin(), threads.end(), threads.front()), 50);
}

TEST(CoreWorker, DeliversTheResultOnTheReceiversThreadThroughItsEventLoop)
{
    CoreWorker worker{test::session()};
    QObject receiver;
    QThread* workThread = nullptr;
    QThread* deliveryThread = nullptr;
    std::optional<std::string> delivered;

    worker.call<std::string>(
        [&](Session&) {
            workThread = QThread::currentThread();
            return std::string("answer");
        },
        &receiver,
        [&](std::string value) {
            deliveryThread = QThread::currentThread();
            delivered = std::move(value);
        });
    // The work is done after this, but the callback is still queued for the receiver's thread,
    // which has not processed events yet.
    worker.drain();
    EXPECT_EQ(delivered, std::nullopt) << "delivered before the event loop ran";

    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, "answer");
    EXPECT_NE(workThread, QThread::currentThread());
    EXPECT_EQ(deliveryThread, QThread::currentThread());
}

TEST(CoreWorker, EveryJobWorksInTheSessionTheWorkerOwns)
{
    auto preferences = std::make_unique<InMemoryPreferenceStore>();
    preferences->setString("SearchResultLimit", "25");
    auto session = std::make_unique<Session>(std::move(preferences));
    // Taken before the move, since the unique_ptr is empty afterwards; it serves to compare
    // addresses with what the jobs receive.
    const Session* owned = session.get();
    CoreWorker worker(std::move(session));
    QObject receiver;
    std::vector<const Session*> seen;
    std::optional<std::string> delivered;

    worker.post([&](Session& session) {
        seen.push_back(&session);
        test::readIntoSettings(session, {{"ErpBaseUrl", "https://erp.example"}});
    });
    worker.call<std::string>(
        [&](Session& session) {
            seen.push_back(&session);
            return session.settings().erpBaseUrl().value_or("") + " "
                   + session.prefs().getString("SearchResultLimit").value_or("");
        },
        &receiver, [&](std::string value) { delivered = std::move(value); });
    worker.drain();
    QCoreApplication::processEvents();

    EXPECT_EQ(seen, (std::vector<const Session*>{owned, owned}));
    EXPECT_EQ(delivered, "https://erp.example 25");
    EXPECT_NE(owned, &test::session()) << "not the test's session";
}

TEST(CoreWorker, DropsTheResultOfAReceiverDestroyedBeforeDelivery)
{
    enum class DestroyedWhile { WorkWaits, ResultWaits };
    for (auto moment : {DestroyedWhile::WorkWaits, DestroyedWhile::ResultWaits}) {
        SCOPED_TRACE(moment == DestroyedWhile::WorkWaits ? "work waits" : "result waits");
        CoreWorker worker{test::session()};
        Gate gate;
        // Keeps the call below in the queue, so that the receiver can be destroyed for certain
        // before its work starts.
        gate.blockWorker(worker);
        auto receiver = std::make_unique<QObject>();
        bool worked = false;
        bool delivered = false;
        worker.call<int>([&](Session&) { worked = true; return 1; }, receiver.get(),
                         [&](int) { delivered = true; });

        if (moment == DestroyedWhile::WorkWaits)
            receiver.reset();
        gate.open();
        worker.drain();
        // In the ResultWaits round the receiver dies here, with the work done and its result not
        // yet delivered. In the WorkWaits round it is already null and this does nothing.
        receiver.reset();
        QCoreApplication::processEvents();

        // The work runs in both rounds: losing the receiver cancels the delivery, not the job.
        EXPECT_TRUE(worked);
        EXPECT_FALSE(delivered);
    }
}

TEST(CoreWorker, AJobThatThrowsIsReportedAndTheNextJobRuns)
{
    std::vector<std::string> reports;
    // The callback is shared by the whole process, so the previous one is kept to be put back at
    // the end.
    ErrorCallback previous =
        ErrorHandler::setErrorCallback([&](const ErrorDetails& details) { reports.push_back(details.exception); });
    bool delivered = false;
    bool nextRan = false;
    {
        CoreWorker worker{test::session()};
        QObject receiver;
        worker.call<int>([](Session&) -> int { throw std::runtime_error("disk gone"); }, &receiver,
                         [&](int) { delivered = true; });
        worker.post([&](Session&) { nextRan = true; });
        worker.drain();
        QCoreApplication::processEvents();
    }
    // The callback installed above refers to the local reports, so it must be replaced before this
    // test returns.
    ErrorHandler::setErrorCallback(std::move(previous));

    EXPECT_EQ(reports, std::vector<std::string>{"disk gone"});
    EXPECT_FALSE(delivered);
    EXPECT_TRUE(nextRan);
}

TEST(CoreWorker, DestructionWaitsForTheRunningJob)
{
    std::atomic<bool> finished = false;
    QSemaphore started;
    QSemaphore released;
    // The QObject destructor emits destroyed first and deletes the children afterwards, so the
    // signal comes just before the worker's own destructor runs.
    auto owner = std::make_unique<QObject>();  // announces its end before it destroys its children
    auto* worker = new CoreWorker(test::session(), owner.get());
    worker->post([&](Session&) {
        started.release();
        released.acquire();
        finished = true;
    });
    // Without this wait the worker could be destroyed before the job had begun, and the test would
    // not cover a running job.
    started.acquire();
    // The job goes on only once the destruction of the worker has begun.
    QObject::connect(owner.get(), &QObject::destroyed, [&] { released.release(); });
    owner.reset();
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace plexar
