#pragma once
// The program's window over a temporary home, as its start builds it, with the drawer's
// entries and screen menus at hand.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "ui/form_screen/single_record_view.h"
#include "ui/home/home_fixture.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/screen_navigation/primary_drawer.h"

namespace plexar::test {

class ProgramFixture : public HomeFixture {
protected:
    // Lets the worker and the screens exchange what they have queued; closed screens go.
    void settle()
    {
        for (int round = 0; round < 8; ++round) {
            worker->drainServingScreen();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Picks the entry of that text from the screen's menu button.
    void chooseFromMenu(QToolButton& button, const QString& text)
    {
        ASSERT_TRUE(button.menu());
        for (QAction* action : button.menu()->actions())
            if (action->text() == text)
                return action->trigger();
        FAIL() << "no menu entry " << text.toStdString();
    }
    // A new record opens on its step form; the user switches to the detailed form to
    // fill every field.
    void showDetailedForm(QWidget& form)
    {
        for (SingleRecordView* record : form.findChildren<SingleRecordView*>())
            if (record->isVisible() && record->showsStepForm()) {
                QTest::mouseClick(record->switchButton(), Qt::LeftButton);
                settle();
            }
    }
    // Opens the drawer with the menu button of the screen on top, as the user does, and
    // chooses its entry of that title with the keyboard.
    void openDrawerEntry(const QString& title)
    {
        auto* menu = window->navigator().top()->findChild<QToolButton*>("openDrawer");
        ASSERT_TRUE(menu && menu->isVisible()) << "no menu button on the screen on top";
        QTest::mouseClick(menu, Qt::LeftButton);
        auto* drawer = window->findChild<PrimaryDrawer*>();
        ASSERT_TRUE(drawer);
        for (auto* entry : drawer->findChildren<NavigationListTile*>())
            if (entry->title() == title) {
                entry->setFocus();
                QTest::keyClick(entry, Qt::Key_Return);
            }
        settle();
    }
};

}  // namespace plexar::test
