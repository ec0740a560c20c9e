#pragma once
// The controller behind one entity search screen: the search run of its "Search" and
// "View" buttons, which collects the criteria, builds the first page's URL in the dialect
// of the entity's back-end and runs the page through a SearchResultService. The screen
// sets the fields when it starts and reads `searchResultService` to show the rows.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "form/form_header.h"
#include "search/search_result_service.h"
#include "session/page_state.h"
#include "util/result.h"

namespace plexar {

class GlobalSettings;
class LocalDataRepository;

inline constexpr std::string_view kEnterRequiredFields = "Enter all required fields and then click on Search";
inline constexpr std::string_view kNoResultsFound = "No Results Found. Change criteria and search again";

class SearchScreenActions {
public:
    bool isCloud = false;
    std::shared_ptr<const EntityDefinition> entityDefinition;
    // Its form fields carry the typed texts in their text controllers.
    FormHeaderPtr searchFormHeader;
    // Its changedData["search_criteria"] holds the condition chosen per field.
    FormHeaderPtr criteriaFormHeader;
    // The search form's validation; none while the form is not built.
    std::function<bool()> validateForm;
    std::shared_ptr<SearchResultService> searchResultService;  // of the last search
    std::optional<MenuPath> menuPath;
    std::optional<AppInstance> appInstance;
    // The page of the search screen: its title, its address and the page it searches.
    std::shared_ptr<PageState> page = std::make_shared<PageState>();

    // The page size of the screen's searches: the one typed on it, else the settings'.
    std::int64_t pageSize(const GlobalSettings& settings) const;

    // One search of the first page. None when the page has rows (the screen shows
    // `searchResultService`), else the message to show: the form's, the page's error or
    // that nothing was found. Fails when the branch lacks what it needs.
    Result<std::optional<std::string>> completeSearchButtonAction(const SearchParts& parts);

    // --- The other actions of the screen's menu; the screen opens what they prepare ---

    // A copy of the search document for a new record of the entity, in create mode: the
    // new form starts from the values typed into the search form, on a new form's page
    // (`opened`). A typed text takes the shape its field has in the first of `records` (of
    // the entity: recordsShowingShapes) that holds it: an object read as one value holds
    // the text in its shown member (util/object_values.h); else the text stays a text.
    Result<FormHeaderPtr> completeNewRecordAction(PageState& opened, const Json& records = Json::array()) const;
    // Records of the entity showing the shapes its fields have, where its system keeps them
    // (WriteRules::keepsFieldShapes) and a text was typed into the search form: the rows the
    // last search found, else the entity's first record, read for it without criteria.
    // None elsewhere. Fails when that record cannot be read.
    Result<Json> recordsShowingShapes(const SearchParts& parts) const;
    // The menu_path row of the entity (the path and module matched exactly, else the
    // first row whose path and module contain them) with the local "Menu Path"
    // definition its form opens with. Fails when no row stores a definition.
    struct PathUpdateForm {
        Json row;
        std::shared_ptr<const EntityDefinition> definition;
    };
    Result<PathUpdateForm> completePathUpdateAction(const LocalDataRepository& data, PageState& opened) const;
    // Adds the entity's menu path to the user's favourites: the saved row, or none when
    // the table refused it (a menu path without id).
    Result<std::optional<Json>> completeAddToFavouriteAction(const LocalDataRepository& data) const;
    // The data of a new chart_header record of the entity: its name, code, path, module,
    // application and size; the chart's own values win over the entity's.
    Result<Json> completeNewChartDefinition() const;

    // The page's criteria: "NULL"/"NOT NULL" conditions first, then every changed field
    // with a text (not "null" in any case) in form order, its condition or "=".
    void _getAndSearchQueryString(SearchResult& searchResult) const;

private:
    Result<std::shared_ptr<SearchResultService>> _getLocalSearchResults(const SearchParts& parts);
    Result<std::shared_ptr<SearchResultService>> _getBackEndSearchResults(const SearchParts& parts);
};

}  // namespace plexar
