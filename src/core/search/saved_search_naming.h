#pragma once
// "Save Result" of the result navigation bar: the saved search a shown page is stored as,
// named after its menu path and the moment of saving, and its insert into the store.
#include <chrono>
#include <string>

#include "definition/menu_path.h"
#include "definition/saved_search_result.h"
#include "backend/search_result.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;

// Longer names and descriptions are cut to one character less than these.
inline constexpr std::size_t kSavedNameLimit = 70;
inline constexpr std::size_t kSavedDescriptionLimit = 150;

// "2026-12-15 09:05:03.042" in local time, then the microseconds' three digits when not zero.
std::string savedAtText(std::chrono::system_clock::time_point at);

// With a label: "<label> saved on <moment>" and the code "<LABEL>_<milliseconds>";
// without: the path URL in capital words and the code made the same way from the path
// URL. The description is the menu path's "<description> of <label> saved on <moment>",
// else the name. Codes are capitals with "_" for blanks.
SavedSearchResult newSavedSearch(const SearchResult& page, const MenuPath& menuPath,
                                 std::chrono::system_clock::time_point at);

// Inserts the new saved search of the page, named at the session's time; the stored record
// (with its id), or why the insert failed.
Result<SavedSearchResult> saveSearchResult(const LocalDataRepository& data, std::chrono::system_clock::time_point now, const SearchResult& page, const MenuPath& menuPath);

// What the bar says after a save: A new saved query named " <name>" is created.
std::string savedQueryCreatedText(const SavedSearchResult& saved);

}  // namespace plexar
