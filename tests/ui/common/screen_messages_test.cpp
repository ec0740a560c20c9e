/*
 * Drives the snack bar, the bottom sheets and the progress widgets against a small window that is
 * really shown. Each test calls the free function that makes the widget, then reads back colour,
 * geometry and child parts. The messages are held in QPointers, which turn null when the widget is
 * destroyed, so a null pointer is the proof that a message closed or was replaced. Closing needs
 * the event loop, which the tests run with qWaitFor.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "support/screenshot.h"
#include "ui/common/argb_color.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/message_sheet.h"
#include "ui/common/progress_indicators.h"
#include "ui/common/progress_ring.h"
#include "ui/common/shared_screen_parts.h"
#include "ui/common/snack_bar.h"

namespace plexar {
namespace {

// The order of the two members matters: they are destroyed in reverse, so the window and the
// messages in it go before the parts whose styles they were made with.
class ScreenMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(480, 360);
        auto* body = new QLabel(QStringLiteral("Screen body"), &window);
        body->setGeometry(16, 16, 300, 24);
        window.show();
    }

    SharedScreenParts parts;  // the start values of the settings name DarkBlue
    QWidget window;
};

TEST_F(ScreenMessagesTest, SnackBarShowsOnItsColourForThreeSecondsAndReplacesTheLastOne)
{
    QPointer<SnackBar> first = customSnackBar(parts.textStyles(), &window, QStringLiteral("first"), Qt::red);
    QPointer<SnackBar> second =
        customSnackBar(parts.textStyles(), &window, QStringLiteral("Saved"), toQColor(0xFF4CAF50));
    // No event has been processed since the second call, so the first bar must already be
    // destroyed when that call returns; a deletion left to the event loop would fail here.
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(second->color(), toQColor(0xFF4CAF50));
    // Both values are in the window's coordinates, and QRect::bottom() is top + height - 1, so a
    // window 360 high gives 359.
    EXPECT_EQ(second->geometry().bottom(), window.rect().bottom());
    EXPECT_EQ(second->width(), window.width());
    EXPECT_TRUE(test::saveScreenshot(window, QStringLiteral("snack_bar")));

    EXPECT_EQ(second->durationMs(), 3000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(second.isNull()) << "it stays while its time runs";
    second->setDurationMs(0);  // its time is up
    // qWaitFor runs the event loop until the bar is gone, or gives up after its default five
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.isNull(); }));
}

TEST_F(ScreenMessagesTest, BottomSheetDefaultsToTheHeaderColourAtEightyPercentAndCloses)
{
    QPointer<MessageSheet> sheet = showBottomSheet(parts.look(), &window, QStringLiteral("Posting the receipt"),
                                                   {.color = std::nullopt, .hideCloseButton = false, .showLoading = true});
    // The alpha 0xCC is 204, and 204 / 255 = 0.8, the eighty percent. fromRgba keeps that alpha,
    // where the QColor constructor taking a QRgb would make the colour opaque.
    EXPECT_EQ(sheet->color(), QColor::fromRgba(0xCC03356C));
    EXPECT_EQ(sheet->height(), MessageSheet::kHeight);
    EXPECT_EQ(sheet->geometry().bottom(), window.rect().bottom());
    ASSERT_NE(sheet->progressRing(), nullptr);
    EXPECT_EQ(qobject_cast<ProgressRing*>(sheet->progressRing())->strokeWidth(), 15);
    ASSERT_NE(sheet->closeButton(), nullptr);
    EXPECT_EQ(sheet->closeButton()->text(), QStringLiteral("Close Message"));
    EXPECT_TRUE(test::saveScreenshot(window, QStringLiteral("bottom_sheet")));

    QTest::mouseClick(sheet->closeButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet.isNull(); }, 1000));
}

TEST_F(ScreenMessagesTest, BottomSheetOptionsAndReplacement)
{
    QPointer<MessageSheet> first = showBottomSheet(parts.look(), &window, QStringLiteral("one"));
    QPointer<MessageSheet> second = showBottomSheet(
        parts.look(), &window, QStringLiteral("two"), {.color = QColor(Qt::darkGreen), .hideCloseButton = true});
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(second->color(), QColor(Qt::darkGreen));
    // A hidden close button is not created at all, so callers of closeButton() must expect null.
    // The same holds for the ring when showLoading is left out.
    EXPECT_EQ(second->closeButton(), nullptr);
    EXPECT_EQ(second->progressRing(), nullptr);
}

TEST_F(ScreenMessagesTest, ModalSheetAlwaysHasTheCloseButtonAndAClickOnTheShadeCloses)
{
    QPointer<MessageSheet> sheet = showCustomModalBottomSheet(parts.look(), &window, QStringLiteral("Read this"));
    EXPECT_EQ(sheet->color(), toQColor(0xFF607D8B));
    ASSERT_NE(sheet->closeButton(), nullptr);
    EXPECT_TRUE(test::saveScreenshot(window, QStringLiteral("modal_bottom_sheet")));

    QTest::mouseClick(sheet, Qt::LeftButton);  // a click on the sheet keeps it
    // A deleteLater() waits for a DeferredDelete event. Sending these events now makes a sheet
    // wrongly closed by the click vanish before the check, not after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(sheet.isNull());
    // The shade is the sheet's parent widget; the point near its top left corner lies away from
    // the sheet at the bottom.
    QTest::mouseClick(sheet->parentWidget(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet.isNull(); }, 1000));
}

TEST_F(ScreenMessagesTest, ProgressPartsSwapWithTheProgressFlag)
{
    const ColorScheme& scheme = parts.settings().colorScheme();
    EXPECT_EQ(showProgressIndicator(false, scheme), nullptr);
    // The widget comes back without a parent, so the test owns it and frees it through the
    // unique_ptr.
    std::unique_ptr<QWidget> ring(showProgressIcon(Qt::red, true, scheme));
    EXPECT_EQ(qobject_cast<ProgressRing*>(ring.get())->color(), QColor(Qt::red));
    std::unique_ptr<QWidget> icon(showProgressIcon(Qt::red, false, scheme));
    EXPECT_EQ(qobject_cast<QLabel*>(icon.get())->pixmap().size(), QSize(32, 32));

    std::unique_ptr<QWidget> busy(goToSearchButton(true));
    EXPECT_EQ(qobject_cast<ProgressRing*>(busy.get())->color(), QColor(Qt::white));
    auto* button = new QFrame(&window);
    // QLabel inherits QFrame, so this rule matches the labels inside the frame as well.
    button->setStyleSheet(QStringLiteral("QFrame { background-color: #03356C; }"));
    (new QHBoxLayout(button))->addWidget(goToSearchButton(false));
    button->setGeometry(16, 60, 360, 56);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    button->show();
    EXPECT_EQ(button->findChildren<QLabel*>().first()->text(), QStringLiteral("View Advanced Search"));
    EXPECT_TRUE(test::saveScreenshot(window, QStringLiteral("progress_parts")));
}

}  // namespace
}  // namespace plexar
