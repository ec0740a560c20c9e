// The form message bar: shown for real messages only, floating over the lower right of its
// body beside the tab's floating buttons, hidden everywhere at once, and the session's
// messages at hand.
#include "ui/form_screen/form_message_bar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "core/form/form_screen_utils.h"
#include "core/form_model/form_navigator.h"
#include "core/form/save_outcome.h"
#include "core/form/reply_handling.h"
#include "core/session/session.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/dialogs/message_list_dialog.h"
#include "ui/form_lines/floating_buttons.h"

namespace plexar {
namespace {

// Checks a bar from the outside: a test writes a message into the session through the worker, lets
// it travel to the bar, then reads the bar's geometry, text, colour or signals. The bar is not
// handed a message directly, so what these tests prove is the road from the session's messages to
// the widget. The fixture owns the worker and the screens built on it, declared in that order so
// that the screens go first. A change to the session or the bar shows only after settle(), which
// is why checks follow it.
class FormMessageBarTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the worker can still take the clearing, and
    // draining makes sure it has happened before the worker goes.
    ~FormMessageBarTest() override
    {
        worker.post([](Session& session) { session.formMessages().clearText(); });
        worker.drain();
    }

    void write(const std::string& text, Argb color)
    {
        // Captures by copy: the posted function owns its text and does not lean on the caller's
        // string while it waits for its turn.
        worker.post([=](Session& session) { session.formMessages().show(text, color); });
        settle();
    }
    // One round is not enough when handling an event posts new work whose result comes back as
    // another event. Three rounds carry such a chain through; a longer one would need more.
    void settle()
    {
        for (int round = 0; round < 3; ++round) {
            worker.drain();
            QCoreApplication::processEvents();
        }
    }

