/*
 * Drives the catalogue of installable applications inside a fully started program and checks what
 * a user meets there. A test first calls catalogue(), which starts the program and waits for the
 * rows, then runs an action by row number or clicks a tile. Answers to a dialog are arranged
 * before the step that opens it, since the dialog holds up that step until it is closed. Results
 * are read from the screen, the navigator's current page and the local database. Only the closing
 * test, on the completion text, needs no window.
 */
#include "ui/install/application_list_screen.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QTextLayout>
#include <algorithm>

#include "core/navigation/screen_helpers.h"
#include "session/local_data.h"
#include "support/screenshot.h"
#include "support/test_services.h"
#include "ui/admin_screens/app_actions_screen.h"
#include "ui/common/snack_bar.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/home/home_fixture.h"
#include "ui/common/app_bar.h"
#include "ui/home/home_page.h"
#include "ui/home/login_form.h"
#include "ui/screen_navigation/primary_drawer.h"
#include "ui/shell/open_in_browser_page.h"

namespace plexar {
namespace {

class ApplicationListScreenTest : public test::HomeFixture {
protected:
    // Starting the program is part of this call, so data that the first load must see has to be
    // written before it. The rows arrive after the screen does, hence the wait of up to five
    // seconds. With an empty table that wait would run out, which is why the empty catalogue is
    // tested on a second screen pushed by hand.
    ApplicationListScreen& catalogue()
    {
        EXPECT_EQ(start().outcome(), StartUpScreen::applicationCatalogue);
        auto* screen = qobject_cast<ApplicationListScreen*>(controller()->current());
        EXPECT_TRUE(screen);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->applications().empty(); }, 5000));
        return *screen;
    }
    // Gives the position that runAction() expects. A code that is not in the list gives the number
    // of rows, one past the last valid position.
    static std::size_t rowOf(const ApplicationListScreen& screen, const std::string& code)
    {
        const auto& all = screen.applications();
        return std::size_t(std::find_if(all.begin(), all.end(), [&](const auto& a) { return a.code == code; })
                           - all.begin());
    }
    // Work done by the worker is shown by events handled here, and handling those may post more
    // work. One round would stop halfway through such a chain, so the two are alternated three
    // times.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            worker->drain();
            QCoreApplication::processEvents();
        }
    }
    // Call this before the step that asks. The label is captured by value because the callback
    // runs after this function has returned.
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
    // Nothing is installed yet, so there is no way home; with two applications marked as
    // installed, the back arrow test expects the same button to be visible.
    EXPECT_FALSE(screen.homeButton()->isVisible());
    settle();  // rows added to a shown screen appear on the next turns
    test::saveScreenshot(*window, "application_catalogue");

    // The spy must exist before the action runs, or a signal sent early would go unrecorded.
    QSignalSpy finished(&screen, &ApplicationListScreen::actionFinished);
    answer("Yes");
    screen.runAction(rowOf(screen, "ORACLE"), "Install");
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(finished.front().front().toString().toStdString(), "Action is complete ");
    // The button is looked up afresh on each poll, so the check does not hold on to a widget that
    // a refresh of the rows could replace.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.actionButton("ORACLE")->text() == "Uninstall"; }, 5000));
    // Reads the table itself, so that the new label on the button is not the only evidence of the
    // installation.
    const auto installed = *test::localData().getRecordsAsObjectsFromSQL<QorvaneApplication>(
        "SELECT * FROM qorvane_application WHERE code = ?", {Json("ORACLE")});
    ASSERT_EQ(installed.size(), 1u);
    EXPECT_EQ(installed[0].isInstalled, 1);
}

