#pragma once
// What the entity search screen runs besides drawing: its two search buttons, clearing
// the entity's cached page and the typed criteria, and the entries of its menu. Each
// gives the text the screen shows; none of them touches a widget.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "form/form_header.h"
#include "search/search_screen_actions.h"
#include "util/enums.h"

namespace plexar {

class SearchResultCache;

inline constexpr std::string_view kNothingToClear = "Nothing to clear as no module is selected";
inline constexpr std::string_view kSearchResultsCleared = "Search Results Cleared";
inline constexpr std::string_view kSearchCriteriaCleared = "Search Criteria Cleared";
inline constexpr std::string_view kSearchFailed = "An error occurred in completing search result : \n";

// "Search" asks the back-end again (the entity's last cached page is dropped first);
// "View" shows the cached page of the same search when there is one.
enum class SearchButton { search, view };

// What one press of a search button leaves for the screen: none when the page has rows
// to show, else a message; `failed` when the search itself failed (its text follows
// kSearchFailed).
struct SearchButtonOutcome {
    std::optional<std::string> message;
    bool failed = false;
};

// Starts from page 0 and runs the search of the actions.
SearchButtonOutcome pressSearchButton(const SearchParts& parts, SearchScreenActions& actions, SearchButton button);

// Removes the last cached page whose URL holds the entity's path; kSearchResultsCleared
// (also when none did), or kNothingToClear for an entity without a module.
std::string clearSearchCache(SearchResultCache& caches, const EntityDefinition& entityDefinition);

// Empties the typed texts of both documents' fields; the chosen conditions stay.
// kSearchCriteriaCleared, or kNothingToClear for an entity without a module.
std::string clearSearchCriteria(const EntityDefinition& entityDefinition, FormHeader& searchFormHeader,
                                FormHeader& criteriaFormHeader);

struct SearchMenuEntry {
    std::string text;
    FormAction action;
    bool enabled = true;
};

// The menu of the search screen, in order, the same entries on every screen so that each
// stands where it stood on the last one. "Create New" is enabled only when records may be
// created: the menu path allows posting (allow_post 1), or, without a menu path, the
// entity is local.
std::vector<SearchMenuEntry> getPopupMenuEntries(const std::optional<MenuPath>& menuPath,
                                                 const EntityDefinition& entityDefinition);

}  // namespace plexar
