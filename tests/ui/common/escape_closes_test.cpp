/*
 * Sends Escape to a line edit inside a window and checks which sheet over that window goes away:
 * one per key press, the newest first. Sheets are watched through QPointer, which turns null when
 * the object is destroyed, so a null pointer means deleted and not merely hidden.
 */
#include "ui/common/escape_closes.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/common/bottom_sheets.h"
#include "ui/common/message_sheet.h"
#include "ui/common/shared_screen_parts.h"

namespace plexar {
namespace {

void pressEscape(QWidget& target)
{
    QTest::keyClick(&target, Qt::Key_Escape);
    // Objects given to deleteLater() are destroyed here, since no event loop runs between the key
    // press and the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(EscapeCloses, TheNewestSheetFirstThenTheOneBeforeAndNothingMore)
{
    const SharedScreenParts parts;
    QWidget window;
    window.resize(800, 600);
    auto* field = new QLineEdit(&window);  // Esc typed where the user works reaches the window
    window.show();

    QPointer<MessageSheet> bottom = showBottomSheet(parts.look(), &window, "saved");
    QPointer<MessageSheet> modal = showCustomModalBottomSheet(parts.look(), &window, "details");
    QPointer<QWidget> shade = modal->parentWidget();

    pressEscape(*field);
    EXPECT_FALSE(shade) << "the modal sheet and its shade close first";
    EXPECT_TRUE(bottom);
    pressEscape(*field);
    EXPECT_FALSE(bottom);
    pressEscape(*field);  // nothing left: Esc changes nothing
    EXPECT_TRUE(field->isVisible());

    QPointer<MessageSheet> closedByHand = showBottomSheet(parts.look(), &window, "closed with its button");
    QPointer<MessageSheet> next = showBottomSheet(parts.look(), &window, "replaces it");
    // No events are processed between the two calls, so the first sheet is already destroyed when
    // the second showBottomSheet returns.
    EXPECT_FALSE(closedByHand);
    pressEscape(*field);
    EXPECT_FALSE(next) << "a sheet gone already is skipped";
}

}  // namespace
}  // namespace plexar
