#pragma once
// The rules of one back-end system, looked up once by its entity type: how a search is
// written and paged, how a list of values reads its pages, where a reply keeps its
// rows, where a record lives, how it is read, how a definition learns its element
// names, and (in the headers beside this one) how records are written and linked, how
// logins serve requests, where the system leads on screen and how it serves lookups.
// Callers ask the profile instead of branching on the type, so adding or mending a
// system means changing its profile alone (and its REST dialect, backend/rest_service.h).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "definition/backend_profile_links.h"
#include "definition/backend_profile_lookup.h"
#include "definition/backend_profile_navigation.h"
#include "definition/backend_profile_session.h"
#include "definition/backend_profile_write.h"
#include "util/enums.h"

namespace plexar {

// Which first page a search writes and which reader takes the rows of its reply.
enum class SearchDialect { oracleCloud, oracleSimilar, sapCloud, dynamics, serviceNow, salesForce, quickBooks, erp };

// The language the search criteria are written in.
enum class FilterText { oracleSimilar, odata, serviceNow, queryLanguage };

// How a page of a list of values carries its criteria and its paging.
enum class LovPaging {
    oracleQuery,      // "?q=<criteria>", then the page-size and offset parameters
    filterParameter,  // "?<filter key>=<criteria>", then the page-size and offset parameters
    queryWords,       // the page-size and offset words inside the query text
};

// How an OData filter asks for a field that contains a text.
enum class ContainsTerm {
    substringOf,  // "substringof('<text>',<field>)"
    contains,     // "contains(<field>,'<text>')"
};

struct SearchRules {
    SearchDialect dialect = SearchDialect::erp;
    FilterText filterText = FilterText::oracleSimilar;
    std::string_view filterKey;     // the URL parameter of the criteria: "q", "$filter", ...
    std::size_t shortestFilter = 0;  // a criteria text shorter than this sends no filter
    ContainsTerm containsTerm = ContainsTerm::substringOf;
};

struct PagingRules {
    std::string_view pageSizeKey;  // "limit", "$top", ...
    std::string_view offsetKey;    // "offset", "$skip", ...
    bool inQueryText = false;      // the paging words are clauses of the query text: "+OFFSET+40"
    std::int64_t firstPosition = 0;  // the position written for the first row
    bool ordersByParameter = false;  // a row order is asked with "&orderBy=<field>"
    bool positionFirst = false;      // the offset clause of a query text comes before the page size's
};

// The query language of the systems that are searched with a SELECT in the URL.
struct QueryLanguageRules {
    std::string_view select;        // "<parameter>=SELECT+...+from+", the object's name follows
    bool escapesQuotes = false;     // criteria quotes travel as "%27"
    std::string_view pageSizeWord;  // the page-size clause of a list of values: "LIMIT", ...
    std::string_view firstPageSize;  // what precedes the page size of a search's first page
};

// Where the rows of a reply sit.
enum class RowsPlace {
    member,       // under `rowsKey`; the reply itself without one or when the key is missing
    odataEnvelope,  // under "d" then "results", else under "value", else under "items"
    queryResponse,  // the one list inside "QueryResponse"
};

struct ReplyRules {
    RowsPlace rowsPlace = RowsPlace::member;
    std::string_view rowsKey;    // "items", "value", ...; empty: the reply itself
    bool holdsRestRows = false;  // the rows are unwrapped from the reply before they are shown
    std::string_view hiddenField;  // the field of every record that no form shows
};

// How an entity URL is formed when the definition names a module.
enum class ModuleUrl {
    none,               // "<host>/<prefix>/<path>": the module is not part of the URL
    prefixed,           // "<host>/<definition's prefix>/<path>"
    resources,          // "<host>/<module>/resources/<base API>/<prefix>/<path>"; needs the instance
    objects,            // "<host>/<module>/sobjects/<prefix>/<path>"
    company,            // "<host>/<module>/company/<realm>/<prefix>/<path>"; none without the instance
};

// The folder between host and entity path.
enum class PathPrefix {
    none,
    dataFolder,               // "data/"
    definitionAsIs,           // the definition's prefix as it is
    definitionFolder,         // the definition's prefix with a trailing slash
    definitionOrApplication,  // the definition's prefix as a folder, else the application's base path, else "ebs/"
};

// Where the record of a search row lives.
enum class RowLink {
    none,              // rows are no addressable records
    linkHref,          // the first "href" of "link" or "links", else the row's "href"
    metadataUri,       // "__metadata"."uri"
    attributesUrl,     // the instance's host and "attributes"."url"
    entityKeys,        // the entity URL with the row's key values
    sysId,             // "<host>/<prefix>/<path>/<sys_id>"
    idPath,            // "<entity URL>/<Id>"
};

// How the data of a record's child is read.
enum class ChildRead { byUrl, odataRecord, similarRecord, onInstance };

// Where a record is deleted.
enum class DeleteAddress {
    recordPath,     // the record's own path
    entityUrl,      // the record's URL, else the entity URL of its path
    prefixedPath,   // "<host>/<prefix>/<record path>"
    sysIdPath,      // "<host>/<prefix>/<entity path>/<sys_id>"
};

struct AddressRules {
    bool takesAlternateHost = true;  // the definition's alternate host replaces the instance's
    ModuleUrl moduleUrl = ModuleUrl::none;
    PathPrefix pathPrefix = PathPrefix::none;
    std::string_view searchPath;         // the path every search is sent to, else the entity's own
    bool searchesAtQuery = false;        // "sobjects/<path>" of the entity URL becomes "query"
    RowLink rowLink = RowLink::none;
    bool opensRowsByLink = false;        // a search row opens its record through the row's address
    bool localTable = false;             // records are rows of a local table, the entity path their address
    ChildRead childRead = ChildRead::byUrl;
    DeleteAddress deleteAddress = DeleteAddress::recordPath;
};

// Which reader fetches a record.
enum class RecordRead { byUrl, oracleCloud, odata, dynamics, serviceNow, onInstance };

// Which events of a record are served from the document cache.
enum class CachedEvents {
    any,            // every event
    reads,          // get and read
    readsAndCopies, // get, read, copy and copy to new
};

struct RecordRules {
    bool restRecords = false;  // records are read and saved through the back-end's REST service
    RecordRead read = RecordRead::byUrl;
    CachedEvents cachedEvents = CachedEvents::any;
};

// Where the probed record sits in the reply.
enum class ProbeRecord { firstItem, firstODataResult };

// How an entity definition learns its element names from one record of the back-end.
struct DefinitionProbe {
    std::string_view operation;     // names the probe in log lines
    EntityType login = EntityType::oracleCloud;  // whose login reads the probe
    std::string_view missingLogin;  // why nothing was probed without that login
    bool byInstanceCode = false;    // the login is the active instance of the definition's instance code
    std::string_view pathSuffix;    // empty: the entity URL is probed; else "<entity path><suffix>" on the instance
    ProbeRecord record = ProbeRecord::firstItem;
    bool savesInMenuPaths = false;  // a learned definition becomes that of the menu paths of its path
    bool cachedNeedsElementNames = false;  // a cached definition serves only with element names
    bool localByName = false;       // a definition of the local instance or admin module is a local one
};

struct BackendProfile {
    SearchRules search;
    PagingRules paging;
    QueryLanguageRules queryLanguage;
    LovPaging lovPaging = LovPaging::oracleQuery;
    ReplyRules reply;
    AddressRules address;
    RecordRules records;
    DefinitionProbe probe;
    // Filled per system from backend/backend_profile_tables.h.
    WriteRules write = {};
    LinkRules links = {};
    SessionRules session = {};
    NavigationRules navigation = {};
    LookupRules lookup = {};
};

// The profile of the back-end system of `type`; the maker's ERP's for no type and for the
// types that are no back-end system (the menu entries' chart, scan and module path differ
// from it only in what they open).
const BackendProfile& backendProfileOf(std::optional<EntityType> type);

// The paging clauses of a query text in the order its language wants them, blanks written
// as "+": "LIMIT+20+OFFSET+40", "STARTPOSITION+41+MAXRESULTS+20". `offset` counts the rows
// skipped.
std::string queryPagingWords(const BackendProfile& profile, std::int64_t pageSize, std::int64_t offset);

}  // namespace plexar
