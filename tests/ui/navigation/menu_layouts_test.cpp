/*
 * Checks how navigation tiles are laid out and what happens when they are pressed or their look is
 * switched. Column counts are compared with tile widths derived from the window and font size.
 * Presses and look changes are recorded by callbacks into local vectors, which are then compared
 * in order. The fragment is tested in both of its modes, rebuilding its own elements and asking
 * its owner to replace it.
 */
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "navigation_test_support.h"
#include "support/screenshot.h"
#include "ui/navigation/dashboard_action_list.h"
#include "ui/navigation/navigation_fragment.h"
#include "ui/navigation/primary_navigation_element.h"
#include "ui/navigation/rounded_box.h"
#include "ui/navigation/spring_board.h"

namespace plexar {
namespace {

using navigation_test::NavigationScene;

std::vector<QWidget*> labels(int count)
{
    std::vector<QWidget*> made;
    for (int i = 0; i < count; ++i)
        made.push_back(new QLabel(QString::number(i)));
    return made;
}

// The boxes need the same device details as the fragment they go into; names run from "Module 0".
std::vector<QWidget*> boxes(int count, const DeviceDetails& device)
{
    std::vector<QWidget*> made;
    for (int i = 0; i < count; ++i)
        made.push_back(new RoundedBox({.icon = "apps", .name = QStringLiteral("Module %1").arg(i), .index = i}, device));
    return made;
}

TEST(SpringBoard, ColumnsFollowTheGivenOrTheWindowWidth)
{
    // Font size 14 on these windows: tiles of 140 above 900, 126 above 600, 98 above 300.
    struct Case {
        // Columns are the width divided by the tile width, rounded down: 1000 / 140 gives 7, 700 /
        // 126 gives 5 and 400 / 98 gives 4. A width of 300 is not above the last limit, so the
        // window's 1024 counts instead and 1024 / 140 gives 7.
        double width, window;
        int columns;
    };
    for (const Case c : {Case{1000, 1024, 7}, Case{700, 1024, 5}, Case{400, 1024, 4}, Case{300, 1024, 7}}) {
        SCOPED_TRACE(c.width);
        const auto device = DeviceDetails::forWindow(c.window, 768);
        // The tile widths used above hold only for this font size, so a different one stops the
        // test here.
        ASSERT_EQ(device.defaultFontSize, 14);
        // Three labels are fewer than any expected count, so columnCount() must follow from the
        // width and not from the number of tiles.
        SpringBoard board(labels(3), c.width, device);
        EXPECT_EQ(board.columnCount(), c.columns);
    }
}

TEST(DashboardActionList, ButtonsBecomeBoxesAndAButtonActionGetsItsCode)
{
    NavigationScene scene;
    std::vector<std::string> pressed;
    const auto record = [&](const std::string& code) { pressed.push_back(code); };
    std::vector<std::optional<ButtonDetails>> buttons = {
        ButtonDetails("link", "app_instance", "Instances", EntityType::local, record),
        std::nullopt,
        ButtonDetails("apps", "modules", "Modules", EntityType::local, record),
        ButtonDetails("", "po", "Purchase Orders", EntityType::oracleEBS),
    };
    DashboardActionList list(buttons, EntityType::oracleEBS, scene.worker, DeviceDetails::forWindow(1400, 900));
    list.resize(700, 720);
    // The empty entry makes no box, so four entries give three boxes and boxes[1] is "Modules".
    auto boxes = list.findChildren<RoundedBox*>();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0]->name(), "Instances");
    test::saveScreenshot(list, "dashboard_action_list");

    QTest::mouseClick(boxes[0], Qt::LeftButton);
    QTest::mouseClick(boxes[1], Qt::LeftButton);
    // A local table code reaches the action; any other code does not.
    EXPECT_EQ(pressed, (std::vector<std::string>{"app_instance", ""}));
    // 0.49 x 1400 = 686 wide: tiles of 126 at font size 14 give 5 columns.
    EXPECT_EQ(list.springBoard().columnCount(), 5);
}

TEST(NavigationFragment, LookButtonSwitchesAndRebuildsTheElements)
{
    const auto device = DeviceDetails::forWindow(1200, 800);
    std::vector<MenuElementType> asked;
    // With rebuildElements given, the fragment changes its own look and asks the callback for new
    // elements. The tooltip names the look that a click would switch to, not the current one.
    NavigationFragment fragment({.elementType = MenuElementType::box,
                                 .groupName = "Purchasing",
                                 .elements = boxes(4, device),
                                 .rebuildElements =
                                     [&](MenuElementType look) {
                                         asked.push_back(look);
                                         return labels(2);
                                     }},
                                device);
    fragment.resize(900, 400);
    EXPECT_EQ(fragment.lookButton()->toolTip(), "List View");
    test::saveScreenshot(fragment, "navigation_fragment_box");

    fragment.lookButton()->click();
    EXPECT_EQ(fragment.look(), MenuElementType::list);
    EXPECT_EQ(fragment.lookButton()->toolTip(), "Grid View");
    fragment.lookButton()->click();
    // The initial boxes were passed in, so only the two clicks call the callback, first for the
    // list and then for the boxes.
    EXPECT_EQ(asked, (std::vector<MenuElementType>{MenuElementType::list, MenuElementType::box}));

    std::vector<std::pair<QString, MenuElementType>> replaced;
    // With replaceFragment the click hands the group name and the opposite look to the owner. This
    // one starts as a list, so the owner is asked for boxes.
    NavigationFragment owned({.elementType = MenuElementType::list,
                              .groupName = "Purchasing",
                              .replaceFragment = [&](const QString& group,
                                                     MenuElementType look) { replaced.emplace_back(group, look); }},
                             device);
    owned.lookButton()->click();
    EXPECT_EQ(replaced, (std::vector<std::pair<QString, MenuElementType>>{{"Purchasing", MenuElementType::box}}));
}

}  // namespace
}  // namespace plexar
