/*
 * Drives the real main window with a worker, test screens and an instance home: start-up, restart,
 * and the drawer under keyboard and mouse. Work runs on the CoreWorker and its results come back
 * through the event loop, so the tests alternate drain and processEvents, or poll with qWaitFor,
 * before they look at the window. Closed drawers are removed by deferred deletion, which has to be
 * delivered before findChild can report them gone. The worker is drained at the end of a test,
 * while the window still exists.
 */
#include "ui/home/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/session/session.h"
#include "support/focus_walk.h"
#include "support/instance_fixture.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_settings.h"
#include "ui/common/screen_navigator.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/home/main_screen_controller.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/screen_navigation/primary_drawer.h"

namespace plexar {
namespace {

TEST(MainWindowTest, ARestartDropsEveryOpenPageAndDecidesAgain)
{
    test::InstanceHome home;
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    // A start reads the preferences once and hands the screens their settings once.
    QSignalSpy handed(&screens.parts.settings(), &ScreenSettings::changed);
    MainWindow window(screens.on(worker));
    EXPECT_EQ(window.windowTitle(), "Plexar");
    EXPECT_EQ(window.locale().name(), "en_US");

    // The controller is looked up afresh at each call, because a restart replaces the bottom page
    // and a kept pointer would dangle. It gives null while another widget, or none, stands there.
    const auto controller = [&] { return qobject_cast<MainScreenController*>(window.navigator().widget(0)); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller() && controller()->outcome(); }, 10000));
    EXPECT_EQ(controller()->outcome(), StartUpScreen::applicationCatalogue);
    EXPECT_EQ(handed.count(), 1);
    window.navigator().push([] { return new QLabel("an open page"); });
    ASSERT_EQ(window.navigator().depth(), 2);

    QSignalSpy restarted(&window, &MainWindow::restarted);
    MainWindow::restartApp(window.navigator().top());
    // QSignalSpy::wait counts signals that arrive while its own event loop runs, so restarted has
    // to be emitted after restartApp has returned.
    ASSERT_TRUE(restarted.wait(5000));
    // The pushed label made the depth 2; the restart drops it and leaves one new page.
    EXPECT_EQ(window.navigator().depth(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller() && controller()->outcome(); }, 10000));
    EXPECT_EQ(controller()->outcome(), StartUpScreen::applicationCatalogue);
    // One hand-over from the first start and one from the restart; a third would mean that
    // settings were read twice in a start.
    EXPECT_EQ(handed.count(), 2);
    worker.drain();
}

TEST(MainWindowTest, TheDrawerTakesFocusOnItsFirstEntryAndEscCloses)
{
    test::InstanceHome home;
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    MainWindow window(screens.on(worker));
    window.show();
    // A finished job can post events that start further jobs, so one round of drain and
    // processEvents may not be enough.
    for (int round = 0; round < 3; ++round) {
        worker.drain();
        QApplication::processEvents();
    }
    // QApplication::focusWidget is null while no window of the application is active, so the focus
    // checks below depend on this.
    QApplication::setActiveWindow(&window);

    MainWindow::showDrawer(window.navigator().top());
    auto* drawer = window.findChild<PrimaryDrawer*>();
    ASSERT_TRUE(drawer);
    auto* first = drawer->findChild<NavigationListTile*>();
    EXPECT_EQ(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), drawer->findChildren<NavigationListTile*>().at(1));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Widgets released with deleteLater stay children until their DeferredDelete event is
    // delivered. Sending it here lets findChild see that the drawer has gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window.findChild<PrimaryDrawer*>());
    worker.drain();
}

