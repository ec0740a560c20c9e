#pragma once
// The core side of one entity search screen, used on the core worker only: it prepares
// the search fields, takes the texts the user typed and runs a search button, and hands
// the screen copies of what it should draw.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fields/field_edit.h"
#include "navigation/form_link_request.h"
#include "form/result_card.h"
#include "search/row_selection.h"
#include "search/search_form_elements.h"
#include "search/search_screen_actions.h"
#include "search/search_screen_commands.h"
#include "util/result.h"

namespace plexar {

class SearchResultCache;

class GlobalSettings;
class LocalDataRepository;

// A copy of one result page for the screen; `service` pages on, on the worker only.
struct ResultPageView {
    Json rows = Json::array();
    std::int64_t offset = 0;
    std::string entityPath;
    std::vector<CardField> cardFields;  // of the entity's configuration
    std::optional<EntityType> entityType;         // whose service's bookkeeping the rows carry
    std::shared_ptr<SearchResultService> service;
    // Whether the next-page button is offered: not after a page shorter than its limit.
    bool nextPageMayFollow = true;
    // The view the result screen opens in: the one last chosen.
    SearchResultDisplayType displayType = SearchResultDisplayType::LIST;
    PageState searchPage{};  // a copy of the search screen's page when the rows were found
    // The "Select Action" entries that hand picked rows on to a new transaction.
    std::vector<SelectAction> selectActions;
};

struct SearchRunOutcome {
    std::optional<std::string> message;  // shown instead of rows
    bool failed = false;
    std::optional<ResultPageView> page;  // when rows were found
    // The screen's definition as the run left it (with the typed element values): the
    // result screen opens with it.
    std::shared_ptr<const EntityDefinition> entityDefinition;
};

class SearchScreenSession {
public:
    // The screen's page starts as its opener prepared it (`page`); without an address it
    // points at the entity.
    SearchScreenSession(std::shared_ptr<const EntityDefinition> entityDefinition, std::optional<MenuPath> menuPath,
                        std::optional<AppInstance> appInstance, bool isCloud, PageState page = {});

    // Reads the menu path's search fields (fresh copies with empty texts) and the lists of
    // values they draw from, and gives the form's elements; a failed list leaves its field
    // a text criterion. The menu path also gets its child paths, each with its stored
    // fields: the records opened from the screen show them as tabs. A form whose
    // configuration cannot be read has no sections and the failure as its message.
    SearchFormView prepare(Session& session);

    // The page size typed on the screen (a number, else the settings' size) serves its
    // searches from now on, and no other screen's.
    void choosePerPage(const std::string& typed);

    // Runs the button with the values given (by field name: typed texts, picked keys); a
    // required field left empty stops the search with the form's message. Only criteria
    // with a field record are searched for; element names also take their values.
    SearchRunOutcome run(Session& session, SearchButton button, const std::map<std::string, std::string>& typed);

    // Where the criteria's edits go: the search form, its conditions and the screen's page.
    FieldDocuments criteriaDocuments() const;

    // The entries of the screen's menu: "Create New" only when records may be created.
    std::vector<SearchMenuEntry> menuEntries() const;
    // The text to show after each entry; the new record's form request for "Create New".
    std::string clearResults(SearchResultCache& caches) const;
    std::string clearCriteria();
    // "<Entity Path> is added to favourite" only when the saved row has an id above 0.
    std::string addToFavourite(const LocalDataRepository& data) const;
    // The new record's form starts from the values given, as a search would take them,
    // each text in the shape the entity's records keep its field in (recordsShowingShapes).
    Result<FormOpenRequest> newRecord(Session& session, const std::map<std::string, std::string>& typed);
    // The form of a new chart_header record of the entity; fails with the invalid-path
    // text when the charts have no local menu path.
    Result<FormOpenRequest> newChartDefinition(Session& session) const;
    // The form of the entity's menu_path row, with the local "Menu Path" definition.
    Result<FormOpenRequest> entityConfiguration(const LocalDataRepository& data) const;
    // Remembers that the screen should show its navigate-to button; the text to show.
    std::string showNavigateToButton() const;

    SearchScreenActions actions;

private:
    Result<> loadChildMenus(const LocalDataRepository& data);
    void groupFieldsAsShown();
    // Puts the values given into the search document (the texts of its criteria records
    // and its data) and sets the form's check: every required criterion has a value.
    void takeCriteria(const std::map<std::string, std::string>& typed);
    void takeElementValues(const std::map<std::string, std::string>& typed);
    // The screen's definition changes by replacement: the one handed out stays as it was.
    void useDefinition(std::shared_ptr<const EntityDefinition> definition);

    std::vector<SearchFieldView> _elements;  // of the last preparation, in form order
};

inline constexpr std::string_view kFavouriteNotAdded = "Could not add to favourite: ";
inline constexpr std::string_view kNoNewRecordFound = "No new record found!";
inline constexpr std::string_view kNoNavigateToButton =
    "The navigate-to button is not part of the search screen yet: there is nothing to show.";

// The page of `service` as the screen shows it, in the view the settings last chose.
ResultPageView resultPageViewOf(const GlobalSettings& settings, std::shared_ptr<SearchResultService> service);

// The page after (or before) `page`: a local entity's from the store, any other's from
// its back-end (or the result cache). A next page without rows is still given, with
// kNoNewRecordFound: the screen keeps the old rows but pages on from the empty one.
struct TurnedPage {
    ResultPageView page;
    std::optional<std::string> message;
};
Result<TurnedPage> turnResultPage(const GlobalSettings& settings, const ResultPageView& page, bool previous);

}  // namespace plexar
