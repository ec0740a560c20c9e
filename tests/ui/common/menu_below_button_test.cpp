// A menu button's menu opens under the button, its right edge under the button's, the
// first time and every time after, wherever the window holding the button stands; near the
// screen's bottom it slides up only as far as it must, never flipping above the button.
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "support/screenshot.h"
#include "ui/common/menu_below_button.h"

namespace plexar {
namespace {

// Clicks the button and gives where its menu opened, closing it again.
QRect openedMenuOf(QToolButton& button)
{
    QRect opened;
    QTimer::singleShot(0, &button, [&opened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = popup->geometry();
            popup->close();
        }
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    return opened;
}

TEST(MenuBelowButton, OpensUnderTheButtonEachTimeAndSlidesUpOnlyAtTheScreensBottom)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QToolButton(&window);
    button->setText(QStringLiteral("⋮"));
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    for (int entry = 1; entry <= 8; ++entry)
        menu->addAction(QStringLiteral("Entry number %1 of the menu").arg(entry));
    button->setMenu(menu);
    dropMenuBelow(*button);
    layout->addWidget(button, 0, Qt::AlignRight | Qt::AlignTop);
    window.resize(400, 120);
    const QRect screen = window.screen()->availableGeometry();

    window.move(screen.topLeft() + QPoint(100, 40));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect buttonOnScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
    for (int time = 1; time <= 2; ++time) {
        const QRect opened = openedMenuOf(*button);
        EXPECT_EQ(opened.top(), buttonOnScreen.bottom() + 1) << "opening " << time;
        EXPECT_EQ(opened.right(), buttonOnScreen.right()) << "opening " << time;
    }

    // Too little room below: the menu's bottom meets the screen's, its top stays below the
    // button's top.
    window.move(screen.left() + 100, screen.bottom() - window.height() - 40);
    QApplication::processEvents();
    const QRect low(button->mapToGlobal(QPoint(0, 0)), button->size());
    const QRect opened = openedMenuOf(*button);
    EXPECT_EQ(opened.bottom(), screen.bottom());
    EXPECT_GT(opened.top(), low.top() - opened.height() + button->height());
    test::saveScreenshot(window, "menu_below_button");
}

}  // namespace
}  // namespace plexar
