// A module's dashboard: its tabs, title and navigator at the widths that change its layout.
#include "ui/dashboard_screens/module_dashboard.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "core/definition/local_data_repository.h"
#include "support/focus_walk.h"
#include "support/instance_fixture.h"
#include "support/screenshot.h"
#include "ui/common/app_bar.h"
#include "ui/common/screen_settings.h"
#include "ui/common/widgets/qor_expansion_tile.h"
#include "ui/dashboard_screens/module_navigator.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/screen_navigation/navigation_fragment.h"
#include "ui/screen_navigation/navigation_test_support.h"
#include "ui/screen_navigation/primary_navigation_element.h"
#include "ui/screen_navigation/rounded_box.h"
#include "support/test_services.h"

namespace plexar {
namespace {

using navigation_test::NavigationScene;
using navigation_test::settle;

class ModuleDashboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears the table first, so the groups and entries counted in the tests come only from
        // the four rows below.
        EXPECT_TRUE(test::localData().executeSQL("DELETE FROM menu_path"));
        // Each pair is a path and its navigation group. Two share po_receipts, one is in catalog
        // and one has no group, which makes three groups on screen.
        const std::pair<const char*, const char*> paths[] = {
            {"receipts", "po_receipts"}, {"returns", "po_receipts"}, {"suppliers", nullptr}, {"items", "catalog"}};
        for (const auto& [path, group] : paths)
            EXPECT_TRUE(test::localData().executeSQL(
                "INSERT INTO menu_path (path_url, parent_path_url, type, module_name, module_api, label,"
                " navigation_group, icon, sequence) VALUES (?, ?, 'local', 'PRJ_COSTING', 'prj', ?, ?, 'inbox', 10)",
                {Json(path), Json(path), Json(std::string("Open ") + path), group ? Json(group) : Json()}));
    }
    // Pushes a dashboard for `module` in a window of the given width and waits until it is filled.
    // The width picks the layout: the tests use 1200 for the wide navigator and 800 for the narrow
    // one.
    ModuleDashboard* open(int width, const std::string& module = "PRJ_COSTING")
    {
        scene.window.resize(width, 700);
        scene.navigator->resize(scene.window.size());
        scene.window.show();
        auto* dashboard = qobject_cast<ModuleDashboard*>(scene.navigator->push(
            [&] { return new ModuleDashboard(scene.context(), {.module = module}); }));
        // The navigator's content arrives through the worker, so labels and tiles can be looked up
        // only after this.
        settle(scene.worker);
        return dashboard;
    }
    // Labels in the order findChildren gives them, which the wide test also uses to pick a label
    // by index.
    static QStringList groupLabels(QWidget& dashboard)
    {
        QStringList labels;
        for (auto* label : dashboard.findChildren<QLabel*>("groupLabel"))
            labels << label->text();
        return labels;
    }

    // The focus on the dashboard's tab bar, then Tab until it is on a control `wanted` takes.
    QWidget* tabFromTheTabsTo(ModuleDashboard& dashboard, const std::function<bool(QWidget&)>& wanted)
    {
        // Focus moves only in an active window, so this must come before setFocus.
        QApplication::setActiveWindow(&scene.window);
        dashboard.tabs()->tabBar()->setFocus(Qt::TabFocusReason);
        // The scene is settled through the callback as the focus moves on; callers assert the
        // result before they press a key on it.
        return test::tabUntil(wanted, [this] { settle(scene.worker); });
    }

    test::InstanceHome home;
    NavigationScene scene;
};

TEST_F(ModuleDashboardTest, WideNavigatorShowsGroupLabelsThenTheChosenGroupBesideThem)
{
    ModuleDashboard* dashboard = open(1200);
    // With no group chosen, PRJ_COSTING reads as "PrjCosting".
    EXPECT_EQ(dashboard->appBar()->title(), " Qorvane :  PrjCosting");
    ASSERT_TRUE(dashboard->tabs());
    QStringList tabs;
    for (int index = 0; index < dashboard->tabs()->count(); ++index)
        tabs << dashboard->tabs()->tabText(index);
    EXPECT_EQ(tabs, (QStringList{"Navigator", "Favourites", "Charts", "Reports", "Queries"}));

    ModuleNavigator* navigator = dashboard->navigator();
    ASSERT_TRUE(navigator->isWide());
    // The suppliers path, stored without a group, comes under "Unlabeled" ahead of the named
    // groups, and po_receipts is shown as "Po receipts".
    EXPECT_EQ(groupLabels(*dashboard), (QStringList{"Unlabeled", "Catalog", "Po receipts"}));
    // Until a group is chosen, the space beside the column holds the module's chart.
    EXPECT_STREQ(navigator->sideContent()->metaObject()->className(), "plexar::ChartForModule");

    // Index 2 is "Po receipts" in the order checked above.
    QTest::mouseClick(dashboard->findChildren<QLabel*>("groupLabel").at(2), Qt::LeftButton);
    // Choosing a group adds it to the title and changes the module's form as well: "PrjCosting"
    // becomes "Prjcosting", and po_receipts becomes "Poreceipts".
    EXPECT_EQ(dashboard->appBar()->title(), " Qorvane :  Prjcosting :  Poreceipts");
    auto* fragment = qobject_cast<NavigationFragment*>(navigator->sideContent());
    ASSERT_TRUE(fragment);
    // The receipts and returns paths, the two rows stored in po_receipts.
    EXPECT_EQ(fragment->findChildren<PrimaryNavigationElement*>().size(), 2);
    settle(scene.worker);
    test::saveScreenshot(scene.window, "module_dashboard_wide_group");
}