// The question names the application whole, on one line however narrow the dialog, and
// asks: "Do you really want to install SAP S/4HANA Cloud?".
TEST_F(ApplicationListScreenTest, AnsweringNoCancelsAndChangesNothing)
{
    ApplicationListScreen& screen = catalogue();
    QStringList lines;
    QString question;
    dialog_test::whenDialogOpens([&](QDialog& dialog) {
        for (QLabel* label : dialog.findChildren<QLabel*>("message")) {
            question = label->text();
            // Repeats the label's line breaking with its own font and width, because the label
            // does not tell where its lines break. Each line needs its width set before its length
            // can be read; createLine() returns an invalid line once the text is used up, which
            // ends the loop.
            QTextLayout layout(question, label->font());
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(label->contentsRect().width());
                lines << question.mid(line.textStart(), line.textLength()).trimmed();
            }
            layout.endLayout();
        }
        test::saveScreenshot(dialog, "application_catalogue_install_question");
        dialog_test::buttonLabelled(dialog, "No")->click();
    });
    // The callback has filled in the question and its lines by the time this returns, so the
    // checks below can read them.
    screen.runAction(rowOf(screen, "SAP"), "Install");
    QString shown = question;
    // The no-break spaces and the word joiner only hold the name together on screen. They are
    // taken out here to compare the wording, and kept in the check below, which is about the line
    // breaks.
    shown.replace(QChar(0x00A0), QLatin1Char(' ')).remove(QChar(0x2060));
    EXPECT_EQ(shown, "Do you really want to install SAP S/4HANA Cloud?");
    // One single line must hold the whole name. Were it broken before "Cloud?", no line would
    // contain the full text and this would fail.
    EXPECT_TRUE(std::ranges::any_of(lines, [](const QString& line) {
        return line.contains(QStringLiteral("SAP\u00A0S/\u20604HANA\u00A0Cloud?"));
    })) << lines.join(" | ").toStdString();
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
    // A view-only row has no action to confirm: the click must leave no modal dialog open.
    local->click();
    EXPECT_FALSE(QApplication::activeModalWidget());
    for (const char* tile : {"Reinitialize Application", "App Actions", "How to create custom application"})
        EXPECT_TRUE(screen.tile(tile)) << tile;

    screen.tile("App Actions")->click();
    EXPECT_TRUE(qobject_cast<AppActionsScreen*>(window->navigator().currentWidget()));
}

// "How to create custom application" opens the user guide, as the drawer's Documentation
// entry does.
TEST_F(ApplicationListScreenTest, HowToCreateACustomApplicationOpensTheUserGuide)
{
    ApplicationListScreen& screen = catalogue();
    screen.tile("How to create custom application")->click();
    settle();
    auto* guide = qobject_cast<OpenInBrowserPage*>(window->navigator().currentWidget());
    ASSERT_TRUE(guide);
    EXPECT_TRUE(dialog_test::labelTexts(*guide).join("|").contains(QString::fromLatin1(kUserGuideAddress.data())))
        << dialog_test::labelTexts(*guide).join("|").toStdString();
    test::saveScreenshot(*window, "application_catalogue_user_guide");
}

TEST_F(ApplicationListScreenTest, AnEmptyCatalogueSaysSoAndReinitialisingBringsTheCatalogueBack)
{
    // Called only to start the program; the screen it returns keeps its rows. The table is emptied
    // afterwards, and a second screen is pushed so that it reads the empty table.
    catalogue();
    ASSERT_TRUE(test::localData().database().execute("DELETE FROM qorvane_application"));
    auto& empty = *qobject_cast<ApplicationListScreen*>(
        window->navigator().push([&] { return new ApplicationListScreen(screens.on(*worker)); }));
    settle();
    EXPECT_TRUE(empty.applications().empty());
    EXPECT_TRUE(dialog_test::labelTexts(empty).contains(ApplicationListScreen::kNoApplications));
    ASSERT_TRUE(empty.tile("Reinitialize Application"));
    test::saveScreenshot(*window, "application_catalogue_empty");

    empty.tile("Reinitialize Application")->click();  // asks nothing
    settle();
    // The same screen fills again, without being pushed anew, and the application is offered as
    // not installed.
    EXPECT_FALSE(empty.applications().empty());
    EXPECT_EQ(empty.actionButton("ORACLE")->text(), "Install");
}

