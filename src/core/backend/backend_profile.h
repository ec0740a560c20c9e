#pragma once
// What a back-end system answers as plain values: the keys and words of its searches and
// paging, where its replies keep their rows, what its records allow, how a definition
// learns its element names, and flags of its write, link, login, navigation and lookup
// rules. Each system sets its profile in its own folder (backend/<system>/); what it
// does differently beyond values is a method of its object (backend/backend_system.h).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "util/enums.h"
#include "util/link_query_form.h"

namespace plexar {

struct SearchRules {
    std::string_view filterKey{};      // the URL parameter of the criteria: "q", "$filter", ...
    std::size_t shortestFilter = 0;  // a criteria text shorter than this sends no filter
    // The first page is filtered by the search form's criteria; else by the definition's
    // element values.
    bool collectsCriteria = true;
    bool containsFunction = false;  // an OData filter asks "contains(<field>,'<text>')", else "substringof"
};

struct PagingRules {
    std::string_view pageSizeKey{};  // "limit", "$top", ...
    std::string_view offsetKey{};    // "offset", "$skip", ...
    bool inQueryText = false;      // the paging words are clauses of the query text: "+OFFSET+40"
    std::int64_t firstPosition = 0;  // the position written for the first row
    bool ordersByParameter = false;  // a row order is asked with "&orderBy=<field>"
    bool positionFirst = false;      // the offset clause of a query text comes before the page size's
};

// The query language of the systems that are searched with a SELECT in the URL.
struct QueryLanguageRules {
    std::string_view select{};        // "<parameter>=SELECT+...+from+", the object's name follows
    bool escapesQuotes = false;     // criteria quotes travel as "%27"
    std::string_view pageSizeWord{};  // the page-size clause of a list of values: "LIMIT", ...
    std::string_view firstPageSize{};  // what precedes the page size of a search's first page
};

struct ReplyRules {
    std::string_view rowsKey{};    // the member holding the rows: "items", "value", ...; empty: the reply itself
    bool holdsRestRows = false;  // the rows are unwrapped from the reply before they are shown
    // The member of every record that is the service's own bookkeeping, not a value of the
    // record: no field, card line, tile or column shows it.
    std::string_view hiddenField{};
};

struct AddressRules {
    bool takesAlternateHost = true;  // the definition's alternate host replaces the instance's
    bool moduleFormOnly = false;     // a definition naming a module has no URL but the module's form
    std::string_view searchPath{};     // the path every search is sent to, else the entity's own
    bool searchesAtQuery = false;    // "sobjects/<path>" of the entity URL becomes "query"
    bool rowsHaveLinks = false;      // a search row names the address of its record
    bool opensRowsByLink = false;    // a search row opens its record through the row's address
    bool localTable = false;         // records are rows of a local table, the entity path their address
};

struct RecordRules {
    bool restRecords = false;  // records are read and saved through the back-end's REST service
    // Which events of a record the document cache serves: every event, else the reads (get
    // and read) and, with `cachesCopies`, the copies (copy and copy to new).
    bool cachesEveryEvent = true;
    bool cachesCopies = false;
};

// How an entity definition learns its element names from one record of the back-end.
struct DefinitionProbe {
    std::string_view operation{};     // names the probe in log lines
    EntityType login = EntityType::oracleCloud;  // whose login reads the probe
    std::string_view missingLogin{};  // why nothing was probed without that login
    bool byInstanceCode = false;    // the login is the active instance of the definition's instance code
    std::string_view pathSuffix{};    // empty: the entity URL is probed; else "<entity path><suffix>" on the instance
    bool recordInODataResults = false;  // the probed record is the first of "d"."results", else of "items"
    bool savesInMenuPaths = false;  // a learned definition becomes that of the menu paths of its path
    bool cachedNeedsElementNames = false;  // a cached definition serves only with element names
    bool localByName = false;       // a definition of the local instance or admin module is a local one
};

// How records are written, created and acted on.
struct WriteRules {
    bool createsAtEntityUrl = false;        // an open form's new record goes to the definition's entity URL
    bool nestsNewChildUnderParent = true;   // a new child record is posted inside its parent's path
    bool collapsesBasicsLines = false;      // the basics tab's changes of several lines are sent as one
    bool overridesByParentPath = false;     // a child of a transaction path takes that path's overrides
    bool numbersAsNumbers = false;          // number fields travel as JSON numbers
    bool answersWithRecord = false;         // a write's answer holds the whole record: the form takes it
    bool takesDefinitionPostPathCode = true;  // a new transaction may follow the searched definition's post path
    bool fillsLinesFromFetchedLine = true;    // the override's first fetched line fills every new line
    bool camelCaseOverrideLines = false;      // an override's default line has camel-case names
    // How a new record brings the rows of its child tabs (an order's lines): inside the
    // record under the child tab's key cut to its last "_" part; with
    // `linesNamedByService` under the service's own name of the child collection; with
    // `linesAfterRecord` each row created on its own once the record exists.
    bool linesNamedByService = false;
    bool linesAfterRecord = false;
    // Its records keep some fields as objects that travel whole (an email {"Address": …}):
    // a text carried into a new record takes the shape the entity's records hold its field in.
    bool keepsFieldShapes = false;
    // The login whose instance saves the system's open forms when it is not that of the
    // form's own type.
    std::optional<EntityType> openFormLogin{};
    // The login whose REST layer serves the records a new transaction is pre-filled from,
    // and the module they live in there.
    EntityType prefillLogin = EntityType::oracleCloud;
    std::string_view prefillModule = "fscmRestApi";
};

// How a record links to its lines and children.
struct LinkRules {
    bool childPathTakesPageSize = true;     // a child's own path is read a page at a time
    bool childTakesSelfLink = false;        // a child read as one record takes its "self" link as its path
    bool childMenuByParentPath = true;      // a child menu path is named "<parent path>-<name>"
    std::string_view referencePrefix{};       // fields named so are references to other records
    bool objectsAreReferences = false;      // object values are references to other records
    bool linksAnswerODataRows = false;      // a record link answers with OData rows under "d"
    bool addressesLinesInOwnSet = false;    // a line read through its order is addressed in its own entity set
    bool linksByNamedKeys = false;          // a record's link is "<entity path>(<key>=<value>,...)"
    LinkQueryForm queryForm{};              // the query form of its links; none without a marker
};

// How the system's logins serve its requests.
struct SessionRules {
    bool keepsOneSession = false;       // a new login replaces the other sessions of the type
    bool ownInstanceHeaders = false;    // asked for the Oracle Cloud login's headers, it sends its instance's
    std::string_view redirectHost = "127.0.0.1";  // the host the sign-in answer is sent back to
    bool checksRoleAccess = false;      // entities are open to the roles the login names only
    // Its requests and role access need the token of a login (JWT or OAuth2): basic
    // authorization cannot serve it.
    bool needsTokenLogin = false;
};

// A standard configuration file of a system's application: an asset name, or a name below
// the address the standard files are downloaded from.
struct StandardFile {
    std::string_view name;
    bool download = false;
};

// Where the system leads on screen.
struct NavigationRules {
    std::optional<ApplicationType> applicationType{};  // the standard files an instance installs
    bool needsApplicationType = false;  // an application of the type names its application type
    bool dashboardWhenAtBottom = false; // the default dashboard is pushed only onto the bottom screen
    bool cloudResults = false;          // saved searches show their results as the cloud's
    bool titlesFromPathTail = false;    // a title from a path with "/" is its last segment, without "A "
    // The name of the system's default dashboard of ready-made tiles, which an instance
    // without a type opens when the "DefaultMainDashboard" setting holds it; none when empty.
    std::string_view defaultDashboard{};
    bool dashboardByBusinessArea = false;    // its default dashboard lists the modules by business area
    bool dashboardModulesOfOwnType = false;  // its default dashboard's module tiles open for the system's type
    // The configuration files an application of its application type installs: path files
    // first, then field files.
    std::span<const StandardFile> standardFiles{};
};

// The lists a search or a form picks values from.
struct LookupRules {
    bool lovByQuery = false;            // a list of values reads its rows with a query, not at its collection
    bool lovLinks = false;              // a record's "lov" links name the lists of values of its fields
    std::string_view lovModule{};         // the module of a list of values whose definition names none
    bool lovModuleOnlyInMenus = false;  // a list of values outside a menu path is read without the module
    bool lovReadsAnyStatus = false;     // a list of values reads every answer, not only 200 with JSON
    bool lovFollowsNextLinks = false;   // the service pages a list with "@odata.nextLink": it is read on
    std::string_view lookupQuery{};       // appended to a lookup's search URL before the entity's name
    bool organisationRequired = false;  // "organizationId" and "orgId" are required in every search
    // An item or product typed into a record is looked up, in the organisation of the
    // record's form, for its serial-number rule (BackendSystem::serialRuleOfItem).
    bool looksUpItems = false;
    // The members of the form's changes that name that organisation; the first found is it.
    std::span<const std::string_view> itemOrganizationMembers{};
};

// The parts a system plays for the generic code where nothing it holds names a system
// (backend/default_systems.h); each is played by one system.
struct SystemRoles {
    bool signsInUntypedInstances = false;  // an instance without a type signs in as it
    bool groupsUntypedModules = false;     // its module groups show on a dashboard given no type
    bool typesDescribedTables = false;     // the menu paths written from table descriptions are its
    bool typesDocumentedApis = false;      // the menu paths imported from REST API documents are its
    bool typesUntypedLists = false;        // a list of values that names no type is its
    // Its login reaches the maker's ERP (which answers as it does): the ERP's searches, the
    // reads at an address of its records, the pages of a saved search.
    bool reachesErp = false;
    bool keepsConfiguration = false;  // its server keeps the program's REST API configuration
    bool readsOutsideAddresses = false;  // its client reads the outside address of a message tile
    bool companyIsASetting = false;   // its records are per company, chosen on the Settings screen
};

struct BackendProfile {
    SearchRules search = {};
    PagingRules paging = {};
    QueryLanguageRules queryLanguage = {};
    ReplyRules reply = {};
    AddressRules address = {};
    RecordRules records = {};
    DefinitionProbe probe = {};
    WriteRules write = {};
    LinkRules links = {};
    SessionRules session = {};
    NavigationRules navigation = {};
    LookupRules lookup = {};
    SystemRoles roles = {};
    std::string_view name{};  // the system as messages name it; empty: by its type's text
};

// The parts several systems share.
namespace profile_parts {

inline constexpr PagingRules kOraclePaging{.pageSizeKey = "limit", .offsetKey = "offset", .ordersByParameter = true};
inline constexpr PagingRules kPlainPaging{.pageSizeKey = "limit", .offsetKey = "offset"};
// OData servers ignore a plain "skip", so every page would be the first.
inline constexpr PagingRules kODataPaging{.pageSizeKey = "$top", .offsetKey = "$skip"};
inline constexpr SearchRules kOracleSearch{.filterKey = "q", .shortestFilter = 2};
// OData V2 asks "substringof"; the V4 services override it.
inline constexpr SearchRules kODataSearch{.filterKey = "$filter", .shortestFilter = 2};

constexpr ReplyRules rowsUnder(std::string_view key)
{
    return {.rowsKey = key, .holdsRestRows = true};
}

inline constexpr AddressRules kLinkedRows{.rowsHaveLinks = true, .opensRowsByLink = true};

inline constexpr RecordRules kCachedReads{.restRecords = true, .cachesEveryEvent = false};
inline constexpr RecordRules kCachedReadsAndCopies{.restRecords = true, .cachesEveryEvent = false, .cachesCopies = true};

// Every system without a probe of its own learns through the Oracle Cloud login.
inline constexpr DefinitionProbe kCloudProbe{.operation = "getEntityDetailsForCloud",
                                             .login = EntityType::oracleCloud,
                                             .missingLogin = "no active Oracle Cloud login",
                                             .localByName = true};

// The profile under the name messages give its system.
constexpr BackendProfile named(BackendProfile profile, std::string_view name)
{
    profile.name = name;
    return profile;
}

// The profile with the roles its system plays.
constexpr BackendProfile playing(BackendProfile profile, SystemRoles roles)
{
    profile.roles = roles;
    return profile;
}

}  // namespace profile_parts

}  // namespace plexar
