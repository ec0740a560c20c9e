/*
 * Drives the screen of administrative actions through its buttons, confirmation dialogs, message
 * sheet and snack bar. Each test pushes a screen onto a navigator, schedules the answer to the
 * coming confirmation, clicks an entry and settles, so that the job on the worker and its result
 * on the UI thread are both done before anything is checked. The exception is the running job,
 * which a launcher holds inside start() while the screen is inspected. Screens, jobs and checks
 * share the fixture's one worker and navigator.
 */
#include "ui/admin_screens/app_actions_screen.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <future>

#include "core/admin/admin_jobs_fixture.h"
#include "core/admin/field_attribute_actions.h"
#include "core/session/session.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/common/message_sheet.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/snack_bar.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/field_widgets/button_form_field.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/field_widgets/text_field_with_scanner.h"

namespace plexar {
namespace {

// A local server that starts only when the test lets it, so a running job can be seen.
class HeldLauncher final : public LocalServerLauncher {
public:
    // Two promises form a handshake: `started` tells the test that the job is inside the launcher,
    // and `release` lets it go on. A promise can be set only once, so one launcher serves a single
    // start(); a second would throw from set_value.
    Result<> start() override
    {
        started.set_value();
        release.get_future().wait();
        return {};
    }
    std::promise<void> started;
    std::promise<void> release;
};

class AppActionsScreenTest : public test::AdminJobsTest {
protected:
    void SetUp() override
    {
        navigator.resize(900, 1100);
        navigator.show();
    }
    void TearDown() override
    {
        // The screens were built on the worker, so they are closed before it is destroyed.
        test::closeScreensOf(navigator);
        worker.reset();
    }

    // Pushes a screen whose services are made once, at the push, and copied out whenever the
    // screen asks for them. The application list is fixed to one entry, Orders, which is where the
    // catalogue's "Create REST APIs For Orders" comes from.
    AppActionsScreen& open(std::optional<std::string> actionName = {})
    {
        auto* screen = navigator.push([&] {
            const auto services = [services = jobServices(db)](Session&) { return services; };
            return new AppActionsScreen(screens.on(*worker), services, actionName, [] {
                QorvaneApplication orders;
                orders.name = "Orders";
                orders.code = "ORD";
                orders.dbType = "oracle";
                return std::optional(std::vector{orders});
            });
        });
        settle();
        return *qobject_cast<AppActionsScreen*>(screen);
    }
    AppActionsScreen& top() { return *qobject_cast<AppActionsScreen*>(navigator.top()); }
    void settle()
    {
        // A result handled in processEvents can queue further work on the worker, so one round is
        // not enough for a chain such as load, then run, then report.
        for (int i = 0; i < 3; ++i) {
            worker->drain();
            QCoreApplication::processEvents();
        }
    }
    // Gives null when the entry is missing or its control is not a ButtonFormField; a missing
    // entry also fails the test and names the label.
    static QPushButton* button(AppActionsScreen& screen, const QString& label)
    {
        GenericFormField* field = screen.entry(label);
        EXPECT_TRUE(field) << label.toStdString();
        auto* control = field ? qobject_cast<ButtonFormField*>(field->fieldControl()) : nullptr;
        return control ? control->button() : nullptr;
    }
    // Call this before the click that opens the dialog. The choice is captured by value because
    // the handler runs after this function has returned.
    static void answer(const QString& choice)
    {
        dialog_test::whenDialogOpens([choice](QDialog& dialog) { dialog_test::buttonLabelled(dialog, choice)->click(); });
    }
    // Searches from the window, since a sheet need not be a child of the screen. An empty text
    // means that no sheet was found, which the tests use to check that nothing was reported.
    QString sheetText() const
    {
        const auto sheets = navigator.window()->findChildren<MessageSheet*>();
        return sheets.empty() ? QString() : sheets.back()->text();
    }