// The keyboard does what the mouse does: a group of the wide column, reached by Tab, shows
// beside the column on Return, and an entry there, reached by Tab, opens its path on
// Space; a group of the narrow column opens in place on Space and folds on Return.
TEST_F(ModuleDashboardTest, TheKeyboardOpensTheGroupsAndTheirEntries)
{
    ModuleDashboard* dashboard = open(1200);
    // Matches by the label's text, so the test does not depend on how many stops lie between the
    // tab bar and the group.
    QWidget* group = tabFromTheTabsTo(*dashboard, [](QWidget& stop) {
        const auto* label = qobject_cast<QLabel*>(&stop);
        return label && label->text() == "Po receipts";
    });
    ASSERT_TRUE(group);
    QTest::keyClick(group, Qt::Key_Return);
    settle(scene.worker);
    EXPECT_EQ(dashboard->appBar()->title(), " Qorvane :  Prjcosting :  Poreceipts");
    QWidget* entry = test::tabUntil(
        [](QWidget& stop) {
            const auto* box = qobject_cast<RoundedBox*>(&stop);
            // SetUp builds each label as "Open " plus the path, so this is the entry for the
            // returns path.
            return box && box->name() == "Open returns";
        },
        [this] { settle(scene.worker); });
    ASSERT_TRUE(entry);
    test::saveScreenshot(scene.window, "module_dashboard_keyboard_entry");
    // Registered before the key press, since the dialog opens as a result of it and has to be
    // closed for the test to go on.
    dialog_test::whenDialogOpens([](QDialog& dialog) { dialog.reject(); });  // wide windows search in a dialog
    QTest::keyClick(entry, Qt::Key_Space);
    settle(scene.worker);
    EXPECT_EQ(scene.opened, std::vector<std::string>{"search returns"});

    // Pushed above the wide dashboard; the tiles are looked up from `narrow`, so nothing of the
    // page below is found.
    ModuleDashboard* narrow = open(800);
    const auto tiles = narrow->findChildren<QorExpansionTile*>("groupTile");
    ASSERT_EQ(tiles.size(), 3);
    // Compares addresses instead of text, so the walk ends on the header of exactly the third
    // tile.
    QWidget* header = tabFromTheTabsTo(*narrow, [&](QWidget& stop) { return &stop == tiles.at(2)->header(); });
    ASSERT_TRUE(header);
    QTest::keyClick(header, Qt::Key_Space);
    // Read without settling first: the tile opens and folds directly on the key press.
    EXPECT_TRUE(tiles.at(2)->isOpen());
    QTest::keyClick(header, Qt::Key_Return);
    EXPECT_FALSE(tiles.at(2)->isOpen());
}

TEST_F(ModuleDashboardTest, NarrowNavigatorOpensGroupsInPlaceAndAnEmptyModuleSaysSo)
{
    ModuleDashboard* dashboard = open(800);
    // Guards the rest of the test, since the group tiles it looks for belong to the narrow layout.
    ASSERT_FALSE(dashboard->navigator()->isWide());
    const auto tiles = dashboard->findChildren<QorExpansionTile*>("groupTile");
    ASSERT_EQ(tiles.size(), 3);
    tiles.at(2)->toggle();
    settle(scene.worker);
    test::saveScreenshot(scene.window, "module_dashboard_narrow");

    // No stored menu path has this module name, so there are no groups to list and the message
    // takes their place.
    ModuleDashboard* empty = open(800, "NOTHING");
    const auto* none = empty->findChild<QLabel*>("noActivity");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->text(), ModuleNavigator::kNoActivity);
}

}  // namespace
}  // namespace plexar
