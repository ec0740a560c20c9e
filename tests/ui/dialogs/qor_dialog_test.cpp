/*
 * Drives the program's modal dialogs and checks what they show and return. A modal call blocks
 * until its dialog closes, so a callback is registered with whenDialogOpens() before the call and
 * runs inside the dialog's own event loop. It copies what the test needs into local variables and
 * has to close the dialog, or the call would not return; the copies are compared afterwards.
 */
#include "ui/dialogs/qor_dialog.h"

#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "core/session/session.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/dialogs/progress_pop_up.h"
#include "ui/field_widgets/rest_dialog.h"

namespace plexar {
namespace {

using dialog_test::buttonLabelled;
using dialog_test::labelTexts;
using dialog_test::whenDialogOpens;

struct ConfirmCase {
    const char* name;
    // Must close the dialog it is given, since confirmAction() is blocked until then.
    std::function<void(QDialog&)> answer;
    UserAction expected;
};

class ConfirmActionAnswers : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(ConfirmActionAnswers, OnlyTheYesButtonSaysYes)
{
    whenDialogOpens(GetParam().answer);
    EXPECT_EQ(QorDialog::confirmAction(nullptr, "Confirm Action", "Do you really want to delete the record"),
              GetParam().expected);
}

// Covers four ways out of the question. Escape and closing the window count as No, so dismissing
// the dialog is not taken as consent.
INSTANTIATE_TEST_SUITE_P(
    Closes, ConfirmActionAnswers,
    ::testing::Values(
        ConfirmCase{"yes", [](QDialog& d) { buttonLabelled(d, "Yes")->click(); }, UserAction::Yes},
        ConfirmCase{"no", [](QDialog& d) { buttonLabelled(d, "No")->click(); }, UserAction::No},
        ConfirmCase{"escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, UserAction::No},
        ConfirmCase{"closed", [](QDialog& d) { d.close(); }, UserAction::No}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfirmAction, ShowsTheCallersLabelsInOrder)
{
    QStringList buttons;
    whenDialogOpens([&](QDialog& d) {
        for (auto* button : d.findChildren<QPushButton*>())
            buttons << button->text();
        EXPECT_TRUE(labelTexts(d).contains("Fill in the required fields"));
        test::saveScreenshot(d, QStringLiteral("confirm_dialog"));
        buttonLabelled(d, "Save")->click();
    });
    // The answer goes with the button's role and not its text: the first button is called Save
    // here and still gives Yes.
    EXPECT_EQ(QorDialog::confirmAction(nullptr, "Missing Required Fields", "Fill in the required fields", "Save",
                                       "Cancel"),
              UserAction::Yes);
    EXPECT_EQ(buttons, (QStringList{"Save", "Cancel"}));
}

TEST(ShowDialogMessage, ChildTakesThePlaceOfTheMessageAndOkAnswersNo)
{
    auto* child = new QLabel("child content");
    QStringList shown;
    QString title;
    whenDialogOpens([&](QDialog& d) {
        shown = labelTexts(d);
        title = d.windowTitle();
        buttonLabelled(d, "Ok")->click();
    });
    EXPECT_EQ(QorDialog::showDialogMessage(nullptr, "the message", child), UserAction::No);
    EXPECT_TRUE(shown.contains("child content"));
    EXPECT_FALSE(shown.contains("the message"));
    // The call passes no title, so this is the default one.
    EXPECT_EQ(title, "Action Message");
}

TEST(ShowListMessage, EmptyMapShowsTheFrameOnly)
{
    QStringList shown;
    whenDialogOpens([&](QDialog& d) {
        shown = labelTexts(d);
        buttonLabelled(d, "Close")->click();
    });
    QorDialog::showListMessage(nullptr, Json::object(), colorSchemeNamed(kDefaultColorSchemeName));
    // The whole list is compared, so a stray label for an entry that does not exist would fail the
    // test.
    EXPECT_EQ(shown, (QStringList{"Action Message", "Message received from the server"}));
}

TEST(ShowListMessage, ShowsOneKeyAndValuePerEntryInMapOrder)
{
    QStringList shown;
    whenDialogOpens([&](QDialog& d) {
        test::saveScreenshot(d, QStringLiteral("list_message_dialog"));
        // Reading only below `entries` leaves out the frame's own two labels, which the empty-map
        // test pins down.
        shown = labelTexts(*d.findChild<QWidget*>("entries"));
        d.close();
    });
    QorDialog::showListMessage(nullptr, Json::parse(R"({"status": "ERROR", "count": 3})"),
                               colorSchemeNamed(kDefaultColorSchemeName));
    // Keys and values alternate, and the number 3 appears as text. "status" before "count" is the
    // order of the map; sorting by name would swap them.
    EXPECT_EQ(shown, (QStringList{"status", "ERROR", "count", "3"}));
}

TEST(ShowRestMessage, ClosedWithoutAChoiceGivesTheNoActionText)
{
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    whenDialogOpens([](QDialog& d) { d.close(); });
    const Json picked = showRestMessage(screens.on(worker), std::nullopt, nullptr, MenuFormField("code"), std::nullopt,
                                        "items", {}, "Pick");
    // Closing without a choice gives a text value, not a null, so callers have to compare against
    // this string.
    EXPECT_EQ(picked, Json("NoUserActionIsSelected"));
}

TEST(ProgressPopUp, FallsBackToTheDefaultMessage)
{
    const QString fallback = "Checking history and refreshing records.";
    // A missing text, a null QString and the literal word NULL all lead to the default message.
    EXPECT_EQ(progressMessageText(std::nullopt), fallback);
    EXPECT_EQ(progressMessageText(QString()), fallback);
    EXPECT_EQ(progressMessageText(QString("NULL")), fallback);
    EXPECT_EQ(progressMessageText(QString("Delete in progress")), "Delete in progress");

    // Returns while the pop-up is still open, unlike the blocking dialogs, so no callback is
    // needed and the test closes it itself.
    QDialog* popUp = QorDialog::showProgressPopUp(nullptr);
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_TRUE(labelTexts(*popUp).contains(fallback));
    popUp->close();
}

TEST(ShowSearchScreen, TakesMostOfTheProgramsWindowAlsoOverAnotherDialog)
{
    QWidget window;
    window.resize(1200, 800);
    QSize shown;
    QSize shownOverIt;
    whenDialogOpens([&](QDialog& d) {
        shown = d.size();
        // Registered while `d` is the active modal dialog. Its zero timer can fire only once an
        // event loop runs again, which is inside the second dialog, so `over` is the new dialog
        // and not `d`.
        whenDialogOpens([&](QDialog& over) {
            shownOverIt = over.size();
            over.reject();
        });
        QorDialog::showSearchScreen(&d, new QWidget);
        d.reject();
    });
    QorDialog::showSearchScreen(&window, new QWidget);
    // 90% of the window: 1200 x 0.9 = 1080 and 800 x 0.9 = 720. The second dialog has `d` as its
    // parent, and 90% of that would be 972 x 648, so the equal size shows that the program's
    // window is what gets measured.
    EXPECT_EQ(shown, QSize(1080, 720));
    EXPECT_EQ(shownOverIt, QSize(1080, 720));
}

TEST(LineFormTitle, FallsBackToTheEntityPath)
{
    FormHeader header;
    header.entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityPath = "lines"}));
    // Without a title the entity path stands in for it; a given title wins.
    EXPECT_EQ(QorDialog::lineFormTitle(std::nullopt, header), "lines");
    EXPECT_EQ(QorDialog::lineFormTitle(QString("Order lines"), header), "Order lines");
}

}  // namespace
}  // namespace plexar
