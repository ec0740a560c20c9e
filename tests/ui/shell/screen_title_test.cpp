#include "ui/shell/screen_title.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/state/global_states.h"
#include "ui/common/core_worker.h"

namespace plexar {
namespace {

TEST(ScreenTitleTest, WideFrom601NarrowUpTo600)
{
    CoreWorker worker;
    const QString longTitle = QStringLiteral("Purchase Order Lines Of The Northern Warehouse Region");

    ScreenTitle narrow(worker, longTitle, std::nullopt, DeviceDetails::forWindow(600, 800));
    EXPECT_FALSE(narrow.isWide());
    ASSERT_TRUE(narrow.menu());
    EXPECT_FALSE(narrow.dashboardButton());
    EXPECT_EQ(narrow.menu()->actions().size(), 3);
    EXPECT_EQ(narrow.titleLabel()->maximumWidth(), 180);
    EXPECT_TRUE(narrow.titleLabel()->text().endsWith(QChar(0x2026))) << narrow.titleLabel()->text().toStdString();
    EXPECT_EQ(narrow.instance().instanceCode, GlobalStates::defaultLocalInstance().instanceCode);

    AppInstance instance({.id = 3, .type = EntityType::sapHana, .instanceName = "S4"});
    ScreenTitle wide(worker, longTitle, instance, DeviceDetails::forWindow(601, 800));
    EXPECT_TRUE(wide.isWide());
    EXPECT_FALSE(wide.menu());
    ASSERT_TRUE(wide.dashboardButton() && wide.restartButton());
    EXPECT_EQ(wide.dashboardButton()->toolTip(), "Current Dashboard");
    EXPECT_EQ(wide.restartButton()->toolTip(), "Restart");
    EXPECT_EQ(wide.titleLabel()->text(), longTitle);
    EXPECT_EQ(wide.instance().id, 3);

    const auto entries = ScreenTitle::popupMenuEntries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0], qMakePair(FormAction::navigateToDashboard, QString("Dashboard")));
    EXPECT_EQ(entries[1], qMakePair(FormAction::reStart, QString("Restart")));
    EXPECT_EQ(entries[2], qMakePair(FormAction::navigateToDashboard, QString("All Dashboards")));
}

}  // namespace
}  // namespace plexar
