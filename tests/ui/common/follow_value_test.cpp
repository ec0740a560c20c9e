/*
 * Follows an ObservableValue with followOnScreen and checks that values set on another thread
 * reach the callback in order on the application's thread, and that they stop once the receiver is
 * destroyed.
 */
#include "ui/common/follow_value.h"

#include <QApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <thread>

namespace plexar {
namespace {

TEST(FollowOnScreen, ValuesSetOnAnotherThreadArriveOnTheScreenThreadUntilTheReceiverIsGone)
{
    ObservableValue<double> percent(0.0);
    std::vector<double> shown;
    std::vector<bool> onScreenThread;
    auto receiver = std::make_unique<QObject>();
    followOnScreen<double>(percent, receiver.get(), [&](double value) {
        shown.push_back(value);
        onScreenThread.push_back(QThread::currentThread() == qApp->thread());
    });

    // Joining first means both values are set before events run, so an empty list proves they are
    // queued.
    std::thread([&] {
        percent.set(40.0);
        percent.set(100.0);
    }).join();
    EXPECT_TRUE(shown.empty()) << "values arrive through the event loop";
    QApplication::processEvents();
    EXPECT_EQ(shown, (std::vector<double>{40.0, 100.0}));
    EXPECT_EQ(onScreenThread, (std::vector<bool>{true, true}));

    // Queued even though it is set on the receiver's own thread.
    percent.set(7.0);
    receiver.reset();  // gone before the value is delivered: dropped
    percent.set(8.0);  // gone before the value is set: no longer followed
    QApplication::processEvents();
    EXPECT_EQ(shown.size(), 2U);
}

}  // namespace
}  // namespace plexar