    CoreWorker worker{test::session()};
    test::TestScreens screens;
};

TEST_F(FormMessageBarTest, ShowsRealMessagesOnlyInTheirWritersColour)
{
    FormMessageBar bar(screens.on(worker), 1200);
    settle();
    // With a null ancestor, isVisibleTo() answers as isVisible() does, so this bar without a
    // parent must really be on screen as a window to count as shown.
    EXPECT_FALSE(bar.isVisibleTo(nullptr));
    // These come before the first real message, so they prove that such a text does not bring up a
    // hidden bar, not that it hides a shown one.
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
    // The distance is the margin of 32 plus the offset: 32 + 0 = 32 and 32 + 40 = 72. The device
    // width of 600 lifts the bar by 24 more, to 56.
    for (const Case c : {Case{1200, 0, 800, 32}, Case{1200, 40, 1200, 72}, Case{600, 0, 600, 56}}) {
        QWidget body;
        body.resize(1000, 700);
        // The bar is a child of the body but lives on the stack, so it must be declared after it:
        // it is then destroyed first and leaves its parent. The other way round, the body would
        // delete an object it does not own.
        FormMessageBar bar(screens.on(worker), c.deviceWidth, c.bottomOffset, &body, c.maxWidth);
        body.show();
        write("Order PO-1001 saved", kSuccessGreen);
        const int width = std::min(c.maxWidth, 1000);
        // QRect::right() is left + width - 1, so the body's width less one means flush with its
        // right edge.
        EXPECT_EQ(bar.geometry().right(), body.width() - 1) << c.deviceWidth;
        EXPECT_EQ(bar.width(), width) << c.deviceWidth;
        // QRect::bottom() is the last row inside the bar, hence the extra 1: in a body 700 high, a
        // bar whose bottom is 667 leaves 700 - 667 - 1 = 32 rows free.
        EXPECT_EQ(body.height() - bar.geometry().bottom() - 1, c.expectedDistance) << c.deviceWidth;
        // The maximum width differs in each case, so no picture overwrites another.
        test::saveScreenshot(body, QStringLiteral("form_message_bar_over_body_%1").arg(c.maxWidth));

        body.resize(700, 500);
        settle();
        // In the narrower body the three widths become 700, 700 and 600: the bar shrinks only
        // where it no longer fits.
        EXPECT_EQ(bar.width(), std::min(width, 700)) << c.deviceWidth;
        EXPECT_EQ(body.height() - bar.geometry().bottom() - 1, c.expectedDistance) << c.deviceWidth;
    }
}

// The bar and the buttons that switch the tab's views share the lower right: the bar
// ends where their column begins, so that neither hides the other.
TEST_F(FormMessageBarTest, EndsBesideTheColumnOfTheTabsFloatingButtons)
{
    QWidget body;
    auto* layout = new QVBoxLayout(&body);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QWidget;
    new QVBoxLayout(view);
    layout->addWidget(view);
    auto* buttons = new FloatingButtons(view);
    buttons->setButtons({{QStringLiteral("viewDataInSimpleStepsFormat"), QStringLiteral("View simple step form"),
                          QStringLiteral("format_list_numbered"), QStringLiteral("Steps")}});
    FormMessageBar bar(screens.on(worker), 1200, 0, &body, 800);
    body.resize(1000, 700);
    body.show();
    write("Order PO-1001 saved", kSuccessGreen);
    // The buttons' own geometry is relative to their parent; mapped to the body, it shares the
    // coordinates of the bar's geometry and the two can be compared.
    const QRect column(buttons->mapTo(&body, QPoint(0, 0)), buttons->size());
    EXPECT_FALSE(bar.geometry().intersects(column));
    // Not overlapping would also hold for a bar above or below the column; this pins it to the
    // left.
    EXPECT_LT(bar.geometry().right(), column.left());
    // Still the full maximum: the bar makes room by moving left, not by shrinking.
    EXPECT_EQ(bar.width(), 800);
    test::saveScreenshot(body, QStringLiteral("form_message_bar_beside_floating_buttons"));
}

// A refused save shows why first, on the one line of the bar: the service's own sentence
// (for a record changed since it was opened, how to see the new version), then the status;
// a message longer than the bar ends in "…" there, and the whole of it is the bar's
// tooltip and is listed by "View all messages".
TEST_F(FormMessageBarTest, ARefusedSaveShowsWhyFirstOnOneLineAndTheWholeMessageStaysAtHand)
{
    struct Case {
        const char* name;
        int status;
        std::string reply;
        QString leads;  // what the bar's line begins with
    };
    const std::string longWords(400, 'w');
    // The replies differ in shape: a message with language and value, a plain message with a code,
    // and one without a code whose 400 letters offer no place to break.
    const Case cases[] = {
        {"refused_save", 400,
         R"json({"error":{"code":"SY/530","message":{"lang":"en","value":"Value 'ABCDEFGHIJKL' is not a valid String(10)"}}})json",
         QStringLiteral("Value 'ABCDEFGHIJKL' is not a valid String(10) (Bad Request) \u00B7 ")},
        {"changed_since_opened", 412,
         R"json({"error":{"code":"Request_EntityChanged","message":"Another user has already changed the record."}})json",
         QStringLiteral("Someone else changed it since it was opened: reopen it")},
        {"long_refusal", 400, R"({"error":{"message":")" + longWords + R"("}})",
         QString::fromStdString(longWords.substr(0, 20))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget body;
        body.resize(1000, 700);
        FormMessageBar bar(screens.on(worker), 1200, 0, &body, 600);
        body.show();
        const FormHeader refused;
        // The text goes in with "Action Message : " in front, yet the line on the bar must begin
        // with the reason itself. The closing sentence checked below is not written here either:
        // it comes out of these calls.
        const FormOutcome outcome = toldOutcome(SaveOutcome::ofRecord(
            SaveEnd::refused,
            "Action Message : " + refusalReason(refused, readReplyMap(c.reply), c.status, c.reply, true)));
        write(outcome.text, outcome.color);
        test::saveScreenshot(body, QStringLiteral("form_message_bar_%1").arg(QString::fromUtf8(c.name)));

        EXPECT_TRUE(bar.shownLine().startsWith(c.leads)) << bar.shownLine().toStdString();
        EXPECT_FALSE(bar.shownLine().contains(QLatin1Char('\n')));
        EXPECT_TRUE(bar.shownLine().endsWith(QStringLiteral("\u2026"))) << "longer than the bar";
        const auto* line = bar.findChild<QLabel*>("messageLine");
        ASSERT_TRUE(line);
        // Measured in the label's own font: the line was shortened to fit, not just clipped by the
        // label's edge.
        EXPECT_LE(line->fontMetrics().horizontalAdvance(bar.shownLine()), line->contentsRect().width());
        EXPECT_EQ(bar.message(), QString::fromStdString(outcome.text));
        EXPECT_EQ(line->toolTip(), bar.message().replace(QLatin1Char('\n'), QStringLiteral(" \u00B7 ")));
        EXPECT_TRUE(bar.message().endsWith("Error in completing the last action."));
        EXPECT_EQ(bar.color().rgba(), kFailureDeepOrange);
        // The spy must be there before the click, or it would miss the signal.
        QSignalSpy listed(&bar, &FormMessageBar::allMessagesShown);
        bar.viewAllButton()->click();
        settle();
        ASSERT_EQ(listed.count(), 1);
        // Only the last entry is compared, because the messages of the earlier cases may be listed
        // before it.
        EXPECT_EQ(listed.first().first().toStringList().last(), bar.message());
        // The click leaves a list open; it is closed so that it does not stay up into the next
        // case. A dialog is a window even with a parent, so it is found among the top-level
        // widgets.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && qobject_cast<MessageListDialog*>(top))
                top->close();
    }
    // The long refusal is cut on the bar's line, not in the session's messages.
    std::string last;
    // Writes into a local by reference, so the drain below has to finish before the local is read.
    // The newest message is that of the last case, the long refusal.
    worker.post([&last](Session& session) { last = session.formMessages().sessionFormMessages().back(); });
    worker.drain();
    // Asks for 290 of the 400 letters, so a longer text may still be shortened past that point.
    EXPECT_NE(last.find(longWords.substr(0, 290)), std::string::npos) << last;
}

TEST_F(FormMessageBarTest, HideMessagesHidesEveryBarUntilTheNextMessage)
{
    FormMessageBar first(screens.on(worker), 1200);
    FormMessageBar second(screens.on(worker), 500);
    write("Refused by the server", kFailureDeepOrange);
    // Without this, the second bar being hidden later would prove nothing.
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
    FormMessageBar bar(screens.on(worker), 1200);
    write("first", kSuccessGreen);
    write("second", kFailureDeepOrange);
    QSignalSpy shown(&bar, &FormMessageBar::allMessagesShown);
    bar.viewAllButton()->click();
    settle();
    ASSERT_EQ(shown.count(), 1);
    // Compares the whole list, oldest first, so the session must hold no message from elsewhere
    // when the test starts.
    EXPECT_EQ(shown.first().first().toStringList(), (QStringList{"first", "second"}));
}

// Draws the screen as the user sees it: its free area, the window, the messages over it.
void saveScreenPicture(const QScreen& screen, QWidget& window, QWidget& over, const QString& name)
{
    QImage picture(screen.geometry().size(), QImage::Format_ARGB32);
    picture.fill(QColor(0x30, 0x30, 0x30));
    QPainter painter(&picture);
    // Window positions are global, the picture starts at 0,0: on a screen whose left edge is at
    // 1280, a window at 1320 is drawn at 40.
    const QPoint origin = screen.geometry().topLeft();
    painter.drawPixmap(window.geometry().topLeft() - origin, window.grab());
    painter.drawPixmap(over.geometry().topLeft() - origin, over.grab());
    painter.end();
    picture.save(QStringLiteral(PLEXAR_TEST_OUTPUT_DIR "/") + name + QStringLiteral(".png"));
}

// "View all messages" after a long session, on a laptop's 1280 x 800 screen and on an
// 800 x 800 one: the window lies inside the screen's free area, its Ok too; the list
// scrolls and opens on the newest message; every message stands apart in its own box.
TEST_F(FormMessageBarTest, AllMessagesFitTheScreenAndOpenOnTheNewest)
{
    // Counts calls, not lines: 12 rounds of 3 and 2 more make 38, and a message of several lines
    // must still be one entry.
    int written = 0;
    for (int round = 0; round < 12; ++round) {
        write("Update action is completed for PO-" + std::to_string(4500 + round), kSuccessGreen);
        write("Action Message : Value 'ABCDEFGHIJKL' is not a valid String(10) (Bad Request)\n"
              "Error in completing the last action.", kFailureDeepOrange);
        write("Record " + std::to_string(round) + " reopened\nwith its lines\nand its totals", kSuccessGreen);
        written += 3;
    }
    // A long run without a space, which cannot be wrapped between words.
    write("https://erp.example.com/api/v2/" + std::string(240, 'x'), kFailureDeepOrange);
    write("The newest message", kSuccessGreen);
    written += 2;
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the tests' screens (support/qt_test_main.cpp)";
    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        const QRect area = screen->availableGeometry();
        QWidget window;
        window.setScreen(screen);
        // Leaves 40 at each side and 30 above and below: a free area of 1280 x 800 gives a window
        // of 1200 x 740.
        window.setGeometry(QRect(area.topLeft() + QPoint(40, 30), QSize(area.width() - 80, area.height() - 60)));
        FormMessageBar bar(screens.on(worker), 1200, 0, &window, 600);
        window.show();
        settle();
        QTest::mouseClick(bar.viewAllButton(), Qt::LeftButton);
        settle();
        // Becomes null by itself if the dialog is deleted, so the last check can accept a list
        // that is hidden as well as one that is gone.
        const QPointer<MessageListDialog> shown = window.findChild<MessageListDialog*>();
        ASSERT_TRUE(shown && shown->isVisible());
        EXPECT_EQ(shown->screen(), screen);
        // The frame geometry counts the title bar and borders too, where the window has them.
        EXPECT_TRUE(area.contains(shown->frameGeometry())) << shown->frameGeometry().height();
        const QRect ok(shown->okButton()->mapToGlobal(QPoint(0, 0)), shown->okButton()->size());
        EXPECT_TRUE(area.contains(ok));
        const QScrollBar* scroll = shown->list()->verticalScrollBar();
        // A maximum of 0 would mean that everything fits, and the newest message being in view
        // would then say nothing about where the list opens.
        EXPECT_GT(scroll->maximum(), 0) << "the list scrolls";
        const QList<QRectF> entries = shown->entryRects();
        ASSERT_EQ(entries.size(), written);
        EXPECT_TRUE(QRectF(shown->list()->viewport()->rect()).contains(entries.back())) << "the newest is in view";
        // Starts at the second entry and compares each with the one before: more than 4 pixels
        // must lie between them.
        for (qsizetype entry = 1; entry < entries.size(); ++entry)
            EXPECT_GT(entries[entry].top(), entries[entry - 1].bottom() + 4) << entry;
        saveScreenPicture(*screen, window, *shown, QStringLiteral("all_messages_on_%1x%2").arg(area.width()).arg(area.height()));
        QTest::mouseClick(shown->okButton(), Qt::LeftButton);
        settle();
        EXPECT_TRUE(!shown || !shown->isVisible()) << "OK closes the list (and it goes)";
    }
}

}  // namespace
}  // namespace plexar