// The drawer is modal while it is open: Tab past its last entry comes round to its first
// and Shift+Tab the other way, never to the page behind its shade; Escape gives the
// keyboard back to the ≡ that opened it (pressed with Return), and an entry chosen with
// Return opens its screen with the keyboard in it, where the focus shows.
TEST(MainWindowTest, TheDrawerKeepsTheKeyboardInsideAndHandsItOn)
{
    test::InstanceHome home;
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    MainWindow window(screens.on(worker));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto settle = [&] {
        for (int round = 0; round < 4; ++round) {
            worker.drain();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    QToolButton* menu = nullptr;
    // The ≡ belongs to a page that appears once start-up has decided, so the button is looked up
    // again on each poll, on whichever page is then on top.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        settle();
        menu = window.navigator().top()->findChild<QToolButton*>("openDrawer");
        return menu && menu->isVisible();
    }, 10000));
    const auto openDrawer = [&] {
        // The focus is put on the ≡ first, so that the drawer has a widget to give the keyboard
        // back to when it closes.
        menu->setFocus(Qt::TabFocusReason);
        QTest::keyClick(menu, Qt::Key_Return);
        settle();
        return window.findChild<PrimaryDrawer*>();
    };

    PrimaryDrawer* drawer = openDrawer();
    ASSERT_TRUE(drawer) << "Return on the ≡ opens the drawer";
    const QList<NavigationListTile*> entries = drawer->findChildren<NavigationListTile*>();
    ASSERT_EQ(QApplication::focusWidget(), entries.first());
    QStringList forwards;
    // One Tab more than there are entries. With five entries, the six presses from entry 0 go to
    // 1, 2, 3, 4, 0 and 1, which is why entry 1 holds the focus after the loop.
    for (int step = 0; step <= entries.size(); ++step) {
        forwards << test::focusStopName(QApplication::focusWidget());
        EXPECT_TRUE(drawer->isAncestorOf(QApplication::focusWidget())) << forwards.join("\n").toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), entries.at(1)) << "Tab comes round past the last entry";
    // From entry 1 the first Backtab reaches entry 0 and the second goes round to the last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), entries.last()) << "Shift+Tab comes round past the first entry";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(window.findChild<PrimaryDrawer*>());
    EXPECT_EQ(QApplication::focusWidget(), menu) << "the keyboard is back on the ≡";

    // The first drawer was deleted on Escape, so its pointer and the tiles in entries are dead; a
    // new drawer has to be opened and searched.
    drawer = openDrawer();
    ASSERT_TRUE(drawer);
    NavigationListTile* settings = nullptr;
    for (NavigationListTile* tile : drawer->findChildren<NavigationListTile*>())
        if (tile->title() == "Settings")
            settings = tile;
    ASSERT_TRUE(settings);
    settings->setFocus(Qt::TabFocusReason);
    QTest::keyClick(settings, Qt::Key_Return);
    settle();
    EXPECT_FALSE(window.findChild<PrimaryDrawer*>());
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused) << "the screen the drawer opened has no focus";
    // Focus left on the old page or on the window itself fails here, since it must lie inside the
    // page now on top.
    EXPECT_TRUE(window.navigator().top()->isAncestorOf(focused)) << test::focusStopName(focused).toStdString();
    EXPECT_TRUE(focused->findChild<QWidget*>("focusRing")) << "the focus shows";
    test::saveScreenshot(window, "main_window_drawer_opened_settings");
    worker.drain();
}

// "About Qorvane Plexar" of the drawer shows its box; its Ok leaves the screen as it was,
// with the drawer closed.
TEST(MainWindowTest, TheDrawerClosesOnceTheAboutBoxIsClosed)
{
    test::InstanceHome home;
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    MainWindow window(screens.on(worker));
    window.resize(1100, 720);
    window.show();
    for (int round = 0; round < 3; ++round) {
        worker.drain();
        QApplication::processEvents();
    }
    MainWindow::showDrawer(window.navigator().top());
    auto* drawer = window.findChild<PrimaryDrawer*>();
    ASSERT_TRUE(drawer);
    NavigationListTile* about = nullptr;
    for (NavigationListTile* tile : drawer->findChildren<NavigationListTile*>())
        if (tile->title().startsWith("About"))
            about = tile;
    ASSERT_TRUE(about);

    bool shown = false;
    // The handler is set up before the click, because the box opens and is answered while the
    // click is being handled. A dialog other than the expected message box is rejected, so it does
    // not stay open, and shown stays false to report it.
    dialog_test::whenDialogOpens([&](QDialog& box) {
        auto* message = qobject_cast<QMessageBox*>(&box);
        QAbstractButton* ok = message ? message->button(QMessageBox::Ok) : nullptr;
        shown = ok != nullptr;
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box.reject();
    });
    QTest::mouseClick(about, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(window.findChild<PrimaryDrawer*>()) << "the drawer stays open behind the closed about box";
    test::saveScreenshot(window, "main_window_after_about");
    worker.drain();
}

}  // namespace
}  // namespace plexar
