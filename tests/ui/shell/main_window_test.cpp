#include "ui/shell/main_window.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "support/instance_fixture.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"
#include "ui/home/main_screen_controller.h"

namespace plexar {
namespace {

TEST(MainWindowTest, ARestartDropsEveryOpenPageAndDecidesAgain)
{
    test::InstanceHome home;
    CoreWorker worker;
    MainWindow window(worker);
    EXPECT_EQ(window.windowTitle(), "Plexar");
    EXPECT_EQ(window.locale().name(), "en_US");

    const auto controller = [&] { return qobject_cast<MainScreenController*>(window.navigator().widget(0)); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller() && controller()->outcome(); }, 10000));
    EXPECT_EQ(controller()->outcome(), StartUpScreen::applicationCatalogue);
    window.navigator().push([] { return new QLabel("an open page"); });
    ASSERT_EQ(window.navigator().depth(), 2);

    QSignalSpy restarted(&window, &MainWindow::restarted);
    MainWindow::restartApp(window.navigator().top());
    ASSERT_TRUE(restarted.wait(5000));
    EXPECT_EQ(window.navigator().depth(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller() && controller()->outcome(); }, 10000));
    EXPECT_EQ(controller()->outcome(), StartUpScreen::applicationCatalogue);
    worker.drain();
}

}  // namespace
}  // namespace plexar
