/*
 * Tests the title bar of a screen in its two forms: up to a width of 600 the actions sit in a
 * menu, and from 601 they are separate buttons. It checks the labels and actions, the instance
 * shown, and what the back button and the "All Dashboards" entry do. Navigation is observed
 * through the depth of a ScreenNavigator, on which a plain page is pushed first so that there is
 * something to go back to.
 */
#include "ui/dashboard_screens/screen_title.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>
#include <gtest/gtest.h>

#include "core/session/app_instances.h"
#include "core/session/session.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"
#include "ui/dashboard_screens/dashboard_list_screen.h"

namespace plexar {
namespace {

TEST(ScreenTitleTest, WideFrom601NarrowUpTo600)
{
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    const QString longTitle = QStringLiteral("Purchase Order Lines Of The Northern Warehouse Region");

    ScreenTitle narrow(screens.on(worker), longTitle, std::nullopt, DeviceDetails::forWindow(600, 800));
    EXPECT_FALSE(narrow.isWide());
    ASSERT_TRUE(narrow.menu());
    // The accessors of the form that was not built give null, so callers have to check isWide or
    // the pointer before they use it.
    EXPECT_FALSE(narrow.dashboardButton());
    EXPECT_EQ(narrow.menu()->actions().size(), 3);
    // The cap of 180 cuts the long title, which then ends in an ellipsis (U+2026); the wide form
    // below shows it in full.
    EXPECT_EQ(narrow.titleLabel()->maximumWidth(), 180);
    EXPECT_TRUE(narrow.titleLabel()->text().endsWith(QChar(0x2026))) << narrow.titleLabel()->text().toStdString();
    // Without an instance the title falls back to the default local one.
    EXPECT_EQ(narrow.instance().instanceCode, defaultLocalInstance().instanceCode);

    AppInstance instance({.id = 3, .type = EntityType::sapHana, .instanceName = "S4"});
    ScreenTitle wide(screens.on(worker), longTitle, instance, DeviceDetails::forWindow(601, 800));
    EXPECT_TRUE(wide.isWide());
    EXPECT_FALSE(wide.menu());
    ASSERT_TRUE(wide.dashboardButton() && wide.restartButton());
    EXPECT_EQ(wide.dashboardButton()->toolTip(), "Current Dashboard");
    EXPECT_EQ(wide.restartButton()->toolTip(), "Restart");
    EXPECT_EQ(wide.titleLabel()->text(), longTitle);
    EXPECT_EQ(wide.instance().id, 3);

    // "Dashboard" and "All Dashboards" share one action, so the action alone cannot tell them
    // apart; the order and the label matter.
    const auto entries = ScreenTitle::popupMenuEntries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0], qMakePair(FormAction::navigateToDashboard, QString("Dashboard")));
    EXPECT_EQ(entries[1], qMakePair(FormAction::reStart, QString("Restart")));
    EXPECT_EQ(entries[2], qMakePair(FormAction::navigateToDashboard, QString("All Dashboards")));
}

TEST(ScreenTitleTest, TheNarrowMenusAllDashboardsOpensThePlaceholderAndTheDashboardLeavesItselfOut)
{
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    ScreenNavigator navigator;
    navigator.push([] { return new QWidget; });
    auto* title = static_cast<ScreenTitle*>(navigator.push([&] {
        return new ScreenTitle(screens.on(worker), "Lines", std::nullopt, DeviceDetails::forWindow(500, 800));
    }));
    const auto entries = title->menu()->actions();
    ASSERT_EQ(entries.size(), 3);
    // The entry is a QWidgetAction holding a tool button, so the click has to go to that button.
    // Index 2 is "All Dashboards", the last of the three entries.
    auto* allDashboards = static_cast<QToolButton*>(qobject_cast<QWidgetAction*>(entries[2])->defaultWidget());
    EXPECT_TRUE(allDashboards->isEnabled());
    QTest::mouseClick(allDashboards, Qt::LeftButton);
    // The plain page, the title and the dashboard list make three.
    ASSERT_EQ(navigator.depth(), 3);
    EXPECT_TRUE(qobject_cast<DashboardListScreen*>(navigator.top()));

    ScreenTitle onDashboard(screens.on(worker), "Oracle", std::nullopt, DeviceDetails::forWindow(500, 800),
                            {.onCurrentDashboard = true});
    // On the dashboard itself the entry leading there is dropped: 3 - 1 = 2.
    EXPECT_EQ(onDashboard.menu()->actions().size(), 2);
}

TEST(ScreenTitleTest, BackLeavesTheScreenOnItsNavigatorOrClosesTheDialogItStandsIn)
{
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    // Both forms are covered: 500 gives the narrow one and 800 the wide one.
    for (const int width : {500, 800}) {
        SCOPED_TRACE(width);
        const DeviceDetails device = DeviceDetails::forWindow(width, 800);
        ScreenNavigator navigator;
        navigator.push([] { return new QWidget; });
        auto* title = static_cast<ScreenTitle*>(
            navigator.push([&] { return new ScreenTitle(screens.on(worker), "Lines", std::nullopt, device); }));
        navigator.show();
        // isVisible is true once the ancestors are shown as well, hence the show of the navigator
        // before it.
        ASSERT_TRUE(title->backButton()->isVisible());
        QTest::mouseClick(title->backButton(), Qt::LeftButton);
        EXPECT_EQ(navigator.depth(), 1);

        QDialog dialog;
        // Here no navigator holds the title. The dialog is its parent, so back has to close the
        // dialog, which also deletes the title when it goes out of scope.
        auto* inDialog = new ScreenTitle(screens.on(worker), "Lines", std::nullopt, device, {}, &dialog);
        dialog.show();
        ASSERT_TRUE(inDialog->backButton()->isVisible()) << "a dialog is a way back";
        QTest::mouseClick(inDialog->backButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }
}

}  // namespace
}  // namespace plexar
