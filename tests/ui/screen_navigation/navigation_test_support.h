#pragma once
// What the navigation widget tests share: a screen navigator inside a window,
// the core worker, launchers that record what was opened, and waiting for the worker.
#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "core/session/session.h"
#include "support/placeholder_page.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/common/message_sheet.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"

namespace plexar::navigation_test {

// Runs the worker's jobs and delivers their results, also of jobs that a delivery posts.
inline void settle(CoreWorker& worker)
{
    for (int round = 0; round < 3; ++round) {
        worker.drain();
        QApplication::processEvents();
    }
}

// The text of the bottom sheet shown over the window of `widget`, or empty.
inline QString bottomSheetText(QWidget& widget)
{
    auto* sheet = widget.window()->findChild<MessageSheet*>();
    return sheet ? sheet->text() : QString();
}

// A window holding a navigator with a first page, and launchers whose search and form
// screens note each screen they make.
class NavigationScene {
public:
    NavigationScene()
    {
        window.resize(800, 600);
        navigator = new ScreenNavigator(&window);
        navigator->push([] { return new QWidget; });
        screens.launchers.searchScreenStandIn = [this](const SearchScreenRequest& request) -> QWidget* {
            opened.push_back("search " + request.entityDefinition->entityPath.value_or(""));
            return new PlaceholderPage("search", "");
        };
        screens.launchers.formScreenStandIn = [this](const FormOpenRequest& request, bool embedded) -> QWidget* {
            opened.push_back((embedded ? "embedded form " : "form ") + request.entityPath);
            return new PlaceholderPage("form", "");
        };
    }

    QWidget* page() const { return navigator->top(); }
    // What the scene's screens are built with.
    ScreenContext context() { return screens.on(worker); }

    CoreWorker worker{test::session()};  // first: the screens in the window post to it until they close
    QWidget window;
    ScreenNavigator* navigator;
    test::TestScreens screens;
    std::vector<std::string> opened;
};

}  // namespace plexar::navigation_test
