/*
 * Checks the stack of screens: push, replace and replaceAll take a function that builds the
 * screen, and pop goes back to the one below. The screen below is kept alive with its state, while
 * a screen that leaves is deleted. The app bar is tested along with it, since it asks
 * ScreenNavigator::of which navigator it stands in and shows its back button only where going back
 * has an effect. A dialog cuts that link, and there the same button closes the dialog.
 */
#include "ui/common/screen_navigator.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "ui/common/app_bar.h"
#include "ui/common/shared_screen_parts.h"

namespace plexar {
namespace {

// The name goes into objectName as well as the text, because top() returns a plain QWidget and
// topName() can tell the screens apart by objectName alone. The caller takes ownership.
QWidget* labelled(const char* name)
{
    auto* screen = new QLabel(QString::fromLatin1(name));
    screen->setObjectName(QString::fromLatin1(name));
    return screen;
}

// An empty navigator has a null top and gives an empty string.
QString topName(const ScreenNavigator& navigator)
{
    return navigator.top() ? navigator.top()->objectName() : QString();
}

TEST(ScreenNavigator, PushReplaceAndPopMoveTheTopAndDeleteWhatLeaves)
{
    ScreenNavigator navigator;
    EXPECT_FALSE(navigator.pop());  // nothing to pop

    navigator.push([] { return labelled("home"); });
    EXPECT_FALSE(navigator.pop());  // the last screen stays
    QPointer<QWidget> search = navigator.push([] { return labelled("search"); });
    navigator.replace([] { return labelled("form"); });
    // The replace swapped "search" for "form" above "home", so the depth stays at 2.
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(topName(navigator), QStringLiteral("form"));

    EXPECT_TRUE(navigator.pop());
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(topName(navigator), QStringLiteral("home"));

    navigator.push([] { return labelled("a"); });
    // Drops both "home" and "a", taking the depth from 2 to 1.
    navigator.replaceAll([] { return labelled("dashboard"); });
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(topName(navigator), QStringLiteral("dashboard"));

    // No event loop runs in this test, so a deletion that waits in the queue has to be sent by
    // hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(search.isNull());
}

TEST(ScreenNavigator, ScreenBelowKeepsItsStateAndTheAppBarBackButtonPops)
{
    const SharedScreenParts parts;
    ScreenNavigator navigator;
    auto* input = new QLineEdit;
    navigator.push([input] { return input; });
    input->setText(QStringLiteral("typed before leaving"));
    // The bar is built before its screen is in the navigator, so it cannot settle in its
    // constructor whether there is a way back.
    QWidget* details = navigator.push([&parts] {
        auto* screen = new QWidget;
        (new QVBoxLayout(screen))->addWidget(new AppBar(parts.look(), QStringLiteral("Details")));
        return screen;
    });
    navigator.show();
    auto* bar = details->findChild<AppBar*>();
    EXPECT_EQ(ScreenNavigator::of(bar), &navigator);
    EXPECT_TRUE(bar->backVisible());

    QTest::mouseClick(bar->backButton(), Qt::LeftButton);
    // The same widget must return, not a newly built one, or the typed text would be lost.
    EXPECT_EQ(navigator.top(), input);
    EXPECT_EQ(input->text(), QStringLiteral("typed before leaving"));
}

TEST(ScreenNavigator, TheFirstScreenHasNoBackButton)
{
    const SharedScreenParts parts;
    ScreenNavigator navigator;
    QWidget* home = navigator.push([&parts] {
        auto* screen = new QWidget;
        (new QVBoxLayout(screen))->addWidget(new AppBar(parts.look(), QStringLiteral("Home")));
        return screen;
    });
    navigator.show();
    EXPECT_FALSE(home->findChild<AppBar*>()->backVisible());
    // of() looks for a navigator around the widget, so the navigator itself does not count.
    EXPECT_EQ(ScreenNavigator::of(&navigator), nullptr);

    navigator.push([] { return new QWidget; });
    navigator.pop();  // the first screen shows again while the one above is still on its way out
    EXPECT_FALSE(home->findChild<AppBar*>()->backVisible()) << "a back button there would do nothing";

    QWidget* alone = navigator.replaceAll([&parts] {
        auto* screen = new QWidget;
        (new QVBoxLayout(screen))->addWidget(new AppBar(parts.look(), QStringLiteral("Alone")));
        return screen;
    });
    EXPECT_FALSE(alone->findChild<AppBar*>()->backVisible()) << "the screens below are gone";
}

TEST(ScreenNavigator, AScreenInADialogHasNoNavigatorBehindIt)
{
    const SharedScreenParts parts;
    ScreenNavigator navigator;
    QWidget* home = navigator.push([] { return labelled("home"); });
    auto* inPlace = new QLabel(home);
    EXPECT_EQ(ScreenNavigator::of(inPlace), &navigator);
    // The dialog is a child of "home" in the object tree, yet a window of its own, so of() must
    // not simply follow the parents up to the navigator. Being declared after the navigator, it is
    // destroyed first; otherwise "home" would delete an object that lives on the stack.
    QDialog dialog(home);
    auto* inDialog = new QLabel(&dialog);
    EXPECT_EQ(ScreenNavigator::of(inDialog), nullptr) << "a screen pushed there would open behind the dialog";
    EXPECT_EQ(ScreenNavigator::of(&dialog), nullptr);

    // There the back arrow of the screen's bar closes the dialog, and leaves the
    // navigator's screens alone.
    navigator.push([] { return labelled("module"); });
    // The depth is 2 by now, so a bar that wrongly reached the navigator would pop "module", which
    // the last check would notice.
    auto* bar = new AppBar(parts.look(), QStringLiteral("Search"), &dialog);
    dialog.show();
    ASSERT_TRUE(bar->backVisible());
    QTest::mouseClick(bar->backButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(topName(navigator), "module");
}

}  // namespace
}  // namespace plexar
