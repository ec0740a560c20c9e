/*
 * Checks how the look button of a navigation fragment switches between boxes and a list. A
 * fragment given a rebuild callback asks it for new elements and changes its own look, while one
 * given a replace callback passes its group name and the wanted look to its owner. The callbacks
 * record their arguments, so the test can compare the whole sequence of calls.
 */
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "navigation_test_support.h"
#include "support/screenshot.h"
#include "ui/screen_navigation/navigation_fragment.h"
#include "ui/screen_navigation/primary_navigation_element.h"
#include "ui/screen_navigation/rounded_box.h"

namespace plexar {
namespace {

using navigation_test::NavigationScene;

// The widgets are made without a parent, so whoever receives them has to take ownership.
std::vector<QWidget*> labels(int count)
{
    std::vector<QWidget*> made;
    for (int i = 0; i < count; ++i)
        made.push_back(new QLabel(QString::number(i)));
    return made;
}

std::vector<QWidget*> boxes(int count, const DeviceDetails& device)
{
    std::vector<QWidget*> made;
    for (int i = 0; i < count; ++i)
        made.push_back(new RoundedBox({.icon = "apps", .name = QStringLiteral("Module %1").arg(i), .index = i},
                                      colorSchemeNamed(kDefaultColorSchemeName), device));
    return made;
}

TEST(NavigationFragment, LookButtonSwitchesAndRebuildsTheElements)
{
    const auto device = DeviceDetails::forWindow(1200, 800);
    std::vector<MenuElementType> asked;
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
    // The tooltip names the look that a click leads to, not the current one: boxes offer "List
    // View" and a list offers "Grid View".
    EXPECT_EQ(fragment.lookButton()->toolTip(), "List View");
    test::saveScreenshot(fragment, "navigation_fragment_box");

    fragment.lookButton()->click();
    EXPECT_EQ(fragment.look(), MenuElementType::list);
    EXPECT_EQ(fragment.lookButton()->toolTip(), "Grid View");
    fragment.lookButton()->click();
    // The callback gets the look being switched to. The first four boxes were passed in ready
    // made, so building the fragment adds no entry and two clicks give exactly two.
    EXPECT_EQ(asked, (std::vector<MenuElementType>{MenuElementType::list, MenuElementType::box}));

    std::vector<std::pair<QString, MenuElementType>> replaced;
    NavigationFragment owned({.elementType = MenuElementType::list,
                              .groupName = "Purchasing",
                              .replaceFragment = [&](const QString& group,
                                                     MenuElementType look) { replaced.emplace_back(group, look); }},
                             device);
    // Starting from the list, the one click must report box, together with the group name that
    // tells the owner which fragment to replace.
    owned.lookButton()->click();
    EXPECT_EQ(replaced, (std::vector<std::pair<QString, MenuElementType>>{{"Purchasing", MenuElementType::box}}));
}

}  // namespace
}  // namespace plexar
