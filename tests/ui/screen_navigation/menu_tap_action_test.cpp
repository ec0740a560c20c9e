#include "support/editable.h"
#include "ui/screen_navigation/menu_tap_action.h"

#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

#include "core/session/session.h"
#include "navigation_test_support.h"
#include "support/screenshot.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/screen_navigation/primary_navigation_element.h"

namespace plexar {
namespace {

using navigation_test::NavigationScene;
using navigation_test::settle;

// A tap on a menu path whose definition is loaded already (two element names), so
// nothing is read from the store.
MenuTap loadedTap(EntityType type, const std::string& entityPath, const std::string& pathType = "SEARCH")
{
    auto definition = std::make_shared<EntityDefinition>(
        EntityDefinition::noParams({.entityPath = entityPath, .pathType = pathType, .entityType = type}));
    definition->elementNames = std::make_shared<std::vector<std::string>>(2, "e");
    return {.uriPath = entityPath, .entityType = type, .entityDefinition = definition};
}

class MenuTapActionTest : public ::testing::Test {
protected:
};

TEST_F(MenuTapActionTest, SearchOpensAsAPageUpToSixHundredAndInADialogAbove)
{
    struct Case {
        double width;
        bool dialog;
    };
    // The two widths sit on either side of the limit: 600 still pushes a page, 601 opens a dialog.
    for (const Case c : {Case{600, false}, Case{601, true}}) {
        SCOPED_TRACE(c.width);
        NavigationScene scene;
        bool dialogOpened = false;
        if (c.dialog)
            dialog_test::whenDialogOpens([&](QDialog& d) {
                dialogOpened = true;
                d.reject();
            });
        bool done = false;
        menuOnTapAction(scene.context(), {.context = scene.page(), .deviceWidth = c.width},
                        loadedTap(EntityType::oracleEBS, "po"), [&] { done = true; });
        settle(scene.worker);
        EXPECT_TRUE(done);
        EXPECT_EQ(scene.opened, std::vector<std::string>{"search po"});
        EXPECT_EQ(dialogOpened, c.dialog);
        // The scene starts with one page, so a pushed search makes the depth 2, while a dialog
        // leaves the navigator at 1.
        EXPECT_EQ(scene.navigator->depth(), c.dialog ? 1 : 2);
    }
}

TEST_F(MenuTapActionTest, DeniedRoleShowsItsTextAndOpensNothing)
{
    NavigationScene scene;
    scene.window.show();
    menuOnTapAction(scene.context(), {.context = scene.page(), .deviceWidth = 1024},
                    loadedTap(EntityType::oracleCloudSimilar, "invoices/lines"));
    settle(scene.worker);
    // The path "invoices/lines" appears in the text as "Invoices Lines": the slash becomes a space
    // and both words are capitalised.
    EXPECT_EQ(navigation_test::bottomSheetText(*scene.page()),
              "You don't have access to Invoices Lines entity. Contact your admin to get the required access. ");
    EXPECT_TRUE(scene.opened.empty());
    test::saveScreenshot(scene.window, "menu_tap_denied");
}

TEST_F(MenuTapActionTest, DataPathOpensTheRecordFormInADialog)
{
    NavigationScene scene;
    QString title;
    dialog_test::whenDialogOpens([&](QDialog& d) {
        // The title is copied out before the dialog is rejected, so the check after settling does
        // not need the dialog.
        title = d.windowTitle();
        d.reject();
    });
    // The path type "DATA" leads to the form instead of the search. The form opens in a dialog
    // even at width 500, where a search would be pushed as a page.
    auto tap = loadedTap(EntityType::local, "app_default", "DATA");
    // The name set here is the one expected as the dialog's title.
    test::editable(tap.entityDefinition).entityName = "App Defaults";
    menuOnTapAction(scene.context(), {.context = scene.page(), .deviceWidth = 500}, tap);
    settle(scene.worker);
    // A link without path on a back-end type without login opens on the empty path.
    EXPECT_EQ(scene.opened, std::vector<std::string>{"embedded form "});
    EXPECT_EQ(title, "App Defaults");
}

TEST_F(MenuTapActionTest, BoxRunsItsOwnTapWhileTheRowOpensTheEntity)
{
    NavigationScene scene;
    int ownTaps = 0;
    // Both looks get the same tap data and the same onTap, so a difference in outcome can come
    // only from the element type.
    auto fields = [&](MenuElementType look) {
        auto tap = loadedTap(EntityType::oracleEBS, "favourite_po");
        return PrimaryNavigationElementFields{.name = "Orders",
                                              .uriPath = tap.uriPath,
                                              .elementType = look,
                                              .entityType = tap.entityType,
                                              .entityDefinition = tap.entityDefinition,
                                              .onTap = [&] { ++ownTaps; }};
    };
    const auto device = DeviceDetails::forWindow(500, 800);
    PrimaryNavigationElement box(fields(MenuElementType::box), scene.context(), device, scene.page());
    PrimaryNavigationElement row(fields(MenuElementType::list), scene.context(), device, scene.page());
    // The click goes to the first child widget, not to the element itself, so the element has to
    // react to a click on its content.
    QTest::mouseClick(box.findChildren<QWidget*>().front(), Qt::LeftButton);
    QTest::mouseClick(row.findChildren<QWidget*>().front(), Qt::LeftButton);
    settle(scene.worker);
    // Exactly one count shows that the box ran its callback and the row did not. The single opened
    // search below shows the reverse for opening the entity.
    EXPECT_EQ(ownTaps, 1);
    EXPECT_EQ(scene.opened, std::vector<std::string>{"search favourite_po"});
}

}  // namespace
}  // namespace plexar
