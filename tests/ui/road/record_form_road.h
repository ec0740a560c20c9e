#pragma once
// A record form on screen as a search row opens it, against the in-process services of the
// end-to-end tests, saved as the program saves it; for the widget tests that walk one road
// of a record form as a user does.
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/session/session.h"
#include "e2e/bundled_application.h"
#include "e2e/program_roads.h"
#include "e2e/sap_service.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "support/user_input.h"
#include "ui/common/core_worker.h"
#include "ui/form_lines/form_lines_view.h"
#include "ui/form_lines/line_row_list.h"
#include "ui/form_screen/entity_form_screen.h"
#include "ui/form_screen/form_message_bar.h"
#include "util/argb.h"

namespace plexar::test {

class RecordFormRoad : public ::testing::Test {
protected:
    // Signed in to the in-process S/4HANA Cloud service at that address, as its user.
    static AppInstance logInToSap(BundledApplication& application, const std::string& address)
    {
        return application.logIn({.name = "S/4HANA Cloud", .code = "S4", .type = "sapHanaCloud",
                                  .authorizationType = "basic", .hostName = address, .applicationCode = "SAP"},
                                 sap::kUser, sap::kPassword);
    }
    // Signed in to the in-process Oracle Cloud service at that address, as its buyer.
    static AppInstance logInToOracle(BundledApplication& application, const std::string& address)
    {
        return application.logIn({.name = "Fusion Test", .code = "FUSION", .type = "oracleCloud",
                                  .authorizationType = "basic", .hostName = address, .baseApi = "11.13.18.05"},
                                 "casey.brown", "Welcome1");
    }

    // The form of the record the search finds, on screen.
    std::unique_ptr<EntityFormScreen> openFound(BundledApplication& application, const AppInstance& instance,
                                                const std::string& pathCode,
                                                const std::map<std::string, std::string>& criteria)
    {
        const MenuPath path = application.menuPath(pathCode);
        SearchRoad road(instance, path, BundledApplication::openMenuPath(path));
        const ResultPageView page = road.search(criteria);
        if (page.rows.size() != 1) {
            ADD_FAILURE() << "the search found " << page.rows.size() << " rows";
            return nullptr;
        }
        const auto request = road.openRequest(page.rows[0]);
        if (!request) {
            ADD_FAILURE() << request.error();
            return nullptr;
        }
        auto screen = std::make_unique<EntityFormScreen>(screens.on(worker), *request,
                                                         EntityFormScreen::Options{.isCloud = true, .deviceWidth = 1200});
        screen->resize(1200, 800);
        screen->show();
        settle();
        return screen;
    }

    // What the form's message bar says.
    static QString message(const EntityFormScreen& screen)
    {
        const auto* bar = screen.findChild<FormMessageBar*>();
        return bar ? bar->message() : QString();
    }
    // The form's message bar green: it says everything was saved.
    static void expectSaidSaved(const EntityFormScreen& screen)
    {
        const auto* bar = screen.findChild<FormMessageBar*>();
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->color(), QColor::fromRgba(kSuccessGreen)) << bar->message().toStdString();
    }

    // The tab of that title clicked; the lines it shows.
    FormLinesView* clickTab(EntityFormScreen& screen, const QString& title)
    {
        QTabBar* bar = screen.tabs()->tabBar();
        for (int index = 0; index < bar->count(); ++index)
            if (bar->tabText(index).compare(title, Qt::CaseInsensitive) == 0)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        settle();
        return shownLines(screen);
    }

    static FormLinesView* shownLines(EntityFormScreen& screen)
    {
        auto* lines = screen.tabs()->currentWidget()->findChild<FormLinesView*>();
        if (!lines)
            ADD_FAILURE() << "no lines on the tab "
                          << screen.tabs()->tabText(screen.tabs()->currentIndex()).toStdString();
        return lines;
    }

    // The view switch of that name ("viewDataInTabularFormat", "viewDataInListFormat")
    // clicked; the lines the tab shows when it has been drawn again.
    FormLinesView* switchView(EntityFormScreen& screen, const QString& name)
    {
        if (FormLinesView* lines = shownLines(screen))
            for (QToolButton* button : lines->switchButtons())
                if (button->objectName() == name)
                    QTest::mouseClick(button, Qt::LeftButton);
        settle();
        return shownLines(screen);
    }

    // The menu `button` opens clicked open, and its entry of that text clicked.
    void chooseFromMenu(QToolButton& button, const QString& text)
    {
        const QPointer<QWidget> window = button.window();  // the entry may rebuild the button
        clickEntryWhenShown(&button, text, 50);
        clickInto(button);
        settle();
        // A desktop leaves the window active once its menu closes; the offscreen platform
        // may hand the activation to no window when the menu goes.
        if (window && !window->isActiveWindow()) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window))
                ADD_FAILURE() << "the window did not become active again after its menu";
            settle();
        }
    }

    // The menu of the line at `row` of the list opened with a click, and its entry of that
    // text clicked.
    void chooseFromRowMenu(FormLinesView& lines, int row, const QString& text)
    {
        QToolButton* button = lines.listView()->menuButton(row);
        ASSERT_TRUE(button);
        chooseFromMenu(*button, text);
    }

    // Clicks the entry of that text of the menu that pops up, once it shows.
    static void clickEntryWhenShown(QObject* context, const QString& text, int tries)
    {
        QTimer::singleShot(10, context, [context, text, tries] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup) {
                if (tries > 0)
                    clickEntryWhenShown(context, text, tries - 1);
                return;
            }
            for (QAction* entry : popup->actions())
                if (entry->text() == text)
                    return QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(entry).center());
            ADD_FAILURE() << "no menu entry " << text.toStdString();
            popup->close();
        });
    }

    void settle()
    {
        for (int round = 0; round < 8; ++round) {
            worker.drain();
            QApplication::processEvents();
        }
    }

    CoreWorker worker{session()};
    TestScreens screens;
};

}  // namespace plexar::test
