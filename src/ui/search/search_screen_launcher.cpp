/*
 * Gives `launchers` a factory that builds a new screen, without a parent, for each request and
 * holds the worker by reference.
 */
#include "ui/search/search_screen_launcher.h"

#include "ui/common/screen_launchers.h"
#include "ui/search/entity_search_screen.h"

namespace plexar {

void installSearchScreen(ScreenLaunchers& launchers, CoreWorker& worker)
{
    launchers.searchScreen = [&worker](const SearchScreenRequest& request) -> QWidget* {
        return new EntitySearchScreen(worker, request);
    };
}

}  // namespace plexar
