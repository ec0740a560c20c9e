/*
 * Fills the shared list screen with one row for each tab header read from the local data. The
 * constructor hands the base class the menu path and the loader, both as functions of the session,
 * and a function that turns a header into a row. A tap goes through open, which pushes the page.
 */
#include "ui/dashboard_screens/tab_list_screen.h"

#include "core/dashboard/tab_page.h"
#include "core/definition/icon_name_map.h"
#include "core/definition/tab_header.h"
#include "core/session/local_data.h"
#include "core/session/session.h"
#include "core/session/local_data.h"
#include "core/session/local_menu_paths.h"
#include "ui/dashboard_screens/tab_screen.h"

namespace plexar {

TabListScreen::TabListScreen(const ScreenContext& screens, QWidget* parent) :
    ConfigListScreen(
        screens, tr(kTitle),
        {.pathCode = "tab_header",
         .menuPath =
             [](Session& session) {
                 return LocalMenuPaths(session.definitions(), localData(session)).getTabHeaderMenuPath();
             }},
        parent)
{
    loadEach<TabHeader>([](Session& session) { return TabHeaderIntegrator::getAllTabHeaders(localData(session)); }, kNoTabsFound,
                        [this](const TabHeader& header) {
                            // A name the icon map doesn't hold is dropped like a missing one, so
                            // the row gets an empty icon string.
                            const bool known = header.icon && iconNameMap().contains(*header.icon);
                            return NavigationListTileFields{
                                .title = QString::fromStdString(header.tabName.value_or("")),
                                .icon = known ? QString::fromStdString(*header.icon) : QString(),
                                .onTap = [this, header] { open(header); },
                                .uriPath = "tab_header"};
                        });
}

void TabListScreen::open(const TabHeader& header)
{
    push([&]() -> QWidget* {
        // With the header passed along, the new screen can set its title at once, before its own
        // read is done.
        return new TabScreen(_screens, {.tabHeaderId = header.id, .tabHeader = header, .showAppBar = true});
    });
}

}  // namespace plexar
