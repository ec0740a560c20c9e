#pragma once
// How a back-end system serves the lists a search or a form picks values from: the
// address of a list of values, the query of a lookup, the lists a search prepares and
// the fields it requires. Part of the back-end profile (backend/backend_profile.h).
#include <string_view>

namespace plexar {

// The lists a search form reads before it shows its fields.
enum class PreparedLists {
    none,
    sapRequiredLovs,           // the lists of values of the required fields
    ebsTransactionTypes,       // an empty list of the EBS inventory transaction types
    oracleTransactionTypes,    // the Oracle Cloud inventory transaction types, once per session
};

struct LookupRules {
    bool lovByQuery = false;            // a list of values reads its rows with a query, not at its collection
    bool lovLinks = false;              // a record's "lov" links name the lists of values of its fields
    std::string_view lovModule;         // the module of a list of values whose definition names none
    bool lovModuleOnlyInMenus = false;  // a list of values outside a menu path is read without the module
    bool lovReadsAnyStatus = false;     // a list of values reads every answer, not only 200 with JSON
    bool lovFollowsNextLinks = false;   // the service pages a list with "@odata.nextLink": it is read on
    std::string_view lookupQuery;       // appended to a lookup's search URL before the entity's name
    PreparedLists preparedLists = PreparedLists::none;
    bool organisationRequired = false;  // "organizationId" and "orgId" are required in every search
};

}  // namespace plexar
