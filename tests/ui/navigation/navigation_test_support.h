#pragma once
// What the navigation widget tests share: a screen navigator inside a window,
// the core worker, launchers that record what was opened, and waiting for the worker.
#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "app/program_screens.h"
#include "core/session/session.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/common/message_sheet.h"
#include "ui/common/screen_application.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/navigation/placeholder_page.h"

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

// A window holding a navigator with a first page, and launchers that note each screen
// they make; the placeholder launchers come back at the end.
class NavigationScene {
public:
    NavigationScene()
    {
        window.resize(800, 600);
        navigator = new ScreenNavigator(&window);
        navigator->push([] { return new QWidget; });
        ScreenApplication::instance().launchers().searchScreen = [this](const SearchScreenRequest& request) -> QWidget* {
            opened.push_back("search " + request.entityDefinition->entityPath.value_or(""));
            return new PlaceholderPage("search", "");
        };
        ScreenApplication::instance().launchers().formScreen = [this](CoreWorker&, const FormOpenRequest& request, bool embedded) -> QWidget* {
            opened.push_back((embedded ? "embedded form " : "form ") + request.entityPath);
            return new PlaceholderPage("form", "");
        };
    }
    ~NavigationScene() { ScreenApplication::instance().launchers() = programLaunchers(); }

    QWidget* page() const { return navigator->top(); }

    QWidget window;
    ScreenNavigator* navigator;
    CoreWorker worker{test::session()};
    std::vector<std::string> opened;
};

}  // namespace plexar::navigation_test
