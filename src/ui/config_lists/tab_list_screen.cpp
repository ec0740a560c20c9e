/*
 * Reads the tab headers on the worker at construction, keeps them when they arrive and makes a
 * tile of each, then emits tabsShown. The search makes a separate trip to the worker at each
 * click, for the menu path that its search screen is given.
 */
#include "ui/config_lists/tab_list_screen.h"

#include <QVBoxLayout>

#include "core/admin/icon_name_map.h"
#include "core/dashboard/tab_page.h"
#include "core/definition/local_menu_paths.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/window_device.h"
#include "ui/config_lists/config_list_parts.h"
#include "ui/dashboard/tab_screen.h"
#include "ui/navigation/navigation_list_tile.h"
#include "ui/navigation/shell_navigation.h"

namespace plexar {

TabListScreen::TabListScreen(CoreWorker& worker, QWidget* parent)
    : QWidget(parent), _worker(worker), _body(configListFrame(*this, tr(kTitle), [this] { searchTabs(); }))
{
    _worker.call<std::vector<TabHeader>>([] { return TabHeaderIntegrator::getAllTabHeaders(); }, this,
                                         [this](std::vector<TabHeader> headers) { showTabs(std::move(headers)); });
}

void TabListScreen::showTabs(std::vector<TabHeader> headers)
{
    // Each tile's tap refers to a header inside `_headers`, so the vector is filled before the
    // loop and must not change while the tiles exist.
    _headers = std::move(headers);
    const DeviceDetails device = windowDevice(this);
    std::vector<QWidget*> entries;
    for (const TabHeader& header : _headers) {
        // Only a name the icon map contains is passed on; a missing or unknown one becomes an
        // empty string. The optional is tested first, because reading an empty one is undefined.
        const bool known = header.icon && iconNameMap().contains(*header.icon);
        entries.push_back(new NavigationListTile({.title = QString::fromStdString(header.tabName.value_or("")),
                                                  .icon = known ? QString::fromStdString(*header.icon) : QString(),
                                                  .onTap = [this, &header] { open(header); },
                                                  .uriPath = "tab_header"},
                                                 device));
    }
    // Without headers `entries` is empty, and configList shows the card with kNoTabsFound instead.
    _body->addWidget(configList(entries, kNoTabsFound, device), 1);
    emit tabsShown();
}

void TabListScreen::searchTabs()
{
    _worker.call<std::optional<MenuPath>>([] { return LocalMenuPaths::getTabHeaderMenuPath(); }, this,
                                          [this](std::optional<MenuPath> menuPath) {
                                              // A missing menu path does not stop the search: it
                                              // goes on as null.
                                              navigateToSearchScreen(
                                                  _worker, this, "tab_header",
                                                  menuPath ? std::make_shared<MenuPath>(*menuPath) : nullptr);
                                          });
}

void TabListScreen::open(const TabHeader& header)
{
    // Pushed on top rather than replacing the pages, so going back returns to this list. Without a
    // navigator above, the tap does nothing.
    if (ScreenNavigator* navigator = ScreenNavigator::of(this))
        navigator->push([&]() -> QWidget* {
            return new TabScreen(_worker, {.tabHeaderId = header.id, .tabHeader = header, .showAppBar = true});
        });
}

}  // namespace plexar
