/*
 * Decides, for each kind of back-end, how records are searched, paged, addressed, read and probed,
 * as constant rule sets. Small builder functions fix what a family of systems shares and take as
 * parameters what differs within it; `completed` then adds the write, link, session, navigation
 * and lookup rules for the type. The profiles are constexpr, so they are built at compile time,
 * hold no changing state and must be defined before another profile uses them. At run time
 * backendProfileOf picks the profile of an entity type, and queryPagingWords turns a profile's
 * paging rules into query text.
 */
#include "definition/backend_profile.h"

#include "definition/backend_profile_tables.h"

namespace plexar {
namespace {

// The fields in these initialisers must stay in the order the struct declares them, since C++
// rejects designated initialisers out of order, and a field left out would quietly take its
// default. This set equals kPlainPaging except for ordersByParameter, which only the Oracle
// profiles turn on.
constexpr PagingRules kOraclePaging{.pageSizeKey = "limit",
                                    .offsetKey = "offset",
                                    .inQueryText = false,
                                    .firstPosition = 0,
                                    .ordersByParameter = true,
                                    .positionFirst = false};
// Used through kErpBase by the ERP, external REST, chart, scan and module path profiles, and by
// the local one, which copies it from kErp. A change here reaches all six.
constexpr PagingRules kPlainPaging{.pageSizeKey = "limit",
                                   .offsetKey = "offset",
                                   .inQueryText = false,
                                   .firstPosition = 0,
                                   .ordersByParameter = false,
                                   .positionFirst = false};
// OData servers ignore a plain "skip", so every page would be the first.
constexpr PagingRules kODataPaging{.pageSizeKey = "$top",
                                   .offsetKey = "$skip",
                                   .inQueryText = false,
                                   .firstPosition = 0,
                                   .ordersByParameter = false,
                                   .positionFirst = false};
// For the systems whose filter and paging travel as separate URL parameters. Only Salesforce and
// QuickBooks have a query language instead, the same two whose paging sets inQueryText, so the two
// settings have to change together.
constexpr QueryLanguageRules kNoQueryLanguage{
    .select = "", .escapesQuotes = false, .pageSizeWord = "", .firstPageSize = ""};

// For a reply that holds its rows in one named member: "items" for Oracle, "value" for Dynamics,
// "result" for ServiceNow and "records" for Salesforce. SAP and QuickBooks nest their rows deeper
// and so have reply rules of their own.
constexpr ReplyRules rowsUnder(std::string_view key)
{
    return {.rowsPlace = RowsPlace::member, .rowsKey = key, .holdsRestRows = true, .hiddenField = ""};
}

// OData V2 puts a "__metadata" object with the record's own uri into each entry. It is not a data
// field of the record, so it is named here as hidden, while sapAddress takes the row link from
// that uri.
constexpr ReplyRules kSapReply{
    .rowsPlace = RowsPlace::odataEnvelope, .rowsKey = "", .holdsRestRows = true, .hiddenField = "__metadata"};
// Unlike rowsUnder, this leaves holdsRestRows off, in step with kNoRestRecords, which the ERP
// family uses beside it. The local profile is the exception: it has kNoRestRecords but takes its
// reply from rowsUnder, so there holdsRestRows is on.
constexpr ReplyRules kPlainReply{
    .rowsPlace = RowsPlace::member, .rowsKey = "", .holdsRestRows = false, .hiddenField = ""};

// The neutral address rules of the ERP family: no module URL, no path prefix and no row link, so
// opensRowsByLink is off as well. The local profile repeats these values but turns on
// opensRowsByLink and localTable; a change here does not reach it.
constexpr AddressRules kNoAddress{.takesAlternateHost = true,
                                  .moduleUrl = ModuleUrl::none,
                                  .pathPrefix = PathPrefix::none,
                                  .searchPath = "",
                                  .searchesAtQuery = false,
                                  .rowLink = RowLink::none,
                                  .opensRowsByLink = false,
                                  .localTable = false,
                                  .childRead = ChildRead::byUrl,
                                  .deleteAddress = DeleteAddress::recordPath};

// Only the module URL, the path prefix and the way children are read vary among the Oracle
// systems. Links taken from linkHref and deletion at entityUrl are found in no other family, so
// code handling those two values concerns Oracle alone.
constexpr AddressRules oracleAddress(ModuleUrl moduleUrl, PathPrefix pathPrefix, ChildRead childRead)
{
    return {.takesAlternateHost = true,
            .moduleUrl = moduleUrl,
            .pathPrefix = pathPrefix,
            .searchPath = "",
            .searchesAtQuery = false,
            .rowLink = RowLink::linkHref,
            .opensRowsByLink = true,
            .localTable = false,
            .childRead = childRead,
            .deleteAddress = DeleteAddress::entityUrl};
}

// Reading children as odataRecord is fixed for SAP and used by no other family. The cloud system
// passes a prefixed module URL and the definition's own prefix; the other SAP systems pass none
// for both.
constexpr AddressRules sapAddress(ModuleUrl moduleUrl, PathPrefix pathPrefix)
{
    return {.takesAlternateHost = true,
            .moduleUrl = moduleUrl,
            .pathPrefix = pathPrefix,
            .searchPath = "",
            .searchesAtQuery = false,
            .rowLink = RowLink::metadataUri,
            .opensRowsByLink = true,
            .localTable = false,
            .childRead = ChildRead::odataRecord,
            .deleteAddress = DeleteAddress::recordPath};
}

// Only the prefix varies: Finance serves its OData entities below a data folder, while Business
// Central passes none. Rows are found by their entity keys, since OData V4 rows carry no
// "__metadata" uri as SAP's do.
constexpr AddressRules dynamicsAddress(PathPrefix pathPrefix)
{
    return {.takesAlternateHost = true,
            .moduleUrl = ModuleUrl::none,
            .pathPrefix = pathPrefix,
            .searchPath = "",
            .searchesAtQuery = false,
            .rowLink = RowLink::entityKeys,
            .opensRowsByLink = true,
            .localTable = false,
            .childRead = ChildRead::onInstance,
            .deleteAddress = DeleteAddress::prefixedPath};
}

// Turns restRecords on together with the way of reading, so a profile built here cannot name a
// reader while claiming to have no REST records. The caller still chooses the cached events: reads
// for Oracle, Salesforce and QuickBooks, readsAndCopies for the OData systems and ServiceNow.
constexpr RecordRules restRecords(RecordRead read, CachedEvents cachedEvents)
{
    return {.restRecords = true, .read = read, .cachedEvents = cachedEvents};
}

// Shared by the ERP family and the local profile. It is the only place where CachedEvents::any is
// used, so that value goes together with restRecords being off.
constexpr RecordRules kNoRestRecords{.restRecords = false, .read = RecordRead::byUrl, .cachedEvents = CachedEvents::any};

// Every system without a probe of its own learns through the Oracle Cloud login.
constexpr DefinitionProbe kCloudProbe{.operation = "getEntityDetailsForCloud",
                                      .login = EntityType::oracleCloud,
                                      .missingLogin = "no active Oracle Cloud login",
                                      .byInstanceCode = false,
                                      .pathSuffix = "",
                                      .record = ProbeRecord::firstItem,
                                      .savesInMenuPaths = false,
                                      .cachedNeedsElementNames = false,
                                      .localByName = true};
// Shared by all three SAP profiles, so the on-premise system also names the SAP HANA cloud login
// here. The record is taken as firstODataResult rather than firstItem, matching the OData envelope
// in kSapReply, and localByName is off, unlike in kCloudProbe.
constexpr DefinitionProbe kSapProbe{.operation = "getEntityDetailsForSAPCloud",
                                    .login = EntityType::sapHanaCloud,
                                    .missingLogin = "no active SAP HANA cloud login",
                                    .byInstanceCode = false,
                                    .pathSuffix = "",
                                    .record = ProbeRecord::firstODataResult,
                                    .savesInMenuPaths = false,
                                    .cachedNeedsElementNames = false,
                                    .localByName = false};
// The odd one out among the probes: it goes by instance code, adds a path suffix, saves in menu
// paths and needs element names in what is cached, all of which the other two leave off. Only
// kOracleCloudSimilar uses it, so these settings can change without touching another system.
constexpr DefinitionProbe kSimilarProbe{.operation = "getEntityDetailsForOracleCloudSimilar",
                                        .login = EntityType::oracleCloudSimilar,
                                        .missingLogin = "no active instance for the entity",
                                        .byInstanceCode = true,
                                        .pathSuffix = "/entity",
                                        .record = ProbeRecord::firstItem,
                                        .savesInMenuPaths = true,
                                        .cachedNeedsElementNames = true,
                                        .localByName = false};

// Callers differ in the dialect alone; the filter style and the "q" key are the same for each.
// Since kErpBase calls this too, a change here also alters the searches of the ERP family and of
// local entities, not just Oracle's.
constexpr SearchRules oracleSearch(SearchDialect dialect)
{
    return {.dialect = dialect,
            .filterText = FilterText::oracleSimilar,
            .filterKey = "q",
            .shortestFilter = 2,
            .containsTerm = ContainsTerm::substringOf};
}

// Dynamics speaks OData V4, which asks "contains"; SAP speaks V2's "substringof".
constexpr SearchRules odataSearch(SearchDialect dialect)
{
    // Each dialect but dynamics gets substringOf, so sapCloud and erp both do. Another OData V4
    // dialect passed in here would have to be added to the condition below, because V4 replaced
    // "substringof" with "contains".
    return {.dialect = dialect,
            .filterText = FilterText::odata,
            .filterKey = "$filter",
            .shortestFilter = 2,
            .containsTerm =
                dialect == SearchDialect::dynamics ? ContainsTerm::contains : ContainsTerm::substringOf};
}

// Joins the choices that differ between Oracle systems with what they share: offset paging, rows
// under "items" and cached reads. The result still lacks the five rule groups that `completed`
// fills in, so it has to pass through there before backendProfileOf can hand it out.
constexpr BackendProfile oracle(SearchDialect dialect, const AddressRules& address, RecordRead read,
                                const DefinitionProbe& probe)
{
    return {.search = oracleSearch(dialect),
            .paging = kOraclePaging,
            .queryLanguage = kNoQueryLanguage,
            .lovPaging = LovPaging::oracleQuery,
            .reply = rowsUnder("items"),
            .address = address,
            .records = restRecords(read, CachedEvents::reads),
            .probe = probe};
}

// The counterpart of `oracle` for SAP and Dynamics. Here the reply rules are a parameter too,
// since SAP answers in the V2 envelope and Dynamics under "value", and the cached events cover
// copies as well as reads.
constexpr BackendProfile odata(SearchDialect dialect, const ReplyRules& reply,
                               const AddressRules& address, RecordRead read, const DefinitionProbe& probe)
{
    return {.search = odataSearch(dialect),
            .paging = kODataPaging,
            .queryLanguage = kNoQueryLanguage,
            .lovPaging = LovPaging::filterParameter,
            .reply = reply,
            .address = address,
            .records = restRecords(read, CachedEvents::readsAndCopies),
            .probe = probe};
}

// `base`, the search, paging, reply, address, record and probe rules of `type`, with the
// rest of its rules.
constexpr BackendProfile completed(EntityType type, BackendProfile base)
{
    // `base` came by value, so filling it leaves the caller's constant as it was; kSapOther and
    // kErpBase rely on this to serve several types. The assignments replace whatever the base held
    // in these five groups. They run at compile time, so the table functions have to be constexpr.
    base.write = profile_tables::writeRulesOf(type);
    base.links = profile_tables::linkRulesOf(type);
    base.session = profile_tables::sessionRulesOf(type);
    base.navigation = profile_tables::navigationRulesOf(type);
    base.lookup = profile_tables::lookupRulesOf(type);
    return base;
}

// The type given to `completed` must be the one whose case in backendProfileOf returns this
// constant. Otherwise the search and paging rules of one system would be joined with the write and
// session rules of another. The same holds for the profiles below.
constexpr BackendProfile kOracleCloud = completed(
    EntityType::oracleCloud,
    oracle(SearchDialect::oracleCloud, oracleAddress(ModuleUrl::resources, PathPrefix::none, ChildRead::byUrl),
           RecordRead::oracleCloud, kCloudProbe));
// Takes the dialect, record reading and probe of Oracle Cloud. Among the rules set here only the
// module URL differs, none instead of resources; any further difference comes from the tables that
// `completed` reads.
constexpr BackendProfile kOracleEbs = completed(
    EntityType::oracleEBS,
    oracle(SearchDialect::oracleCloud, oracleAddress(ModuleUrl::none, PathPrefix::none, ChildRead::byUrl),
           RecordRead::oracleCloud, kCloudProbe));
// Stands apart from the two Oracle profiles above: it alone has a path prefix, reads children as
// similarRecord and records by URL, and learns definitions through kSimilarProbe.
constexpr BackendProfile kOracleCloudSimilar = completed(
    EntityType::oracleCloudSimilar,
    oracle(SearchDialect::oracleSimilar,
           oracleAddress(ModuleUrl::none, PathPrefix::definitionOrApplication, ChildRead::similarRecord),
           RecordRead::byUrl, kSimilarProbe));
constexpr BackendProfile kSapHanaCloud = completed(
    EntityType::sapHanaCloud,
    odata(SearchDialect::sapCloud, kSapReply,
          sapAddress(ModuleUrl::prefixed, PathPrefix::definitionAsIs), RecordRead::odata, kSapProbe));
// The on-premise and similar SAP systems are searched through the ERP's pages.
constexpr BackendProfile kSapOther = odata(SearchDialect::erp, kSapReply,
                                           sapAddress(ModuleUrl::none, PathPrefix::none), RecordRead::odata,
                                           kSapProbe);
// kSapOther is only a base and is never handed out, as its five table groups are not filled. This
// profile and the next start from it alike, so they can differ only in those groups.
constexpr BackendProfile kSapHana = completed(EntityType::sapHana, kSapOther);
constexpr BackendProfile kSapHanaCloudSimilar = completed(EntityType::sapHanaCloudSimilar, kSapOther);
constexpr BackendProfile kDynamicsFinance = completed(
    EntityType::msDynamics,
    odata(SearchDialect::dynamics, rowsUnder("value"),
          dynamicsAddress(PathPrefix::dataFolder), RecordRead::dynamics, kCloudProbe));
constexpr BackendProfile kBusinessCentral = completed(
    EntityType::msDynamicsBusiness,
    odata(SearchDialect::dynamics, rowsUnder("value"), dynamicsAddress(PathPrefix::none),
          RecordRead::dynamics, kCloudProbe));

// Fits neither builder: it pages from 0 and caches reads and copies as the OData systems do, but
// under its own "sysparm_" parameter names and with rows under "result". It is the only profile
// that takes no alternate host, and both its row link and its delete address go by the sys_id.
constexpr BackendProfile kServiceNow = completed(EntityType::serviceNow, BackendProfile{
    .search = {.dialect = SearchDialect::serviceNow,
               .filterText = FilterText::serviceNow,
               .filterKey = "sysparm_query",
               .shortestFilter = 3,
               .containsTerm = ContainsTerm::substringOf},
    .paging = {.pageSizeKey = "sysparm_limit",
               .offsetKey = "sysparm_offset",
               .inQueryText = false,
               .firstPosition = 0,
               .ordersByParameter = false,
               .positionFirst = false},
    .queryLanguage = kNoQueryLanguage,
    .lovPaging = LovPaging::filterParameter,
    .reply = rowsUnder("result"),
    // ServiceNow records live on the instance's own host.
    .address = {.takesAlternateHost = false,
                .moduleUrl = ModuleUrl::none,
                .pathPrefix = PathPrefix::definitionFolder,
                .searchPath = "",
                .searchesAtQuery = false,
                .rowLink = RowLink::sysId,
                .opensRowsByLink = true,
                .localTable = false,
                .childRead = ChildRead::onInstance,
                .deleteAddress = DeleteAddress::sysIdPath},
    .records = restRecords(RecordRead::serviceNow, CachedEvents::readsAndCopies),
    .probe = kCloudProbe});

// Salesforce writes its criteria quotes escaped and limits with LIMIT.
constexpr BackendProfile kSalesForce = completed(EntityType::salesForce, BackendProfile{
    .search = {.dialect = SearchDialect::salesForce,
               .filterText = FilterText::queryLanguage,
               .filterKey = "q",
               .shortestFilter = 3,
               .containsTerm = ContainsTerm::substringOf},
    .paging = {.pageSizeKey = "LIMIT ",
               .offsetKey = "OFFSET",
               .inQueryText = true,
               .firstPosition = 0,
               .ordersByParameter = false,
               .positionFirst = false},
    .queryLanguage = {.select = "q=SELECT+FIELDS(ALL)+from+",
                      .escapesQuotes = true,
                      .pageSizeWord = "LIMIT",
                      .firstPageSize = "+limit "},
    .lovPaging = LovPaging::queryWords,
    .reply = rowsUnder("records"),
    .address = {.takesAlternateHost = true,
                .moduleUrl = ModuleUrl::objects,
                .pathPrefix = PathPrefix::none,
                .searchPath = "",
                .searchesAtQuery = true,
                .rowLink = RowLink::attributesUrl,
                .opensRowsByLink = true,
                .localTable = false,
                .childRead = ChildRead::onInstance,
                .deleteAddress = DeleteAddress::recordPath},
    .records = restRecords(RecordRead::onInstance, CachedEvents::reads),
    .probe = kCloudProbe});

// QuickBooks knows no LIMIT: it pages with STARTPOSITION, counted from 1, and MAXRESULTS,
// in that order (its grammar refuses them the other way round), on every page.
constexpr BackendProfile kQuickBooks = completed(EntityType::quickBooks, BackendProfile{
    .search = {.dialect = SearchDialect::quickBooks,
               .filterText = FilterText::queryLanguage,
               .filterKey = "query",
               .shortestFilter = 3,
               .containsTerm = ContainsTerm::substringOf},
    .paging = {.pageSizeKey = "MAXRESULTS ",
               .offsetKey = "STARTPOSITION",
               .inQueryText = true,
               .firstPosition = 1,
               .ordersByParameter = false,
               .positionFirst = true},
    .queryLanguage = {.select = "query=SELECT+*+from+",
                      .escapesQuotes = false,
                      .pageSizeWord = "MAXRESULTS",
                      .firstPageSize = "+STARTPOSITION+1+MAXRESULTS+"},
    .lovPaging = LovPaging::queryWords,
    .reply = {.rowsPlace = RowsPlace::queryResponse, .rowsKey = "", .holdsRestRows = true, .hiddenField = ""},
    // QuickBooks answers queries at "<module>/company/<realm>/query" only.
    .address = {.takesAlternateHost = true,
                .moduleUrl = ModuleUrl::company,
                .pathPrefix = PathPrefix::none,
                .searchPath = "query",
                .searchesAtQuery = false,
                .rowLink = RowLink::idPath,
                .opensRowsByLink = true,
                .localTable = false,
                .childRead = ChildRead::onInstance,
                .deleteAddress = DeleteAddress::recordPath},
    .records = restRecords(RecordRead::onInstance, CachedEvents::reads),
    .probe = kCloudProbe});

// The common base of five profiles. It pairs the erp dialect with Oracle's filter style, which
// comes from oracleSearch, but uses plain paging, so ordersByParameter stays off.
constexpr BackendProfile kErpBase{.search = oracleSearch(SearchDialect::erp),
                                  .paging = kPlainPaging,
                                  .queryLanguage = kNoQueryLanguage,
                                  .lovPaging = LovPaging::oracleQuery,
                                  .reply = kPlainReply,
                                  .address = kNoAddress,
                                  .records = kNoRestRecords,
                                  .probe = kCloudProbe};
// EntityType::Others doubles as the fallback, so this is also what a missing type or one without a
// case receives. kLocal copies its search and paging from here and therefore has to be defined
// later.
constexpr BackendProfile kErp = completed(EntityType::Others, kErpBase);
// Built from the same base as kErp, so whatever sets external REST systems apart has to come from
// the tables that `completed` reads by type.
constexpr BackendProfile kExternalRest = completed(EntityType::externalREST, kErpBase);
// Menu entries that open no back-end system's records.
constexpr BackendProfile kChart = completed(EntityType::chart, kErpBase);
constexpr BackendProfile kScan = completed(EntityType::scan, kErpBase);
constexpr BackendProfile kModulePath = completed(EntityType::modulePath, kErpBase);
// A local entity's rows are the reply itself.
constexpr BackendProfile kLocal = completed(EntityType::local,
                                            BackendProfile{.search = kErp.search,
                                                           .paging = kErp.paging,
                                                           .queryLanguage = kNoQueryLanguage,
                                                           .lovPaging = kErp.lovPaging,
                                                           .reply = rowsUnder(""),
                                                           .address = {.takesAlternateHost = true,
                                                                       .moduleUrl = ModuleUrl::none,
                                                                       .pathPrefix = PathPrefix::none,
                                                                       .searchPath = "",
                                                                       .searchesAtQuery = false,
                                                                       .rowLink = RowLink::none,
                                                                       .opensRowsByLink = true,
                                                                       .localTable = true,
                                                                       .childRead = ChildRead::byUrl,
                                                                       .deleteAddress = DeleteAddress::recordPath},
                                                           .records = kNoRestRecords,
                                                           .probe = kCloudProbe});

}  // namespace

// The reference points to a constant that lives as long as the program, so a caller may keep it.
// There is no failure result: a type without a profile of its own gets the ERP rules.
const BackendProfile& backendProfileOf(std::optional<EntityType> type)
{
    // A missing type counts as Others, which has no case of its own and so reaches the default. A
    // newly added EntityType does the same, without an error, until it gets a completed constant
    // above and a case here.
    switch (type.value_or(EntityType::Others)) {
    case EntityType::oracleCloud: return kOracleCloud;
    case EntityType::oracleEBS: return kOracleEbs;
    case EntityType::oracleCloudSimilar: return kOracleCloudSimilar;
    case EntityType::sapHanaCloud: return kSapHanaCloud;
    case EntityType::sapHana: return kSapHana;
    case EntityType::sapHanaCloudSimilar: return kSapHanaCloudSimilar;
    case EntityType::msDynamics: return kDynamicsFinance;
    case EntityType::msDynamicsBusiness: return kBusinessCentral;
    case EntityType::serviceNow: return kServiceNow;
    case EntityType::salesForce: return kSalesForce;
    case EntityType::quickBooks: return kQuickBooks;
    case EntityType::externalREST: return kExternalRest;
    case EntityType::local: return kLocal;
    case EntityType::chart: return kChart;
    case EntityType::scan: return kScan;
    case EntityType::modulePath: return kModulePath;
    default: return kErp;
    }
}

// Builds the paging part of a query text, with "+" as the URL form of a blank. A page size of 25
// and an offset of 50 give "LIMIT+25+OFFSET+50" for Salesforce and
// "STARTPOSITION+51+MAXRESULTS+25" for QuickBooks. inQueryText is not checked here, so the caller
// must ask only for profiles that have it set; the others have no page size word.
std::string queryPagingWords(const BackendProfile& profile, std::int64_t pageSize, std::int64_t offset)
{
    // Uses pageSizeWord, not pageSizeKey: the keys of these two systems end in a blank, as in
    // "LIMIT ", which would put a raw blank into the text before the plus.
    const std::string size = std::string(profile.queryLanguage.pageSizeWord) + "+" + std::to_string(pageSize);
    // `offset` counts the rows to skip, while firstPosition is the number the system gives its
    // first row. Offset 0 thus becomes 0 for Salesforce and 1 for QuickBooks; an offset already
    // counted from 1 would skip a row there.
    const std::string position =
        std::string(profile.paging.offsetKey) + "+" + std::to_string(offset + profile.paging.firstPosition);
    return profile.paging.positionFirst ? position + "+" + size : size + "+" + position;
}

}  // namespace plexar
