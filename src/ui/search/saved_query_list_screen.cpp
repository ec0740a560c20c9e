/*
 * Fetches the saved searches on the worker as soon as the screen is constructed and turns the
 * reply into tappable rows. The frame from configListFrame() is there at once, and showQueries()
 * replaces the content of its body when the reply arrives. The screen keeps the fetched queries as
 * a member, because the rows refer to them for as long as they are shown.
 */
#include "ui/search/saved_query_list_screen.h"

#include <QVBoxLayout>

#include "core/search/saved_search_integrator.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/window_device.h"
#include "ui/config_lists/config_list_parts.h"
#include "ui/navigation/navigation_list_tile.h"
#include "ui/navigation/shell_navigation.h"
#include "ui/search/saved_search_result_screen.h"

namespace plexar {

SavedQueryListScreen::SavedQueryListScreen(CoreWorker& worker, std::optional<std::string> moduleName,
                                           bool isEmbedded, std::optional<std::string> applicationCode,
                                           QWidget* parent)
    : QWidget(parent),
      _worker(worker),
      _moduleName(moduleName),
      _body(configListFrame(*this, isEmbedded ? std::nullopt : std::optional<QString>(tr(kTitle)),
                            [this] { navigateToSearchScreen(_worker, this, "saved_search_result"); }))
{
    // Moves the constructor's arguments away; _moduleName has its own copy, which the text for an
    // empty list needs later.
    _worker.call<std::vector<SavedSearchResult>>(
        [moduleName = std::move(moduleName), applicationCode = std::move(applicationCode)] {
            return savedSearchesOf(moduleName, applicationCode);
        },
        this, [this](std::vector<SavedSearchResult> queries) { showQueries(std::move(queries)); });
}

void SavedQueryListScreen::showQueries(std::vector<SavedSearchResult> queries)
{
    _queries = std::move(queries);
    clearLayout(*_body);
    const DeviceDetails device = windowDevice(this);
    std::vector<QWidget*> entries;
    // Loops over the member and not the moved-from parameter. Each row's tap handler holds a
    // reference into _queries, so the vector must not change while the rows exist.
    for (const SavedSearchResult& query : _queries) {
        const QString icon = QString::fromStdString(query.icon.value_or(""));
        entries.push_back(new NavigationListTile({.title = QString::fromStdString(query.savedResultName.value_or("")),
                                                  .icon = MaterialIcons::character(icon) ? icon : QString(),
                                                  .onTap = [this, &query] { open(query); },
                                                  .uriPath = "saved_search_result"},
                                                 device));
    }
    _body->addWidget(configList(entries, noSavedSearchesText(_moduleName), device), 1);
    // Sent last, so listeners find the list already in place.
    emit queriesShown();
}

void SavedQueryListScreen::open(const SavedSearchResult& query)
{
    // Without a navigator a tap does nothing.
    if (ScreenNavigator* navigator = ScreenNavigator::of(this))
        navigator->push([&]() -> QWidget* { return new SavedSearchResultScreen(_worker, {.savedSearch = query}); });
}

}  // namespace plexar