TEST_F(ApplicationListScreenTest, TheBackArrowWithoutInstancesSaysToInstallFirst)
{
    ApplicationListScreen& screen = catalogue();
    // Taken before the arrow is used, to show that the dialog replaced the navigation: no page was
    // added or removed.
    const int depth = window->navigator().depth();
    QStringList shown;
    dialog_test::whenDialogOpens([&](QDialog& dialog) {
        shown = dialog_test::labelTexts(dialog);
        // The window title is not among the labels, so it is added by hand for the search below.
        shown << dialog.windowTitle();
        dialog.reject();
    });
    screen.back();
    EXPECT_TRUE(shown.join("|").contains(ApplicationListScreen::kNoInstanceTitle)) << shown.join("|").toStdString();
    EXPECT_TRUE(shown.join("|").contains("First, install an application.")) << shown.join("|").toStdString();
    EXPECT_EQ(window->navigator().depth(), depth);
}

// Applications installed, no instance made yet (as after a restart): the catalogue shows
// first, and its back arrow leads on to the login page, which says where an instance is
// made; its menu button opens the drawer, where "Application Instance" is.
TEST_F(ApplicationListScreenTest, WithAnApplicationInstalledTheBackArrowLeadsToTheLoginPage)
{
    // Has to come before catalogue(), so that the rows are already marked as installed when they
    // are first read.
    ASSERT_TRUE(test::localData().executeSQL("UPDATE qorvane_application SET is_installed = 1 WHERE code IN ('SAP', 'D365BC')",
                                    {}));
    ApplicationListScreen& screen = catalogue();
    EXPECT_EQ(screen.actionButton("SAP")->text(), "Uninstall");
    settle();
    EXPECT_TRUE(screen.homeButton()->isVisible());

    auto* menu = screen.findChild<QToolButton*>("openDrawer");
    ASSERT_TRUE(menu && menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton);
    auto* drawer = window->findChild<PrimaryDrawer*>();
    ASSERT_TRUE(drawer && drawer->isVisible());
    // Aims near the shade's right edge, at x = 990 for a window 1000 wide, away from the drawer,
    // to close it.
    QTest::mouseClick(window->findChild<QWidget*>("drawerShade"), Qt::LeftButton, {}, QPoint(window->width() - 10, 10));
    // Objects released with deleteLater() may outlast ordinary event handling. Sending these
    // events now removes them before the back arrow is clicked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QStringList told;  // what a dialog says instead of leading on
    // An unexpected dialog would block the click in its own event loop. This timer still fires
    // there, notes the dialog's words and rejects it, so the test fails with a message instead of
    // hanging.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            told << dialog_test::labelTexts(*dialog);
            dialog->reject();
        }
    });
    watch.start(0);
    QTest::mouseClick(screen.findChild<AppBar*>()->backButton(), Qt::LeftButton);
    settle();
    watch.stop();
    EXPECT_TRUE(told.isEmpty()) << told.join("|").toStdString();
    auto* home = qobject_cast<HomePage*>(window->navigator().currentWidget());
    ASSERT_TRUE(home);
    auto* login = qobject_cast<LoginForm*>(home->body());
    ASSERT_TRUE(login);
    // The box would also count zero before the instances were read, so the check means something
    // only after loading has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !login->isLoading(); }, 5000));
    EXPECT_EQ(login->instanceBox()->count(), 0);
    EXPECT_TRUE(login->noInstanceHint()->isVisible());
    EXPECT_TRUE(login->noInstanceHint()->text().contains("\"Application Instance\""));
    test::saveScreenshot(*window, "login_page_without_instances");
}

// No outcome and the literal text "null" both count as nothing to report. The space after
// "complete" is part of the text and stays in front of the line break when an outcome follows.
TEST(ApplicationListCompletionTest, OutcomeGoesOnItsOwnLine)
{
    EXPECT_EQ(ApplicationListScreen::completionText(std::nullopt), "Action is complete ");
    EXPECT_EQ(ApplicationListScreen::completionText(std::string("null")), "Action is complete ");
    EXPECT_EQ(ApplicationListScreen::completionText(std::string("2 files skipped")),
              "Action is complete \n2 files skipped");
}

}  // namespace
}  // namespace plexar