    std::unique_ptr<CoreWorker> worker = std::make_unique<CoreWorker>(test::session());
    test::TestScreens screens;
    ScreenNavigator navigator;
};

TEST_F(AppActionsScreenTest, TheCatalogueShowsEveryEntryAndDisabledOnesRunNothing)
{
    AppActionsScreen& screen = open();
    ASSERT_EQ(screen.stateKind(), AppActionsStateKind::AppActionsLoaded);
    EXPECT_TRUE(button(screen, "Create REST APIs For Orders")->isEnabled());
    for (const char* disabled : {"Reset Config", "Export Database", "Export Config To Server", "Create Ebs Menus"})
        EXPECT_FALSE(button(screen, disabled)->isEnabled()) << disabled;
    test::saveScreenshot(navigator, "app_actions_catalogue");

    QTest::mouseClick(button(screen, "Reset Config"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_EQ(sheetText(), QString());
    EXPECT_EQ(screen.stateKind(), AppActionsStateKind::AppActionsLoaded);
}

TEST_F(AppActionsScreenTest, ARunningJobHoldsUpItsSheetAndEntriesUntilItsOutcome)
{
    auto held = std::make_shared<HeldLauncher>();
    launcher = nullptr;
    // Pushed by hand rather than with open(), because the held launcher has to be in the services
    // before the screen receives them.
    AppActionsScreen& screen = *qobject_cast<AppActionsScreen*>(navigator.push([&] {
        AdminJobServices services = jobServices(db);
        services.localServer = held;
        return new AppActionsScreen(screens.on(*worker), [services](Session&) { return services; });
    }));
    settle();

    answer("Yes");
    button(screen, "Start Local Server")->click();
    // Blocks until the worker has entered start(); from here until the release the job is certain
    // to be running.
    held->started.get_future().wait();
    // Events only, not settle(): that would drain a worker whose job is still waiting for the
    // release below.
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.stateKind(), AppActionsStateKind::AppActionsUpdating);
    EXPECT_EQ(sheetText(), QString("Start Local Server") + AppActionsScreen::kProgressTail);
    EXPECT_FALSE(navigator.window()->findChildren<MessageSheet*>().back()->closeButton());
    EXPECT_FALSE(screen.saveButton()->isVisible());
    EXPECT_TRUE(screen.progressMark()->isVisible());
    EXPECT_FALSE(button(screen, "Export Config Locally")->isEnabled());
    test::saveScreenshot(navigator, "app_actions_job_running");

    held->release.set_value();
    settle();
    EXPECT_EQ(sheetText(), "Action is successfully completed. \nThe local server is started");
    EXPECT_TRUE(button(screen, "Export Config Locally")->isEnabled());
    // The end of a job gives each entry its own state back instead of enabling them all: this one
    // was disabled before the job as well.
    EXPECT_FALSE(button(screen, "Reset Config")->isEnabled());
    EXPECT_TRUE(screen.saveButton()->isVisible());
}

TEST_F(AppActionsScreenTest, FailuresAndCancelledConfirmationsSaySo)
{
    AppActionsScreen& screen = open();
    // Declining leaves no sheet behind, only a snack bar naming the action; the second half
    // accepts the same action and gets its failure in a sheet.
    answer("No");
    button(screen, "Import Config From Server")->click();
    settle();
    EXPECT_EQ(sheetText(), QString());
    EXPECT_EQ(navigator.findChildren<SnackBar*>().back()->text(), "Import Config From Server action is cancelled");

    answer("Yes");
    button(screen, "Import Config From Server")->click();
    settle();
    EXPECT_EQ(sheetText(), "Error in completing last action : Error in getting form data : no source was given: "
                           "set \"Config Import URL\" in the settings");
    test::saveScreenshot(navigator, "app_actions_failed");
}

TEST_F(AppActionsScreenTest, AFieldAttributeFormRemembersWhatWasTyped)
{
    AppActionsScreen& catalogue = open();
    button(catalogue, "Make Hidden")->click();
    settle();
    AppActionsScreen& form = top();
    // The catalogue and the form are the same class, so comparing addresses is what shows that a
    // second screen was pushed.
    ASSERT_NE(&form, &catalogue);
    for (const char* label : {"Application Code", "Path Url", "Field Name", "Select Criteria Type"})
        EXPECT_TRUE(form.entry(label)) << label;
    auto* fieldName = qobject_cast<TextFieldWithScanner*>(form.entry("Field Name")->fieldControl());
    ASSERT_TRUE(fieldName);
    fieldName->editor()->setFocus();
    QTest::keyClicks(fieldName->editor(), "SUPPLIER_ID");
    settle();
    test::saveScreenshot(navigator, "app_actions_make_hidden");

    answer("Yes");
    // The same label does two things: in the catalogue it opened the form, here it runs the job
    // after the confirmation.
    button(form, "Make Hidden")->click();
    settle();
    EXPECT_EQ(sheetText(), "Action is successfully completed. \nMakeHidden is successfully complete");

    // Popping drops the form but leaves the catalogue below it, so `catalogue` can still be used.
    // The next click pushes a new form, and the text found there must therefore have been kept
    // outside the popped screen.
    navigator.pop();
    settle();
    button(catalogue, "Make Hidden")->click();
    settle();
    auto* again = qobject_cast<TextFieldWithScanner*>(top().entry("Field Name")->fieldControl());
    EXPECT_EQ(again->text(), "SUPPLIER_ID");
}

}  // namespace
}  // namespace plexar
