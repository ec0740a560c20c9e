#pragma once
// What a test builds its screens with, as the program's start does, but kept by the test:
// the program's launchers, in which a test may put stand-ins for the search and the form
// screen, and the screens' shared parts of its own (no pinned forms, the start settings,
// the first text styles, the computer's cameras, animated charts).
//
//   test::TestScreens screens;
//   auto* form = new EntityFormScreen(screens.on(*worker), request, {});
#include <QPointer>
#include <QWidget>
#include <functional>

#include "app/program_screens.h"
#include "ui/common/screen_context.h"
#include "ui/common/shared_screen_parts.h"

namespace plexar::test {

class StandInScreens final : public ProgramScreens {
public:
    // Each, when set, makes the screen in place of the program's one.
    std::function<QWidget*(const SearchScreenRequest&)> searchScreenStandIn;
    std::function<QWidget*(const FormOpenRequest&, bool embedded)> formScreenStandIn;

    QWidget* searchScreen(const ScreenContext& screens, const SearchScreenRequest& request) const override
    {
        return searchScreenStandIn ? searchScreenStandIn(request) : ProgramScreens::searchScreen(screens, request);
    }
    QWidget* formScreen(const ScreenContext& screens, const FormOpenRequest& request, bool embedded) const override
    {
        return formScreenStandIn ? formScreenStandIn(request, embedded)
                                 : ProgramScreens::formScreen(screens, request, embedded);
    }
};

class TestScreens {
public:
    // The context of screens that run their calls on `worker`.
    ScreenContext on(CoreWorker& worker) { return {worker, launchers, parts}; }

    StandInScreens launchers;
    SharedScreenParts parts;
};

// Closes every screen and dialog `host` holds. A test that stops its worker before its
// screens are gone calls this first: a screen's parts tell the worker when they close.
inline void closeScreensOf(QWidget& host)
{
    for (const QPointer<QWidget> child : host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child.data();
}

}  // namespace plexar::test
