/*
 * Exercises the tile that shows one message box, alone and inside the strip of a module group.
 * Rows are either built in memory with MessageBox::fromMap or stored in the local database for the
 * strip to read. A tile starts with empty text and gets its answer from the worker, so the tests
 * call settle() before they read its text, and again after a refresh or a menu action. Hide and
 * View Data are triggered through the tile's own menu, and their effect is read from the tile, the
 * strip, the snack bars or the table.
 */
#include "ui/dashboard_screens/generic_message.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "support/screenshot.h"
#include "ui/common/snack_bar.h"
#include "ui/dashboard_screens/dashboard_store.h"
#include "ui/dashboard_screens/message_for_module.h"
#include "ui/shell/full_page_card.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

class GenericMessageTest : public DashboardStore {
protected:
    // The strip is asked for the SCM group, and its messages are stored under INV, so group and
    // module must exist to link the two.
    GenericMessageTest()
    {
        group(1, "SCM");
        module(1, "INV", "Inventory", "SCM", "inventory");
    }
    // Finds a menu action by its exact label and returns null when the menu has none.
    static QAction* entry(const GenericMessage& tile, const QString& label)
    {
        for (QAction* action : tile.actionMenu()->actions())
            if (action->text() == label)
                return action;
        return nullptr;
    }
};

TEST_F(GenericMessageTest, ATileShowsItsTextOrSaysThereIsNoneAndKeepsItsSize)
{
    const struct {
        Json row;
        QString text;
    } cases[] = {
        {{{"message_data", "Two orders wait"}}, "Two orders wait"},
        {Json::object(), "Message box is not defined"},
        {{{"message_data", "null"}, {"path_url", "null"}}, "Message box is not defined"},
    };
    for (const auto& c : cases) {
        Json row = {{"message_name", "Orders"}, {"message_label", "Today"}, {"width", 200}, {"height", 500}};
        // The case's fields are laid over the common row, so the cases differ only in text and
        // path. The last one shows that the string "null" counts as no value.
        row.update(c.row);
        GenericMessage tile(screens.on(worker), MessageBox::fromMap(row), {}, instance);
        EXPECT_EQ(tile.messageText(), "");
        settle();
        EXPECT_EQ(tile.messageText(), c.text);
        // The size is the same whatever the text. The height of 500 becomes 532, while the width
        // of 200 comes out as 220 + 32 = 252.
        EXPECT_EQ(tile.size(), QSize(220 + 32, 500 + 32));
    }
}

TEST_F(GenericMessageTest, AFailedTemplateShowsTheCardInPlaceOfTheTile)
{
    GenericMessage tile(screens.on(worker),
                        MessageBox::fromMap({{"message_name", "Broken"}, {"path_url", "nowhere"},
                                             {"message_data", "x"}}),
                        {}, std::nullopt);
    settle();
    EXPECT_EQ(tile.messageText(), "No data found") << "no menu path, no rows";

    // With a menu path of the entity but no instance to read it from, the work fails.
    GenericMessage noInstance(screens.on(worker),
                              MessageBox::fromMap({{"message_name", "Orders"}, {"path_url", "incident"},
                                                   {"message_data", "x"}}),
                              {}, std::nullopt);
    settle();  // the database belongs to the worker while it reads the tile's first answer
    const auto saved = test::localData().saveEntity<MenuPath>(
        {{"path_url", "incident"}, {"path_code", "INC"}, {"module_name", "Desk"}, {"module_api", "api"}, {"type", "serviceNow"},
         {"application_code", "APP"}, {"label", "Incidents"}}, true);
    ASSERT_TRUE(saved && !saved->contains("error")) << (saved ? saved->dump() : saved.error());
    // The first answer was read before the menu path was stored. Reading again finds the path,
    // whose type needs an instance the tile lacks, so the text gives way to the card.
    noInstance.refresh();
    settle();
    EXPECT_EQ(noInstance.messageText(), "");
    auto* card = noInstance.findChild<FullPageCard*>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->messageLabel()->text(), "No default elements found for this screen.");
}

TEST_F(GenericMessageTest, HideOnAStripTileClearsTheFlagsAndReadsTheStripAgain)
{
    messageBox("LATE", "INV", {{"message_data", "3 receipts are late"}, {"sequence", 2}});
    // Lower sequence than the other message, and marked for all dashboards; that mark is what
    // keeps it in the strip after Hide.
    messageBox("ALL", "INV", {{"message_data", "Shown everywhere"}, {"show_in_all_dashboards", 1}, {"sequence", 1},
                              {"multi_line_message", 1}});
    QWidget window;
    window.resize(900, 400);
    auto* strip = new MessageForModule(screens.on(worker), instance, ModuleGroupType::SCM, &window);
    strip->resize(900, 400);
    window.show();
    settle();
    ASSERT_EQ(strip->messageBoxes().size(), 2u);
    saveScreenshot(window, QStringLiteral("message_strip"));

    for (GenericMessage* tile : strip->findChildren<GenericMessage*>()) {
        ASSERT_TRUE(entry(*tile, "Hide"));
        entry(*tile, "Hide")->trigger();
        settle();
    }
    ASSERT_EQ(strip->messageBoxes().size(), 1u);
    EXPECT_EQ(strip->messageBoxes()[0].messageCode, "ALL") << "still shown in all dashboards";
    const Json flags = (*test::localData().runSQL(
        "SELECT show_in_dashboard, show_in_navigator FROM message_box WHERE message_code = 'LATE'"));
    // Hide clears both flags in the stored row, so the message stays away when the strip is next
    // read.
    EXPECT_EQ(flags.dump(), R"([{"show_in_dashboard":0,"show_in_navigator":0}])");
}

TEST_F(GenericMessageTest, ViewDataWithoutADataMenuPathAndHideWithoutAHideActionSayWhyNothingChanges)
{
    QWidget window;
    // The tile needs a parent here, because the snack bars are looked up among the window's
    // children.
    GenericMessage* tile =
        new GenericMessage(screens.on(worker), MessageBox::fromMap({{"message_data", "Plain"}}), {}, instance, &window);
    settle();
    entry(*tile, "View Data")->trigger();
    settle();
    const auto* snack = window.findChild<SnackBar*>();
    ASSERT_TRUE(snack);
    EXPECT_EQ(snack->text().toStdString(), "The screen of \"View Data\" is not available here yet");
    EXPECT_EQ(tile->messageText(), "Plain");

    entry(*tile, "Hide")->trigger();  // as on a tab page, which hands the tile no hide action
    settle();
    // The snack bar from View Data may still be there, so the newest one is taken.
    EXPECT_EQ(window.findChildren<SnackBar*>().last()->text(), GenericMessage::kShownByItsTab);
    // The window is never shown, so isVisible() would be false in any case; isVisibleTo asks
    // whether the tile itself was hidden.
    EXPECT_TRUE(tile->isVisibleTo(&window));
}

}  // namespace
}  // namespace plexar::test
