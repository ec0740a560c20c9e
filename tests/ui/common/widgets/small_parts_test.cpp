/*
 * Checks where SimpleBadge lays a label over the widget it decorates, once by measured geometry
 * and once as a saved picture. Both tests take their button from the same helper, whose fixed 56
 * by 56 size is what the first test expects as the badge's own hint.
 */
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "support/screenshot.h"
#include "ui/common/material_icons.h"
#include "ui/common/widgets/simple_badge.h"

namespace plexar {
namespace {

QToolButton* notificationButton()
{
    auto* button = new QToolButton;
    button->setIcon(MaterialIcons::icon(QStringLiteral("notifications"), Qt::black, 32));
    button->setIconSize(QSize(32, 32));
    button->setFixedSize(56, 56);
    return button;
}

TEST(SmallPartsTest, BadgeSitsEightFromTheTopAndTwelveFromTheRight)
{
    SimpleBadge badge(notificationButton(), new QLabel(QStringLiteral("3")));
    EXPECT_EQ(badge.sizeHint(), QSize(56, 56)) << "the button sizes the badge";
    // The badge is made wider than the 56 pixel button, so the distance measured below belongs to
    // the badge's right edge and not to the button's.
    badge.resize(100, 60);
    badge.show();
    EXPECT_EQ(badge.badge()->geometry().top(), 8);
    // QRect::right() is the last column inside the rectangle, hence the extra 1: in a badge 100
    // wide, a label ending at column 87 gives 100 - 87 - 1 = 12.
    EXPECT_EQ(badge.width() - badge.badge()->geometry().right() - 1, 12);
    EXPECT_EQ(badge.badge()->layout()->contentsMargins(), QMargins(4, 2, 4, 2));
}

TEST(SmallPartsTest, Screenshot)
{
    QWidget page;
    page.setAutoFillBackground(true);
    QPalette white = page.palette();
    white.setColor(QPalette::Window, Qt::white);
    page.setPalette(white);
    auto* column = new QVBoxLayout(&page);
    column->addWidget(new SimpleBadge(notificationButton(), new QLabel(QStringLiteral("12"))), 0, Qt::AlignLeft);
    page.resize(220, 120);
    page.show();
    EXPECT_TRUE(test::saveScreenshot(page, QStringLiteral("small_parts")));
}

}  // namespace
}  // namespace plexar
