#include "ui/install/application_list_screen.h"

#include <QPushButton>
#include <QSignalSpy>

#include "session/local_data.h"
#include "support/screenshot.h"
#include "ui/admin/app_actions_screen.h"
#include "ui/home/home_page.h"
#include "ui/common/snack_bar.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/home/home_fixture.h"
#include "support/test_services.h"

namespace plexar {
namespace {

class ApplicationListScreenTest : public test::HomeFixture {
protected:
    ApplicationListScreen& catalogue()
    {
        EXPECT_EQ(start().outcome(), StartUpScreen::applicationCatalogue);
        auto* screen = qobject_cast<ApplicationListScreen*>(controller()->current());
        EXPECT_TRUE(screen);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->applications().empty(); }, 5000));
        return *screen;
    }
    static std::size_t rowOf(const ApplicationListScreen& screen, const std::string& code)
    {
        const auto& all = screen.applications();
        return std::size_t(std::find_if(all.begin(), all.end(), [&](const auto& a) { return a.code == code; })
                           - all.begin());
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            worker->drain();
            QCoreApplication::processEvents();
        }
    }
    static void answer(const QString& button)
    {
        dialog_test::whenDialogOpens([button](QDialog& dialog) { dialog_test::buttonLabelled(dialog, button)->click(); });
    }
};

TEST_F(ApplicationListScreenTest, ANewcomerInstallsAnApplicationFromTheCatalogue)
{
    ApplicationListScreen& screen = catalogue();
    ASSERT_TRUE(screen.actionButton("ORACLE"));
    EXPECT_EQ(screen.actionButton("ORACLE")->text(), "Install");
    EXPECT_FALSE(screen.homeButton()->isVisible());
    settle();  // rows added to a shown screen appear on the next turns
    test::saveScreenshot(*window, "application_catalogue");

    QSignalSpy finished(&screen, &ApplicationListScreen::actionFinished);
    answer("Yes");
    screen.runAction(rowOf(screen, "ORACLE"), "Install");
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(finished.front().front().toString().toStdString(), "Action is complete ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.actionButton("ORACLE")->text() == "Uninstall"; }, 5000));
    const auto installed = *test::localData().getRecordsAsObjectsFromSQL<QorvaneApplication>(
        "SELECT * FROM qorvane_application WHERE code = ?", {Json("ORACLE")});
    ASSERT_EQ(installed.size(), 1u);
    EXPECT_EQ(installed[0].isInstalled, 1);
}

TEST_F(ApplicationListScreenTest, AnsweringNoCancelsAndChangesNothing)
{
    ApplicationListScreen& screen = catalogue();
    answer("No");
    screen.runAction(rowOf(screen, "SAP"), "Install");
    const auto bars = window->findChildren<SnackBar*>();
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars.back()->text(), "Install action is cancelled");
    EXPECT_EQ(screen.actionButton("SAP")->text(), "Install");
    // A cancelled install still leads on to the home page.
    EXPECT_TRUE(qobject_cast<HomePage*>(window->navigator().currentWidget()));
}

TEST_F(ApplicationListScreenTest, TheLocalConfigurationIsViewOnlyAndTheTilesFollowTheRows)
{
    ApplicationListScreen& screen = catalogue();
    QPushButton* local = screen.actionButton("local");
    ASSERT_TRUE(local);
    EXPECT_EQ(local->text(), "ViewOnly");
    local->click();
    EXPECT_FALSE(QApplication::activeModalWidget());
    for (const char* tile : {"Reinitialize Application", "App Actions", "How to create custom application"})
        EXPECT_TRUE(screen.tile(tile)) << tile;

    screen.tile("App Actions")->click();
    EXPECT_TRUE(qobject_cast<AppActionsScreen*>(window->navigator().currentWidget()));
}

TEST_F(ApplicationListScreenTest, AnEmptyCatalogueSaysSoAndReinitialisingBringsTheCatalogueBack)
{
    catalogue();
    ASSERT_TRUE(databaseOf(test::session()).execute("DELETE FROM qorvane_application"));
    auto& empty = *qobject_cast<ApplicationListScreen*>(
        window->navigator().push([&] { return new ApplicationListScreen(*worker); }));
    settle();
    EXPECT_TRUE(empty.applications().empty());
    EXPECT_TRUE(dialog_test::labelTexts(empty).contains(ApplicationListScreen::kNoApplications));
    ASSERT_TRUE(empty.tile("Reinitialize Application"));
    test::saveScreenshot(*window, "application_catalogue_empty");

    empty.tile("Reinitialize Application")->click();  // asks nothing
    settle();
    EXPECT_FALSE(empty.applications().empty());
    EXPECT_EQ(empty.actionButton("ORACLE")->text(), "Install");
}

TEST_F(ApplicationListScreenTest, TheBackArrowWithoutInstancesSaysToInstallFirst)
{
    ApplicationListScreen& screen = catalogue();
    const int depth = window->navigator().depth();
    QStringList shown;
    dialog_test::whenDialogOpens([&](QDialog& dialog) {
        shown = dialog_test::labelTexts(dialog);
        shown << dialog.windowTitle();
        dialog.reject();
    });
    screen.back();
    EXPECT_TRUE(shown.join("|").contains(ApplicationListScreen::kNoInstanceTitle)) << shown.join("|").toStdString();
    EXPECT_TRUE(shown.join("|").contains("First, install an application.")) << shown.join("|").toStdString();
    EXPECT_EQ(window->navigator().depth(), depth);
}

TEST(ApplicationListCompletionTest, OutcomeGoesOnItsOwnLine)
{
    EXPECT_EQ(ApplicationListScreen::completionText(std::nullopt), "Action is complete ");
    EXPECT_EQ(ApplicationListScreen::completionText(std::string("null")), "Action is complete ");
    EXPECT_EQ(ApplicationListScreen::completionText(std::string("2 files skipped")),
              "Action is complete \n2 files skipped");
}

}  // namespace
}  // namespace plexar
