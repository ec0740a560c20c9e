/*
 * Hands the base class a loader, which reads the saved searches from the session's local data, and
 * a function that turns each of them into a tile. Tapping a tile opens its results through open().
 */
#include "ui/search_screen/saved_query_list_screen.h"

#include "core/search/saved_search_integrator.h"
#include "core/session/local_data.h"
#include "ui/common/material_icons.h"
#include "ui/search_screen/saved_search_result_screen.h"

namespace plexar {

SavedQueryListScreen::SavedQueryListScreen(const ScreenContext& screens, std::optional<std::string> moduleName,
                                           bool isEmbedded, std::optional<std::string> applicationCode,
                                           QWidget* parent)
    : ConfigListScreen(screens, isEmbedded ? std::nullopt : std::optional<QString>(tr(kTitle)),
                       {.pathCode = "saved_search_result"}, parent)
{
    // Made before `moduleName` is moved into the loader below; afterwards its value could not be
    // relied on.
    std::string noQueries = noSavedSearchesText(moduleName);
    loadEach<SavedSearchResult>(
        [moduleName = std::move(moduleName), applicationCode = std::move(applicationCode)](Session& session) {
            return savedSearchesOf(localData(session), moduleName, applicationCode);
        },
        std::move(noQueries),
        [this](const SavedSearchResult& query) {
            // An icon name that MaterialIcons has no character for becomes an empty one. The tap
            // handler holds its own copy of the query, because it runs later than this call.
            const QString icon = QString::fromStdString(query.icon.value_or(""));
            return NavigationListTileFields{.title = QString::fromStdString(query.savedResultName.value_or("")),
                                            .icon = MaterialIcons::character(icon) ? icon : QString(),
                                            .onTap = [this, query] { open(query); },
                                            .uriPath = "saved_search_result"};
        });
}

void SavedQueryListScreen::open(const SavedSearchResult& query)
{
    push([&]() -> QWidget* { return new SavedSearchResultScreen(_screens, {.savedSearch = query}); });
}

}  // namespace plexar
