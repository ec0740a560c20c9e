/*
 * Finds the saved search flagged for notification, runs it and counts the rows it gives.
 * NotificationCounter ties the steps together through its source, whose two functions can be
 * replaced: getSearchResult gets the saved search, held or looked up, has it run, and logs a
 * failure before passing it on.
 */
#include "dashboard/notification_count.h"

#include <exception>
#include <memory>

#include "definition/table_repository.h"
#include "search/saved_search_integrator.h"
#include "util/log.h"

namespace plexar {
namespace {

constexpr std::string_view kFlaggedSavedSearches =
    "SELECT * FROM saved_search_result WHERE menu_path_id IN (SELECT id FROM menu_path)"
    " AND (show_in_notification = 1 OR show_in_notification = '1' OR show_in_notification = 'true')";

std::size_t rowsOf(const SearchResult& result)
{
    // Missing items, or items that are not an array, count as no rows rather than as a failure.
    return result.items && result.items->is_array() ? result.items->size() : 0;
}

}  // namespace

Result<std::optional<SavedSearchResult>> findNotificationSavedSearch(const LocalDataRepository& data)
{
    auto flagged =
        data.repository<SavedSearchResult>().getRecordsAsObjectsFromSQL(kFlaggedSavedSearches);
    if (!flagged)
        return Error{flagged.error()};
    if (flagged->empty())
        return std::optional<SavedSearchResult>{};
    // The query sets no order, so with several flagged searches the store decides which one comes
    // first.
    return std::optional<SavedSearchResult>{flagged->front()};
}

Result<std::size_t> countSavedSearchRows(const SearchParts& parts, const SavedSearchResult& savedSearch)
{
    const auto loaded = loadSavedSearch(parts.localTables(), savedSearch);
    if (!loaded)
        return Error{loaded.error()};
    // Without an entity definition there is nothing to run, which counts as zero rows and not as
    // an error.
    if (!loaded->entityDefinition)
        return std::size_t{0};
    auto run = runSavedSearch(parts, *loaded);
    if (!run)
        return Error{run.error()};
    return rowsOf(*(*run)->searchResult);
}

NotificationCounter::NotificationCounter(NotificationSource source) : _source(std::move(source)) {}

Result<std::optional<SavedSearchResult>> NotificationCounter::notificationSavedSearch(const LocalDataRepository& data)
{
    if (_savedSearch)
        return _savedSearch;
    try {
        auto found = _source.find(data);
        // Only a search that was found is held. An empty or failed lookup leaves the member unset,
        // so the next call asks again.
        if (found && *found)
            _savedSearch = **found;
        return found;
    } catch (const std::exception& failure) {
        return Error{failure.what()};
    }
}

Result<std::size_t> NotificationCounter::getSearchResult(const SearchParts& parts)
{
    // All failure routes meet in countRows, so each failed count is logged once, here.
    Result<std::size_t> count = countRows(parts);
    if (!count)
        parts.backend.log->write("NotificationIcon: counting failed, the last count stays: " + count.error());
    return count;
}

Result<std::size_t> NotificationCounter::countRows(const SearchParts& parts)
{
    auto savedSearch = notificationSavedSearch(parts.localTables());
    if (!savedSearch)
        return Error{savedSearch.error()};
    if (!*savedSearch)
        return std::size_t{0};
    // The source's functions are supplied from outside and may throw; an exception becomes an
    // ordinary error result.
    try {
        return _source.countRows(parts, **savedSearch);
    } catch (const std::exception& failure) {
        return Error{failure.what()};
    }
}

}  // namespace plexar
