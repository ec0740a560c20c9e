/*
 * Exercises an object that is created and used on a CoreWorker's thread while its results return
 * to a receiver on the application's thread. Jobs and results wait in separate queues, so both
 * tests drain the worker first and process events second before they check anything. One test
 * follows two successful calls and the other a factory that throws.
 */
#include "ui/common/worker_owned.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/error_handler.h"
#include "core/session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// A core object that keeps what its jobs did.
struct Tally {
    QThread* madeOn = nullptr;
    int count = 0;
};

TEST(WorkerOwned, TheObjectIsMadeAndKeptOnTheWorkerAndItsResultsArriveOnTheScreenThread)
{
    CoreWorker worker{test::session()};
    QObject receiver;
    QThread* madeOn = nullptr;
    WorkerOwned<Tally> tally(worker, [](Session&) {
        auto made = std::make_unique<Tally>();
        made->madeOn = QThread::currentThread();
        return made;
    });
    std::vector<int> counts;
    for (int round = 0; round < 2; ++round)
        tally.call<int>(
            [&madeOn](Session&, Tally& object) {
                EXPECT_EQ(QThread::currentThread(), object.madeOn);
                madeOn = object.madeOn;
                // The count lives in the object, so results of 1 and 2 show that both calls
                // reached the same Tally; a new one for each call would give 1 and 1.
                return ++object.count;
            },
            &receiver, [&counts](int count) {
                EXPECT_EQ(QThread::currentThread(), qApp->thread());
                counts.push_back(count);
            });
    worker.drain();
    QCoreApplication::processEvents();

    ASSERT_NE(madeOn, nullptr);
    EXPECT_NE(madeOn, qApp->thread());
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
}

TEST(WorkerOwned, AnObjectWhoseMakingFailedIsReportedAndRunsNothing)
{
    std::vector<std::string> reports;
    // The callback captures the local reports by reference, so the previous one is kept and must
    // be put back before this test returns.
    ErrorCallback previous =
        ErrorHandler::setErrorCallback([&](const ErrorDetails& details) { reports.push_back(details.exception); });
    bool ran = false;
    bool delivered = false;
    // Starts as true so that only the posted job, finding no object, can turn it false; a job that
    // never ran would fail the test.
    bool found = true;
    {
        CoreWorker worker{test::session()};
        QObject receiver;
        WorkerOwned<Tally> tally(worker, [](Session&) -> std::unique_ptr<Tally> {
            throw std::runtime_error("no store");
        });
        tally.call<int>([&ran](Session&, Tally&) { ran = true; return 0; }, &receiver,
                        [&delivered](int) { delivered = true; });
        worker.post([&found, find = tally.finder()](Session&) { found = find() != nullptr; });
        worker.drain();
        QCoreApplication::processEvents();
    }
    ErrorHandler::setErrorCallback(std::move(previous));

    // One entry is expected although both a call and a finder job follow the failed making, so
    // neither adds a report of its own.
    EXPECT_EQ(reports, std::vector<std::string>{"no store"});
    EXPECT_FALSE(ran);
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(found);
}

}  // namespace
}  // namespace plexar
