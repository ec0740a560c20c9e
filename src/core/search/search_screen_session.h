#pragma once
// The core side of one entity search screen, used on the core worker only: it prepares
// the search fields, takes the texts the user typed and runs a search button, and hands
// the screen copies of what it should draw.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "search/search_screen_actions.h"
#include "navigation/form_link_request.h"
#include "search/search_screen_commands.h"

namespace plexar {

struct SearchFieldView {
    std::string name;
    std::string label;  // the field's label, else its name
    bool required = false;
};

struct SearchSectionView {
    std::string title;  // "DEFAULT" shows as "Default"
    std::vector<SearchFieldView> fields;
};

// A copy of one result page for the screen; `service` pages on, on the worker only.
struct ResultPageView {
    Json rows = Json::array();
    std::int64_t offset = 0;
    std::string entityPath;
    std::shared_ptr<SearchResultService> service;
    // The view the result screen opens in: the one last chosen.
    SearchResultDisplayType displayType = SearchResultDisplayType::LIST;
};

struct SearchRunOutcome {
    std::optional<std::string> message;  // shown instead of rows
    bool failed = false;
    std::optional<ResultPageView> page;  // when rows were found
};

class SearchScreenSession {
public:
    SearchScreenSession(std::shared_ptr<EntityDefinition> entityDefinition, std::optional<MenuPath> menuPath,
                        std::optional<AppInstance> appInstance, bool isCloud);

    // Reads the menu path's search fields (fresh copies with empty texts) and the lists of
    // values they draw from; a failed list leaves the fields as they are.
    std::vector<SearchSectionView> prepare();

    // Runs the button with the typed texts (by field name); a required field left empty
    // stops the search with the form's message.
    SearchRunOutcome run(SearchButton button, const std::map<std::string, std::string>& typed);

    // The entries of the screen's menu that it runs: "Create New" (when records may be
    // created), clearing the criteria and the cached result, and adding to favourites.
    std::vector<SearchMenuEntry> menuEntries() const;
    // The text to show after each entry; the new record's form request for "Create New".
    std::string clearResults() const;
    std::string clearCriteria();
    // "<Entity Path> is added to favourite" only when the saved row has an id above 0.
    std::string addToFavourite() const;
    Result<FormOpenRequest> newRecord() const;

    SearchScreenActions actions;

private:
    std::vector<SearchSectionView> sections() const;
};

inline constexpr std::string_view kFavouriteNotAdded = "Could not add to favourite: ";
inline constexpr std::string_view kNoNewRecordFound = "No new record found!";

// The page of `service` as the screen shows it.
ResultPageView resultPageViewOf(std::shared_ptr<SearchResultService> service);

// The page after (or before) `page`: a local entity's from the store, any other's from
// its back-end (or the result cache). A next page without rows is still given, with
// kNoNewRecordFound: the screen keeps the old rows but pages on from the empty one.
struct TurnedPage {
    ResultPageView page;
    std::optional<std::string> message;
};
Result<TurnedPage> turnResultPage(const ResultPageView& page, bool previous);

}  // namespace plexar
