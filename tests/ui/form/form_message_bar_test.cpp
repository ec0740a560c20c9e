// The form message bar: shown for real messages only, floating over the lower right of its
// body, hidden everywhere at once, and the session's messages at hand.
#include "ui/form/form_message_bar.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/form/form_screen_utils.h"
#include "core/form_model/form_navigator.h"
#include "core/form_model/form_screen_rules.h"
#include "core/posting/reply_handling.h"
#include "core/session/session.h"
#include "support/screenshot.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"

namespace plexar {
namespace {

class FormMessageBarTest : public ::testing::Test {
protected:
    ~FormMessageBarTest() override
    {
        // The message is kept in the session, not in a bar, so it is emptied here to keep it out
        // of a later test. The drain makes sure that has happened before the worker is destroyed.
        worker.post([](Session& session) { FormScreenUtils::formMessage(session).set(""); });
        worker.drain();
    }

    void write(const std::string& text, Argb color)
    {
        // Captures by value, because the job runs later on the worker, when the caller's text may
        // be gone.
        worker.post([=](Session& session) { FormScreenUtils::updateFormMessage(session, text, color); });
        settle();
    }
    void settle()
    {
        // Work on the worker can post to the screen and the screen can post back, so one round may
        // leave a message halfway; three rounds let such a chain finish.
        for (int round = 0; round < 3; ++round) {
            worker.drain();
            QCoreApplication::processEvents();
        }
    }

