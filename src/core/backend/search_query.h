#pragma once
// The URL of the first page of a search as the entity's back-end system writes it: the
// base URL of the entity, the criteria text of its query language and the page size. The first page
// never carries an offset. Criteria texts count only from a minimum length, so a text
// that is only joiners ("&", "+AND") sends no filter.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "session/page_state.h"
#include "store/search_criteria.h"
#include "util/result.h"

namespace plexar {

class GlobalSettings;
class LoginState;

struct SearchQueryInputs {
    const GlobalSettings& settings;  // with the logins, address the back-end
    const LoginState& logins;
    const EntityDefinition& entityDefinition;
    const std::optional<AppInstance>& appInstance;
    const std::vector<SearchCriteria>& criteria;
    std::int64_t limit;
    const PageState& page;  // of the search screen: the ERP search pages from its address
};

struct FirstPage {
    std::string searchUrl;      // the entity's base URL, given to the service
    std::string fullSearchUrl;  // what is requested
    std::int64_t offset = 0;
    bool serviceHasInstance = true;  // the service asks the search's instance
};

// Whether the first page of the type is filtered by the search form's criteria: every
// system but those searched through the ERP's pages, which filter by the definition's
// element values.
bool firstPageCollectsCriteria(std::optional<EntityType> entityType);

// The first page as the system of the definition's type writes it
// (BackendSystem::firstSearchPage). Fails when what it needs is missing (an instance, a
// URL, the ERP base URL or page).
Result<FirstPage> firstPageOf(const SearchQueryInputs& inputs);

// --- The builders several systems share ---

// The criteria text when it reaches the system's minimum length, else none.
std::optional<std::string> presentFilter(std::string text, std::size_t minimum);
// The search's instance; fails without one.
Result<const AppInstance*> requiredInstance(const SearchQueryInputs& inputs);
// The entity's search URL with "?"; fails without one.
Result<std::string> searchUrlOf(const SearchQueryInputs& inputs);
// "<base>q=<criteria>&limit=<limit>" in the Oracle query language.
FirstPage oracleFirstPage(const SearchQueryInputs& inputs, std::string base);
// "<search URL>$filter=<criteria>&$top=<limit>"; `withInstance`: the search needs its
// instance and the service asks it.
Result<FirstPage> odataFirstPage(const SearchQueryInputs& inputs, bool withInstance);
// "<search URL><select><entity>+where<criteria><first page size><limit>".
Result<FirstPage> queryLanguageFirstPage(const SearchQueryInputs& inputs);
// The ERP's search page of the screen's current page.
Result<FirstPage> erpFirstPage(const SearchQueryInputs& inputs);

// The definition's element names with the text of their values, for every value that is
// present and not the text "null", in element order.
std::vector<std::pair<std::string, std::string>> givenElementValues(const EntityDefinition& entityDefinition);

// The ERP's query text from the definition's element values: "<name>=ANEQ<value>&" for
// each value that is present and not "null"; "" when none is.
std::string getQueryStringForQorvaneREST(const EntityDefinition& entityDefinition);

}  // namespace plexar
