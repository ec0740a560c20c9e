#include "ui/defaults/app_default_list_screen.h"

#include <QLabel>
#include <QSignalSpy>

#include "support/placeholder_page.h"
#include "support/screenshot.h"
#include "support/test_services.h"
#include "ui/common/screen_launchers.h"
#include "ui/home/home_fixture.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/shell/full_page_card.h"

namespace plexar {
namespace {

class AppDefaultListScreenTest : public test::HomeFixture {
protected:
    static void addDefault(const std::string& applicationCode, const std::string& fieldName,
                           const std::string& menuPathCode)
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO app_default (application_code, field_name, menu_path_code, rest_field_name,"
            " rest_field_label) VALUES (?, ?, ?, 'id', 'name')",
            {Json(applicationCode), Json(fieldName), Json(menuPathCode)}));
    }
    // Opens the drawer's "App Defaults" entry and waits for what it shows.
    AppDefaultListScreen& openFromDrawer()
    {
        start();
        QWidget* screen = window->navigator().push(
            [&] { return screens.launchers.localScreen(window->screens(), LocalScreen::appDefaults); });
        auto* list = qobject_cast<AppDefaultListScreen*>(screen);
        EXPECT_TRUE(list);
        // wait() runs the event loop and counts only signals emitted while it waits, at most 5000
        // ms here, so the spy has to be in place before the event loop runs again after the push.
        QSignalSpy shown(list, &AppDefaultListScreen::entriesShown);
        EXPECT_TRUE(shown.wait(5000));
        return *list;
    }
    static QStringList titles(const QWidget& screen)
    {
        QStringList found;
        for (const NavigationListTile* tile : screen.findChildren<NavigationListTile*>())
            found << tile->title();
        return found;
    }
};

TEST_F(AppDefaultListScreenTest, ListsEveryDefaultPerInstanceAndOpensItsRecordForm)
{
    test::InstanceHome::addInstance(jwtInstance("Oracle A"));
    test::TestInstance second = jwtInstance("Oracle B");
    // Both instances come from jwtInstance(), so the second gets a code of its own to keep the two
    // apart.
    second.code = "OB";
    test::InstanceHome::addInstance(second);
    addDefault("ORACLE", "Business Unit", "business_units");
    addDefault("ORACLE", "Ledger", "NULL");
    // Neither instance brings this row up. The two ORACLE rows are listed once per instance, so 2
    // x 2 = 4 tiles are expected, and Ledger is among them although its menu path code is the text
    // NULL.
    addDefault("SAPHANA", "Company", "");
    std::optional<FormOpenRequest> opened;
    screens.launchers.formScreenStandIn = [&](const FormOpenRequest& request, bool) -> QWidget* {
        opened = request;
        return new PlaceholderPage(QStringLiteral("Form"), QString());
    };

    AppDefaultListScreen& screen = openFromDrawer();
    EXPECT_EQ(titles(screen), (QStringList{"ORACLE : Business Unit", "ORACLE : Ledger", "ORACLE : Business Unit",
                                           "ORACLE : Ledger"}));
    test::saveScreenshot(*window, "app_default_list");

    // Index 1 is the first instance's Ledger tile, which is why the request is expected to carry
    // the Ledger row.
    QTest::mouseClick(screen.findChildren<NavigationListTile*>().at(1), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.has_value(); }, 5000));
    EXPECT_EQ(opened->entityPath, "app_default");
    EXPECT_EQ(opened->firstEvent, FormOpenEvent::fetch);  // the default opens for update
    EXPECT_TRUE(opened->openInScreenFlag);
    // The tile was listed for an instance, yet the request names none.
    EXPECT_FALSE(opened->appInstance);
    ASSERT_TRUE(opened->formData);
    EXPECT_EQ(opened->formData->at("items").at(0).at("field_name"), "Ledger");
}

TEST_F(AppDefaultListScreenTest, NoDefaultRowsShowNoEntry)
{
    test::InstanceHome::addInstance(jwtInstance());
    AppDefaultListScreen& screen = openFromDrawer();
    EXPECT_TRUE(titles(screen).isEmpty());
    EXPECT_FALSE(screen.findChild<FullPageCard*>());
    ASSERT_TRUE(screen.findChild<QLabel*>("noEntries")) << "an empty list says so instead of a blank page";
}

}  // namespace
}  // namespace plexar
