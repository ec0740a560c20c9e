// The quick search on screen: typing searches, command words clear the field, and each
// outcome shows its own body.
#include "ui/dashboard_screens/quick_search_screen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/definition/local_data_repository.h"
#include "support/focus_walk.h"
#include "support/instance_fixture.h"
#include "support/screenshot.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/screen_navigation/navigation_test_support.h"
#include "ui/screen_navigation/primary_navigation_element.h"
#include "ui/shell/full_page_card.h"
#include "support/test_services.h"

namespace plexar {
namespace {

using navigation_test::NavigationScene;
using navigation_test::settle;

class QuickSearchScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EXPECT_TRUE(test::localData().executeSQL("DELETE FROM menu_path"));
        for (const auto& [path, label] : {std::pair{"purchase_orders", "Purchase Orders"},
                                          std::pair{"purchase_requisitions", "Purchase Requisitions"}})
            EXPECT_TRUE(test::localData().executeSQL(
                "INSERT INTO menu_path (path_url, type, module_name, module_api, label, description, icon,"
                " navigation_group) VALUES (?, 'local', 'PO', 'po', ?, ?, 'shopping_cart', 'buying')",
                {Json(path), Json(label), Json(std::string(label) + " of the buyers")}));
        scene.window.resize(900, 600);
        scene.navigator->resize(scene.window.size());
        screen = qobject_cast<QuickSearchScreen*>(
            scene.navigator->push([this] { return new QuickSearchScreen(scene.context()); }));
        scene.window.show();
    }
    void type(const QString& text)
    {
        screen->field()->setText(text);
        settle(scene.worker);
    }
    QStringList hitNames() const
    {
        QStringList names;
        for (auto* hit : screen->findChildren<PrimaryNavigationElement*>())
            if (hit->isVisible())
                names << hit->findChild<NavigationListTile*>()->title();
        return names;
    }
    bool showsText(const char* text) const
    {
        for (auto* label : screen->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == QString::fromUtf8(text))
                return true;
        return false;
    }

    test::InstanceHome home;
    NavigationScene scene;
    QuickSearchScreen* screen = nullptr;
};

TEST_F(QuickSearchScreenTest, TheFourthLetterSearchesAndAHitOpensItsPath)
{
    EXPECT_TRUE(showsText(QuickSearchScreen::kNoSearch));
    type("purc");
    EXPECT_EQ(hitNames().size(), 2);
    type("find purchase orders");
    ASSERT_EQ(hitNames().size(), 1);
    const QString name = hitNames().front();
    EXPECT_TRUE(name.startsWith("Purchase Orders") && name.contains(" - purchase_orders - buying- PO- "))
        << name.toStdString();
    test::saveScreenshot(scene.window, "quick_search_hits");

    type("pur");  // three letters: the last hits stay
    EXPECT_EQ(hitNames().size(), 1);
    NavigationListTile* shown = nullptr;
    for (auto* tile : screen->findChildren<NavigationListTile*>())
        shown = tile->isVisible() ? tile : shown;
    ASSERT_TRUE(shown);
    dialog_test::whenDialogOpens([](QDialog& dialog) { dialog.reject(); });  // wide windows search in a dialog
    QTest::mouseClick(shown, Qt::LeftButton);
    settle(scene.worker);
    EXPECT_EQ(scene.opened, std::vector<std::string>{"search purchase_orders"});
}

// The screen opens to be typed into: the keyboard is in its field, not on its back arrow,
// where the first word's space would press it.
TEST_F(QuickSearchScreenTest, OpensWithTheKeyboardInItsField)
{
    scene.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scene.window));
    screen->field()->setFocus(Qt::TabFocusReason);
    // Opened again over the first, from its field: this one has a back arrow.
    screen = qobject_cast<QuickSearchScreen*>(
        scene.navigator->push([this] { return new QuickSearchScreen(scene.context()); }));
    settle(scene.worker);
    EXPECT_EQ(QApplication::focusWidget(), screen->field()) << test::focusStopName(QApplication::focusWidget()).toStdString();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("find purchase"));
    settle(scene.worker);
    EXPECT_EQ(scene.navigator->top(), screen) << "the space pressed nothing";
    EXPECT_EQ(screen->field()->text(), "find purchase");
}

// Tab from the field goes past the bar's buttons straight to the first hit, with no
// unseen stop between (the list's scroll area), and the first Return or Space opens it;
// Shift+Tab visits the same stops in reverse, and each shows its focus.
TEST_F(QuickSearchScreenTest, TabReachesTheHitsAndTheFirstReturnOrSpaceOpensOne)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        QApplication::setActiveWindow(&scene.window);
        screen->field()->setFocus(Qt::TabFocusReason);
        screen->field()->clear();
        QTest::keyClicks(screen->field(), QStringLiteral("find purchase orders"));
        settle(scene.worker);
        ASSERT_EQ(hitNames().size(), 1);
        if (key == Qt::Key_Return)
            test::expectFocusWalkMirroredAndShown([this] { settle(scene.worker); }, "quick search");
        QWidget* stop = test::tabUntil(
            [this](QWidget& at) { return screen->isAncestorOf(&at) && at.parentWidget() != screen->field()->parentWidget(); },
            [this] { settle(scene.worker); });
        ASSERT_TRUE(stop);
        ASSERT_TRUE(qobject_cast<NavigationListTile*>(stop)) << test::focusStopName(stop).toStdString();
        scene.opened.clear();
        dialog_test::whenDialogOpens([](QDialog& dialog) { dialog.reject(); });  // wide windows search in a dialog
        QTest::keyClick(stop, key);
        settle(scene.worker);
        EXPECT_EQ(scene.opened, std::vector<std::string>{"search purchase_orders"}) << key;
    }
}

TEST_F(QuickSearchScreenTest, CommandWordsClearTheFieldAndEmptyOrFailedSearchesSaySo)
{
    type("renewals");
    EXPECT_EQ(screen->field()->text(), "");
    type("purchase");
    QTest::mouseClick(screen->clearButton(), Qt::LeftButton);
    EXPECT_EQ(screen->field()->text(), "");

    type("nothing matches this");
    auto* card = screen->findChild<FullPageCard*>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->messageLabel()->text(), QuickSearchScreen::kNoData);
    test::saveScreenshot(scene.window, "quick_search_no_data");

    EXPECT_TRUE(test::localData().executeSQL("DROP TABLE menu_path"));
    QTest::mouseClick(screen->searchButton(), Qt::LeftButton);
    settle(scene.worker);
    EXPECT_TRUE(showsText(QuickSearchScreen::kFailed));
}

}  // namespace
}  // namespace plexar
