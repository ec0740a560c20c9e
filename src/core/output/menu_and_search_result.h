#pragma once
// The content of one report tab: the executed search of a menu path, or a saved query
// that the tab runs when it is shown.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definition/menu_path.h"
#include "definition/saved_search_result.h"
#include "search/search_result_service.h"
#include "util/enums.h"

namespace plexar {

// The titles of all tabs of a report, in tab order: tab i is titled by entry i.
using ReportTitles = std::vector<std::optional<std::string>>;

struct MenuAndSearchResult {
    explicit MenuAndSearchResult(MenuAndSearchResultType type) : type(type) {}

    std::shared_ptr<SearchResultService> searchResultService;  // of a MENU tab
    std::optional<MenuPath> menuPath;
    std::optional<SavedSearchResult> savedSearchResult;         // of a SAVED_QUERY tab
    MenuAndSearchResultType type;
    // One list shared by every tab of one computation.
    std::shared_ptr<const ReportTitles> reportTitle;
};

}  // namespace plexar