    CoreWorker worker{test::session()};
};

TEST_F(FormMessageBarTest, ShowsRealMessagesOnlyInTheirWritersColour)
{
    FormMessageBar bar(worker, 1200);
    settle();
    // With a null ancestor, isVisibleTo() gives the same answer as isVisible(). This bar has no
    // parent and the test does not show it, so it becomes visible by its own doing or not at all.
    EXPECT_FALSE(bar.isVisibleTo(nullptr));
    for (const char* hidden : {"NULL", "null", ""}) {
        write(hidden, kSuccessGreen);
        EXPECT_FALSE(bar.isVisibleTo(nullptr)) << hidden;
    }
    write("Order PO-1001 saved", kSuccessGreen);
    EXPECT_TRUE(bar.isVisibleTo(nullptr));
    EXPECT_EQ(bar.message(), "Order PO-1001 saved");
    EXPECT_EQ(bar.color().rgba(), kSuccessGreen);
}

TEST_F(FormMessageBarTest, FloatsAtTheLowerRightOfItsBodyAndFollowsItsSize)
{
    struct Case {
        double deviceWidth;
        int bottomOffset;
        int maxWidth;
        int expectedDistance;  // above the bottom, with the bar's margin of 32
    };
    // The distance is the margin of 32 plus the bottom offset, 32 + 40 = 72 in the second case;
    // the 600 wide device gets 24 more, 56. In a body 1000 wide the bars are 800, 1000 and 600
    // wide, and after shrinking it to 700 they are 700, 700 and 600.
    for (const Case c : {Case{1200, 0, 800, 32}, Case{1200, 40, 1200, 72}, Case{600, 0, 600, 56}}) {
        QWidget body;
        body.resize(1000, 700);
        FormMessageBar bar(worker, c.deviceWidth, c.bottomOffset, &body, c.maxWidth);
        body.show();
        write("Order PO-1001 saved", kSuccessGreen);
        const int width = std::min(c.maxWidth, 1000);
        // QRect's right() and bottom() name the last pixel inside the rectangle, hence the 1 taken
        // off here and in the distance from the bottom.
        EXPECT_EQ(bar.geometry().right(), body.width() - 1) << c.deviceWidth;
        EXPECT_EQ(bar.width(), width) << c.deviceWidth;
        EXPECT_EQ(body.height() - bar.geometry().bottom() - 1, c.expectedDistance) << c.deviceWidth;
        test::saveScreenshot(body, QStringLiteral("form_message_bar_over_body_%1").arg(c.maxWidth));

        body.resize(700, 500);
        settle();
        EXPECT_EQ(bar.width(), std::min(width, 700)) << c.deviceWidth;
        EXPECT_EQ(body.height() - bar.geometry().bottom() - 1, c.expectedDistance) << c.deviceWidth;
    }
}

// A refused save shows what the user needs in the lines the bar shows without scrolling:
// the service's own sentence, and for a record changed since it was opened how to see
// the new version.
TEST_F(FormMessageBarTest, ARefusedSaveShowsWhyInTheLinesOfTheBar)
{
    struct Case {
        const char* name;
        int status;
        std::string reply;
        QString shown;
    };
    // The two replies differ in shape: the first has its message as an object with a value, the
    // second as plain text. The words expected for 412 do not occur in its reply, so they must be
    // added on the way to the bar.
    const Case cases[] = {
        {"refused_save", 400,
         R"json({"error":{"code":"SY/530","message":{"lang":"en","value":"Value 'ABCDEFGHIJKL' is not a valid String(10)"}}})json",
         QStringLiteral("is not a valid String(10)")},
        {"changed_since_opened", 412,
         R"json({"error":{"code":"Request_EntityChanged","message":"Another user has already changed the record."}})json",
         QStringLiteral("reopen it to see the new version")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget body;
        body.resize(1000, 700);
        FormMessageBar bar(worker, 1200, 0, &body, 600);
        body.show();
        FormHeader refused;
        refused.status = FormHeaderStatus::updateFailed;
        // Text and colour are made by the same functions that judge a refused save, so the test
        // covers the wording the user gets and not a literal of its own.
        refused.statusMessage = "Action Message : " + refusalReason(readReplyMap(c.reply), c.status, c.reply, true);
        const FormOutcome outcome = FormScreenRules::updatedOutcome(&refused);
        write(outcome.text, outcome.color);
        test::saveScreenshot(body, QStringLiteral("form_message_bar_%1").arg(QString::fromUtf8(c.name)));

        const auto* text = bar.findChild<QPlainTextEdit*>();
        ASSERT_TRUE(text);
        // indexOf() gives -1 when the words are absent; the assertion then stops before a cursor
        // is placed from it.
        const int at = text->toPlainText().indexOf(c.shown);
        ASSERT_GE(at, 0) << text->toPlainText().toStdString();
        QTextCursor words(text->document());
        // Puts the cursor behind the last expected character. cursorRect() is relative to the
        // viewport, so a bottom edge within its height means the line where the words end is on
        // view.
        words.setPosition(at + int(c.shown.size()));
        EXPECT_LE(text->cursorRect(words).bottom(), text->viewport()->height()) << "shown without scrolling";
        EXPECT_EQ(bar.color().rgba(), kFailureDeepOrange);
    }
}

TEST_F(FormMessageBarTest, HideMessagesHidesEveryBarUntilTheNextMessage)
{
    FormMessageBar first(worker, 1200);
    // Has its own device width and is not clicked itself, so its hiding shows that the button acts
    // on the shared message and not just on its own bar.
    FormMessageBar second(worker, 500);
    write("Refused by the server", kFailureDeepOrange);
    ASSERT_TRUE(second.isVisibleTo(nullptr));

    first.hideButton()->click();
    settle();
    EXPECT_FALSE(first.isVisibleTo(nullptr));
    EXPECT_FALSE(second.isVisibleTo(nullptr));

    write("Saved", kSuccessGreen);
    EXPECT_TRUE(second.isVisibleTo(nullptr));
    EXPECT_EQ(second.color().rgba(), kSuccessGreen);
}

TEST_F(FormMessageBarTest, ViewAllMessagesListsTheMessagesOfThisSession)
{
    FormMessageBar bar(worker, 1200);
    write("first", kSuccessGreen);
    write("second", kFailureDeepOrange);
    // Has to exist before the click, as a spy records only what is emitted after its creation.
    QSignalSpy shown(&bar, &FormMessageBar::allMessagesShown);
    bar.viewAllButton()->click();
    settle();
    ASSERT_EQ(shown.count(), 1);
    // The first argument of the first emission: the texts in the order they were written, without
    // their colours.
    EXPECT_EQ(shown.first().first().toStringList(), (QStringList{"first", "second"}));
}

}  // namespace
}  // namespace plexar
