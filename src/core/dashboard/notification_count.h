#pragma once
// The count behind the dashboards' bell: how many rows the saved search flagged for
// notification gives when it is run. The flagged saved search is looked up until one is
// found and then kept for the life of the counter. Used on the core worker only.
#include <cstddef>
#include <functional>
#include <optional>

#include "definition/saved_search_result.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;
struct SearchParts;

// Where the counter finds the flagged saved search and how it runs one.
struct NotificationSource {
    // The flagged saved search in the local tables.
    std::function<Result<std::optional<SavedSearchResult>>(const LocalDataRepository&)> find;
    // The number of rows of the run's first page, searched with the parts; 0 when the run
    // gives no rows.
    std::function<Result<std::size_t>(const SearchParts&, const SavedSearchResult&)> countRows;
};

// The first saved search flagged for notification (1, "1" or "true") whose menu path
// exists, read from its table; none when there is none.
Result<std::optional<SavedSearchResult>> findNotificationSavedSearch(const LocalDataRepository& data);

// Runs the saved search again and counts the rows of its page (a back-end query only on
// its instance's own host). 0 when its menu path is gone or the run gives no rows; the
// reason when the run fails.
Result<std::size_t> countSavedSearchRows(const SearchParts& parts, const SavedSearchResult& savedSearch);

class NotificationCounter {
public:
    explicit NotificationCounter(NotificationSource source = {findNotificationSavedSearch, countSavedSearchRows});

    // The count of a run searched with the parts (the flagged saved search read from their
    // local tables); 0 without a flagged saved search. A failed lookup or run is logged and
    // gives the reason, so the caller keeps the count it showed.
    Result<std::size_t> getSearchResult(const SearchParts& parts);
    // The flagged saved search, looked up again while none is held.
    Result<std::optional<SavedSearchResult>> notificationSavedSearch(const LocalDataRepository& data);

private:
    Result<std::size_t> countRows(const SearchParts& parts);

    NotificationSource _source;
    std::optional<SavedSearchResult> _savedSearch;
};

}  // namespace plexar
