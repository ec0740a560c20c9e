// The next screen opens where the user sees it: on the window's screens, or over a
// screen shown in a dialog.
#include "ui/screen_navigation/open_screen.h"

#include <QDialog>
#include <QLabel>
#include <gtest/gtest.h>

#include "ui/dialogs/dialog_helpers.h"

namespace plexar {
namespace {

QWidget* next()
{
    auto* screen = new QLabel(QStringLiteral("next"));
    screen->setObjectName(QStringLiteral("next"));
    return screen;
}

TEST(OpenScreen, PushesOnTheWindowsScreensOrOpensOverTheDialogItIsCalledFrom)
{
    ScreenNavigator navigator;
    QWidget* home = navigator.push([] { return new QWidget; });
    openScreen(home, next);
    EXPECT_EQ(navigator.top()->objectName(), "next");

    QDialog dialog(navigator.top());
    auto* inDialog = new QWidget(&dialog);
    QString shownOver;
    dialog_test::whenDialogWithOpens<QLabel>([&](QDialog& over, QLabel& screen) {
        shownOver = screen.text();
        over.reject();
    });
    openScreen(inDialog, next);
    EXPECT_EQ(shownOver, "next");
    EXPECT_EQ(navigator.count(), 2) << "nothing was pushed behind the dialog";
}

}  // namespace
}  // namespace plexar
