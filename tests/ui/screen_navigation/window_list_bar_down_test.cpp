/*
 * Drives the bar of pinned forms through the shared pinned windows of the scene: a test pins a
 * form under a key, and the bar must show a cell for it without being told. Cells are read through
 * their visible buttons and tooltips, and removal and reopening go through real clicks. Removing a
 * cell must also take the form out of the shared store, while reopening must leave it there.
 */
#include "ui/screen_navigation/window_list_bar_down.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "navigation_test_support.h"
#include "support/screenshot.h"
#include "ui/common/pinned_windows.h"

namespace plexar {
namespace {

using navigation_test::NavigationScene;
using navigation_test::settle;

// Visibility is asked relative to the bar, so cells count even while the bar itself has not been
// shown, and hidden ones are left out.
QStringList cellLabels(const QWidget& bar)
{
    QStringList labels;
    for (const auto* button : bar.findChildren<QPushButton*>()) {
        if (button->isVisibleTo(&bar))
            labels << button->toolTip();
    }
    return labels;
}

bool showsNoPinnedText(const QWidget& bar)
{
    for (const auto* label : bar.findChildren<QLabel*>()) {
        if (label->text() == "No pinned windows" && label->isVisibleTo(&bar))
            return true;
    }
    return false;
}

class WindowListBarDownTest : public ::testing::Test {
protected:
    // Only the key and the path differ between pinned forms; the definition is shared. The cell's
    // label follows from the key: "purchase_orders_1" reads "Purchase Orders 1".
    void pin(const std::string& key, const std::string& path)
    {
        scene.screens.parts.pinnedWindows().pin(key, {.entityPath = path, .entityDefinition = definition});
    }

    NavigationScene scene;  // no form pinned at first
    std::shared_ptr<const EntityDefinition> definition =
        std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityPath = "po"}));
};

TEST_F(WindowListBarDownTest, CellsFollowThePinnedFormsAndTheEmptyText)
{
    WindowListBarDown bar(scene.context(), DeviceDetails::forWindow(1024, 768));
    EXPECT_TRUE(showsNoPinnedText(bar));
    test::saveScreenshot(bar, "pinned_bar_empty");

    // The bar exists already, so these pins reach it as changes and not as its starting content.
    pin("purchase_orders_1", "po/1");
    pin("invoices_7", "inv/7");
    pin("suppliers_3", "sup/3");
    EXPECT_FALSE(showsNoPinnedText(bar));
    EXPECT_EQ(cellLabels(bar), (QStringList{"Purchase Orders 1", "Invoices 7", "Suppliers 3"}));
    bar.show();
    QApplication::processEvents();
    bar.adjustSize();
    test::saveScreenshot(bar, "pinned_bar_cells");

    // The close button of the middle cell.
    QList<QToolButton*> closes;
    for (auto* button : bar.findChildren<QToolButton*>()) {
        if (button->isVisibleTo(&bar))
            closes << button;
    }
    // Stops here if a button is missing, as the next lines index into the list.
    ASSERT_EQ(closes.size(), 3);
    EXPECT_EQ(closes[1]->toolTip(), "Remove this window");
    closes[1]->click();
    // Gives the bar a turn of the event loop to drop the cell before its labels are read again.
    QApplication::processEvents();
    EXPECT_EQ(cellLabels(bar), (QStringList{"Purchase Orders 1", "Suppliers 3"}));
    EXPECT_EQ(scene.screens.parts.pinnedWindows().forms().count(), 2U);
}

TEST_F(WindowListBarDownTest, NarrowWindowShowsOnlyTheResultBar)
{
    pin("purchase_orders_1", "po/1");
    auto* resultBar = new QLabel("results");
    // One pixel under the limit of 600: the cells and the empty text both give way to the result
    // bar, although a form is pinned. At 600 the cell is back.
    WindowListBarDown narrow(scene.context(), DeviceDetails::forWindow(599, 768), resultBar);
    EXPECT_TRUE(cellLabels(narrow).isEmpty());
    EXPECT_FALSE(showsNoPinnedText(narrow));
    EXPECT_EQ(resultBar->width(), 400);
    WindowListBarDown wide(scene.context(), DeviceDetails::forWindow(600, 768));
    EXPECT_EQ(cellLabels(wide), QStringList{"Purchase Orders 1"});
}

TEST_F(WindowListBarDownTest, ReopenOpensTheFormPageOnItsPathAndKeepsThePin)
{
    pin("purchase_orders_1", "po/1");
    auto* bar =
        new WindowListBarDown(scene.context(), DeviceDetails::forWindow(1024, 768), nullptr, true, scene.page());
    bar->findChildren<QPushButton*>().front()->click();
    // The form is opened by way of the worker, so the outcome is read only after it has settled.
    settle(scene.worker);
    EXPECT_EQ(scene.opened, std::vector<std::string>{"form po/1"});
    EXPECT_EQ(scene.navigator->depth(), 2);
    EXPECT_EQ(scene.screens.parts.pinnedWindows().forms().count(), 1U);
}

}  // namespace
}  // namespace plexar
