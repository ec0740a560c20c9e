/*
 * Holds constant tables of rules for the back-end systems and picks the one for an entity type.
 * Small blocks for paging, replies, addresses, records and probes are combined by a builder for
 * Oracle and one for OData systems, or written out for systems that fit neither. completed() then
 * adds the write, link, session, navigation and lookup rules, which start from defaults and change
 * only where a system differs. All of it is computed at compile time, so a lookup is a switch that
 * hands out a reference to a constant.
 */
#include "backend/backend_profile.h"

namespace plexar {
namespace {

// firstPosition is the number of the first row. Counted from 0, a second page of 25 rows begins at
// 25; counted from 1, as QuickBooks does, it begins at 26.
constexpr PagingRules kOraclePaging{.pageSizeKey = "limit",
                                    .offsetKey = "offset",
                                    .inQueryText = false,
                                    .firstPosition = 0,
                                    .ordersByParameter = true};
// Has the keys and positions of Oracle's paging and differs from it in ordersByParameter alone.
// The ERP's base profile uses it, and through that the local entities too.
constexpr PagingRules kPlainPaging{.pageSizeKey = "limit",
                                   .offsetKey = "offset",
                                   .inQueryText = false,
                                   .firstPosition = 0,
                                   .ordersByParameter = false};
// OData servers ignore a plain "skip", so every page would be the first.
constexpr PagingRules kODataPaging{.pageSizeKey = "$top",
                                   .offsetKey = "$skip",
                                   .inQueryText = false,
                                   .firstPosition = 0,
                                   .ordersByParameter = false};
// For systems whose requests are not written in a query language. The Salesforce and QuickBooks
// profiles fill in these words instead.
constexpr QueryLanguageRules kNoQueryLanguage{
    .select = "", .escapesQuotes = false, .pageSizeWord = "", .firstPageSize = "", .firstPageTail = ""};

// The key is the member of the reply that holds the rows: "items" for Oracle, "value" for
// Dynamics, "result" for ServiceNow, "records" for Salesforce. The local profile passes an empty
// key. Its reply then matches kPlainReply except for holdsRestRows, so code that tells the two
// apart must look at that flag and not at the key.
constexpr ReplyRules rowsUnder(std::string_view key)
{
    return {.rowsPlace = RowsPlace::member, .rowsKey = key, .holdsRestRows = true, .hiddenField = ""};
}

// OData V2 wraps its answer in an envelope object, so the place of the rows is given by rowsPlace
// and the key stays empty. Each entity also carries a "__metadata" object that describes it and is
// no field of the record, which is why it is named as hidden.
constexpr ReplyRules kSapReply{
    .rowsPlace = RowsPlace::odataEnvelope, .rowsKey = "", .holdsRestRows = true, .hiddenField = "__metadata"};
constexpr ReplyRules kPlainReply{
    .rowsPlace = RowsPlace::member, .rowsKey = "", .holdsRestRows = false, .hiddenField = ""};

// The address rules of the ERP's base profile. No link is read from a row and opensRowsByLink is
// false to match. A system that does open its rows by link needs both members changed together.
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

// The Oracle systems differ in module URL, path prefix and the way a child is read; the rest is
// common to them. Both opening and deleting work with the address of the record itself: rows are
// linked by href, and the delete address is the entity's URL rather than a record path.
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

// Takes no child read, unlike the Oracle builder, because the SAP systems all read children as
// OData records. The cloud system passes a prefixed module URL and the definition's own prefix;
// the on-premise and similar systems pass none for both.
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

// Dynamics rows are linked by their entity keys, not by an address found in the row. Finance and
// Operations and Business Central share these rules and differ in the prefix alone.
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

// Sets restRecords along with the way of reading, so a profile built through here cannot name a
// read and forget the flag. Oracle, Salesforce and QuickBooks pass CachedEvents::reads; the OData
// systems and ServiceNow pass readsAndCopies.
constexpr RecordRules restRecords(RecordRead read, CachedEvents cachedEvents)
{
    return {.restRecords = true, .read = read, .cachedEvents = cachedEvents};
}

// RecordRead::byUrl only fills the member here. The similar Oracle system reads byUrl too and does
// have REST records, so restRecords must be asked before read is relied on.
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
// Shared by the SAP systems, on-premise and similar ones included: their definitions are learnt
// through the SAP HANA cloud login as well. The record is the first OData result because the
// answer comes in the OData envelope, where the cloud probe takes the first item.
constexpr DefinitionProbe kSapProbe{.operation = "getEntityDetailsForSAPCloud",
                                    .login = EntityType::sapHanaCloud,
                                    .missingLogin = "no active SAP HANA cloud login",
                                    .byInstanceCode = false,
                                    .pathSuffix = "",
                                    .record = ProbeRecord::firstODataResult,
                                    .savesInMenuPaths = false,
                                    .cachedNeedsElementNames = false,
                                    .localByName = false};
// Stands apart from the two probes above in that it finds its instance by code, adds "/entity" to
// the path, saves in the menu paths and needs element names in a cached definition. missingLogin
// therefore speaks of an instance and not of a login.
constexpr DefinitionProbe kSimilarProbe{.operation = "getEntityDetailsForOracleCloudSimilar",
                                        .login = EntityType::oracleCloudSimilar,
                                        .missingLogin = "no active instance for the entity",
                                        .byInstanceCode = true,
                                        .pathSuffix = "/entity",
                                        .record = ProbeRecord::firstItem,
                                        .savesInMenuPaths = true,
                                        .cachedNeedsElementNames = true,
                                        .localByName = false};

// The ERP's base profile is built with this as well, under its own dialect. A change to the key or
// the shortest filter thus reaches the ERP, external REST, local, chart, scan and module path
// profiles, not just Oracle's.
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
    // The choice goes by dialect, not by system family. The on-premise and similar SAP systems
    // come with SearchDialect::erp and so take substringOf, as the SAP cloud does; a new OData V4
    // dialect would have to be named here to get contains.
    return {.dialect = dialect,
            .filterText = FilterText::odata,
            .filterKey = "$filter",
            .shortestFilter = 2,
            .containsTerm =
                dialect == SearchDialect::dynamics ? ContainsTerm::contains : ContainsTerm::substringOf};
}

// The result is not yet a whole profile: the write, link, session, navigation and lookup rules
// still hold their defaults and are filled in by completed(). The same holds for the OData builder
// below.
constexpr BackendProfile oracle(SearchDialect dialect, const AddressRules& address, RecordRead read,
                                const DefinitionProbe& probe)
{
    return {.family = SystemFamily::oracle,
            .search = oracleSearch(dialect),
            .paging = kOraclePaging,
            .queryLanguage = kNoQueryLanguage,
            .lovPaging = LovPaging::oracleQuery,
            .reply = rowsUnder("items"),
            .address = address,
            .records = restRecords(read, CachedEvents::reads),
            .probe = probe};
}

// SAP and Dynamics share the "$filter", "$top" and "$skip" parameters but not the shape of the
// answer, so the reply is a parameter: SAP passes the V2 envelope, Dynamics the rows under "value"
// that V4 uses.
constexpr BackendProfile odata(SystemFamily family, SearchDialect dialect, const ReplyRules& reply,
                               const AddressRules& address, RecordRead read, const DefinitionProbe& probe)
{
    return {.family = family,
            .search = odataSearch(dialect),
            .paging = kODataPaging,
            .queryLanguage = kNoQueryLanguage,
            .lovPaging = LovPaging::filterParameter,
            .reply = reply,
            .address = address,
            .records = restRecords(read, CachedEvents::readsAndCopies),
            .probe = probe};
}

// The write protocol of each system; the others write as the maker's ERP.
constexpr WriteRules writeRulesOf(EntityType type)
{
    // Starts from the defaults of WriteRules, and a case changes only what differs. Changing a
    // default therefore changes the systems whose case is silent about it. Each member needs an
    // initialiser: a type without a case passes through untouched, and its constexpr profile would
    // not compile with a member left unset.
    WriteRules rules;
    switch (type) {
    case EntityType::oracleCloud:
        rules.createAddress = CreateAddress::recordOrEntityUrl;
        rules.numbersAsNumbers = true;
        rules.takesDefinitionPostPathCode = false;
        break;
    // Combines a create address without keys with creating at the entity's URL, and switches off
    // two things explicitly: nesting a new child under its parent and filling lines from the
    // fetched line.
    case EntityType::oracleCloudSimilar:
        rules.openFormSave = OpenFormSave::byRecord;
        rules.createAddress = CreateAddress::hostAndPathNoKeys;
        rules.createsAtEntityUrl = true;
        rules.nestsNewChildUnderParent = false;
        rules.collapsesBasicsLines = true;
        rules.overridesByParentPath = true;
        rules.actionCall = ActionCall::formAction;
        rules.fillsLinesFromFetchedLine = false;
        rules.camelCaseOverrideLines = true;
        break;
    case EntityType::sapHanaCloud:
        rules.openFormSave = OpenFormSave::sapLines;
        rules.reportsSuccessMessage = true;
        // OData V2 carries a date in JSON as text such as "/Date(0)/" for the start of 1970, not
        // as an ISO date. The flag is set in both SAP cases.
        rules.datesAsODataText = true;
        break;
    case EntityType::sapHana:
    // The same rules as the SAP cloud's except for the success message, so a change to how SAP
    // lines or dates are written belongs in both cases.
    case EntityType::sapHanaCloudSimilar:
        rules.openFormSave = OpenFormSave::sapLines;
        rules.datesAsODataText = true;
        break;
    case EntityType::msDynamics:
        rules.openFormSave = OpenFormSave::dynamics;
        rules.openFormCreate = OpenFormCreate::dataCollection;
        rules.numbersAsNumbers = true;
        rules.actionCall = ActionCall::boundAction;
        break;
    case EntityType::msDynamicsBusiness:
        rules.openFormSave = OpenFormSave::dynamics;
        // The one difference from Finance and Operations. Business Central keeps its records
        // inside a company, so a new record goes to a collection of that company.
        rules.openFormCreate = OpenFormCreate::companyCollection;
        rules.numbersAsNumbers = true;
        rules.actionCall = ActionCall::boundAction;
        break;
    case EntityType::serviceNow:
        rules.openFormSave = OpenFormSave::byRecord;
        break;
    case EntityType::salesForce:
        // Salesforce and QuickBooks agree in these three rules. QuickBooks adds the sparse update
        // and the record in the answer.
        rules.openFormSave = OpenFormSave::byRecord;
        rules.createAddress = CreateAddress::entityUrl;
        rules.createsAtEntityUrl = true;
        break;
    // QuickBooks changes a record with a sparse POST naming its SyncToken and answers
    // with the whole record.
    case EntityType::quickBooks:
        rules.openFormSave = OpenFormSave::byRecord;
        rules.createAddress = CreateAddress::entityUrl;
        rules.createsAtEntityUrl = true;
        rules.updateRequest = UpdateRequest::sparsePost;
        rules.answersWithRecord = true;
        break;
    // Oracle EBS ends up here: it has cases of its own for links, navigation and lookups, but it
    // writes with the defaults.
    default: break;
    }
    return rules;
}

// The line and child links of each system; the others link as the maker's ERP.
constexpr LinkRules linkRulesOf(EntityType type)
{
    // As with the write rules, a case names only what differs from the defaults of the type. An
    // entity's root and its probe's root are separate members, because a system may learn its
    // definition on another host than the one that serves its records.
    LinkRules rules;
    switch (type) {
    case EntityType::oracleCloud:
        rules.childTabs = ChildTabs::oracle;
        rules.childLinkName = ChildLinkName::underParentPath;
        break;
    case EntityType::oracleEBS:
        // Shares Oracle's child tabs but, unlike Oracle Cloud, keeps the default name for a child
        // link.
        rules.childTabs = ChildTabs::oracle;
        break;
    case EntityType::oracleCloudSimilar:
        rules.childTabs = ChildTabs::oracle;
        rules.childTakesSelfLink = true;
        rules.childMenuByParentPath = false;
        rules.definedTabs = DefinedTabsSetting::ebs;
        // Entity and probe go to the same host here, so the two roots must change together.
        rules.entityRoot = EntityRoot::similarHost;
        rules.probeRoot = EntityRoot::similarHost;
        break;
    case EntityType::sapHanaCloud:
        rules.childTabs = ChildTabs::odata;
        rules.childLinkName = ChildLinkName::entitySet;
        rules.documentName = DocumentName::odataType;
        // SAP's OData services begin the names of navigation properties with this, as in
        // "to_Item", which tells a reference from an ordinary field.
        rules.referencePrefix = "to_";
        rules.linksAnswerODataRows = true;
        rules.entityRoot = EntityRoot::sapCloudHost;
        rules.probeRoot = EntityRoot::sapCloudHost;
        rules.recordPlace = RecordPlace::odataEnvelope;
        break;
    case EntityType::sapHana:
    case EntityType::sapHanaCloudSimilar:
        rules.childTabs = ChildTabs::odata;
        rules.documentName = DocumentName::odataType;
        rules.referencePrefix = "to_";
        rules.linksAnswerODataRows = true;
        // Only the probe's root moves to the SAP cloud host, in step with kSapProbe, which learns
        // through the SAP HANA cloud login. The entity keeps the default root; setting entityRoot
        // here as in the cloud case would send the records of these systems to the wrong host.
        rules.probeRoot = EntityRoot::sapCloudHost;
        rules.recordPlace = RecordPlace::odataEnvelope;
        break;
    // Finance and Operations reads an order's lines through the order's navigation
    // property but addresses a line in its own entity set.
    case EntityType::msDynamics:
        rules.childUrl = ChildUrl::parentPathAsChild;
        rules.documentName = DocumentName::pathCode;
        // An OData key of several parts is written with the name of each, as in
        // "Orders(company='a',number='1')". Business Central's case below leaves this rule at its
        // default.
        rules.recordKeyLink = RecordKeyLink::namedKeys;
        rules.addressesLinesInOwnSet = true;
        break;
    case EntityType::msDynamicsBusiness:
        rules.documentName = DocumentName::pathCode;
        break;
    // ServiceNow's reference fields are objects.
    case EntityType::serviceNow:
        rules.childUrl = ChildUrl::entityUrl;
        rules.documentName = DocumentName::pathCode;
        rules.objectsAreReferences = true;
        // A single record lies under "result", the same member that holds the rows of a list in
        // this system's reply rules.
        rules.recordPlace = RecordPlace::resultMember;
        break;
    // A Salesforce child's path is already a query.
    case EntityType::salesForce:
        rules.childUrl = ChildUrl::moduleOnHost;
        // A page size added as an ordinary parameter would stand outside the query text, where
        // Salesforce expects its LIMIT.
        rules.childPathTakesPageSize = false;
        rules.documentName = DocumentName::pathCode;
        break;
    case EntityType::quickBooks:
        rules.documentName = DocumentName::pathCode;
        // QuickBooks answers with the record under the name of its entity, as in {"Invoice":
        // {...}}, so the place depends on the entity and cannot be one fixed key.
        rules.recordPlace = RecordPlace::entityMember;
        break;
    case EntityType::local:
        rules.childTabs = ChildTabs::local;
        rules.childPathTakesPageSize = false;
        break;
    default: break;
    }
    return rules;
}

// How each system's login serves its requests; the others send their instance's headers.
constexpr SessionRules sessionRulesOf(EntityType type)
{
    // The systems that set loginHeaders also set keepsOneSession, so a login with headers of its
    // own is kept as a single session. The similar SAP system has no case and serves its requests
    // by the defaults, unlike the two SAP systems that do.
    SessionRules rules;
    switch (type) {
    case EntityType::oracleCloud:
        rules.loginHeaders = LoginHeaders::oracleCloud;
        rules.keepsOneSession = true;
        break;
    case EntityType::oracleCloudSimilar:
        // Uses the headers of its own instance instead of a special login header, and is the only
        // case that checks access by role.
        rules.ownInstanceHeaders = true;
        rules.checksRoleAccess = true;
        break;
    case EntityType::sapHana:
        rules.loginHeaders = LoginHeaders::sapOnPremise;
        rules.keepsOneSession = true;
        break;
    case EntityType::sapHanaCloud:
        rules.loginHeaders = LoginHeaders::sapCloud;
        rules.keepsOneSession = true;
        break;
    // Their OAuth applications are registered with "localhost" rather than the address.
    case EntityType::salesForce:
    case EntityType::quickBooks:
        rules.redirectHost = "localhost";
        break;
    default: break;
    }
    return rules;
}

// Where each system leads on screen.
constexpr NavigationRules navigationRulesOf(EntityType type)
{
    // Two kinds of entry meet here. Back-end systems mostly set an application type and details of
    // their screens; chart, scan and module path entries set menuOpens instead and leave the
    // application type alone.
    NavigationRules rules;
    switch (type) {
    case EntityType::oracleCloud:
        rules.applicationType = ApplicationType::Oracle;
        rules.dashboardWhenAtBottom = true;
        rules.cloudResults = true;
        break;
    case EntityType::oracleEBS:
        rules.dashboardWhenAtBottom = true;
        break;
    case EntityType::oracleCloudSimilar:
        // ApplicationType::EBS belongs to this type and not to oracleEBS, whose case above leaves
        // the application type at its default.
        rules.applicationType = ApplicationType::EBS;
        rules.needsApplicationType = true;
        rules.dashboardWhenAtBottom = true;
        break;
    case EntityType::sapHana:
        rules.dashboardWhenAtBottom = true;
        rules.titlesFromPathTail = true;
        break;
    case EntityType::sapHanaCloud:
        rules.applicationType = ApplicationType::SAP;
        rules.dashboardWhenAtBottom = true;
        rules.titlesFromPathTail = true;
        break;
    case EntityType::sapHanaCloudSimilar:
        rules.applicationType = ApplicationType::SAP;
        // needsApplicationType is set for the two "similar" systems that name a type, this one and
        // Oracle's; the other systems name theirs without requiring it.
        rules.needsApplicationType = true;
        rules.dashboardWhenAtBottom = true;
        rules.titlesFromPathTail = true;
        break;
    case EntityType::msDynamics: rules.applicationType = ApplicationType::D365; break;
    case EntityType::msDynamicsBusiness: rules.applicationType = ApplicationType::D365BC; break;
    case EntityType::salesForce: rules.applicationType = ApplicationType::SalesForce; break;
    case EntityType::quickBooks: rules.applicationType = ApplicationType::QuickBooks; break;
    case EntityType::serviceNow: rules.applicationType = ApplicationType::ServiceNow; break;
    case EntityType::local: rules.applicationType = ApplicationType::Local; break;
    // From here on the entry opens a screen of its own kind rather than a system's records, so
    // menuOpens is the only rule that changes.
    case EntityType::chart: rules.menuOpens = MenuOpens::chart; break;
    case EntityType::scan: rules.menuOpens = MenuOpens::barcodeScan; break;
    case EntityType::modulePath: rules.menuOpens = MenuOpens::moduleDashboard; break;
    default: break;
    }
    return rules;
}

// The lookups and lists of values of each system.
constexpr LookupRules lookupRulesOf(EntityType type)
{
    // Systems reach their lists of values in two ways: the Oracle ones set lovLinks, while
    // Salesforce and QuickBooks set lovByQuery together with the start of the query. A type with
    // neither keeps the defaults.
    LookupRules rules;
    switch (type) {
    case EntityType::oracleCloud:
        rules.lovLinks = true;
        // "fscmRestApi" is the path part of Oracle's financials and supply chain REST API. Only
        // Oracle Cloud names a module for its lists.
        rules.lovModule = "fscmRestApi";
        rules.preparedLists = PreparedLists::oracleTransactionTypes;
        break;
    case EntityType::oracleEBS:
        rules.lovLinks = true;
        break;
    case EntityType::oracleCloudSimilar:
        rules.lovLinks = true;
        rules.preparedLists = PreparedLists::ebsTransactionTypes;
        // Of the systems here only this one requires an organisation for its lookups.
        rules.organisationRequired = true;
        break;
    case EntityType::sapHanaCloud:
        rules.lovModuleOnlyInMenus = true;
        rules.lovReadsAnyStatus = true;
        rules.preparedLists = PreparedLists::sapRequiredLovs;
        break;
    // Their collections answer with a description of the entity, not its rows: the rows
    // come from a query.
    case EntityType::salesForce:
        rules.lovByQuery = true;
        // Ends where the entity's name follows: with "Account" it reads
        // "?q=SELECT+FIELDS(ALL)+from+Account", each "+" standing for a blank. It brings its own
        // "?", which the select text of the query language rules does not, so the two cannot be
        // exchanged. Salesforce accepts FIELDS(ALL) only in a query with a LIMIT of at most 200.
        rules.lookupQuery = "?q=SELECT+FIELDS(ALL)+from+";
        break;
    case EntityType::quickBooks:
        rules.lovByQuery = true;
        rules.lookupQuery = "?q=SELECT+*+from+";
        break;
    default: break;
    }
    return rules;
}

// `base`, the search, paging, reply, address, record and probe rules of `type`, with the
// rest of its rules.
constexpr BackendProfile completed(EntityType type, BackendProfile base)
{
    // These five assignments replace whatever the base held, so a rule of these groups set in a
    // base would be lost; it belongs in the function for its group. The base is taken by value,
    // which lets one base serve several types, as kSapOther and kErpBase do. Nothing checks that
    // the type given here is the one backendProfileOf returns the profile for: a mismatch compiles
    // and mixes the rules of two systems.
    base.write = writeRulesOf(type);
    base.links = linkRulesOf(type);
    base.session = sessionRulesOf(type);
    base.navigation = navigationRulesOf(type);
    base.lookup = lookupRulesOf(type);
    return base;
}

// The only Oracle profile with a module URL: its addresses go through the resources of a REST
// module.
constexpr BackendProfile kOracleCloud = completed(
    EntityType::oracleCloud,
    oracle(SearchDialect::oracleCloud, oracleAddress(ModuleUrl::resources, PathPrefix::none, ChildRead::byUrl),
           RecordRead::oracleCloud, kCloudProbe));
// Searched, read and probed as Oracle Cloud, with no module URL. Its other differences come from
// the per-type functions, so the type passed to completed() matters even though the builder's
// arguments look nearly alike.
constexpr BackendProfile kOracleEbs = completed(
    EntityType::oracleEBS,
    oracle(SearchDialect::oracleCloud, oracleAddress(ModuleUrl::none, PathPrefix::none, ChildRead::byUrl),
           RecordRead::oracleCloud, kCloudProbe));
// Differs from the other two Oracle profiles in dialect, prefix, child read, record read and
// probe. The probe and the "similar" host set in its link rules belong together.
constexpr BackendProfile kOracleCloudSimilar = completed(
    EntityType::oracleCloudSimilar,
    oracle(SearchDialect::oracleSimilar,
           oracleAddress(ModuleUrl::none, PathPrefix::definitionOrApplication, ChildRead::similarRecord),
           RecordRead::byUrl, kSimilarProbe));
// The one SAP profile with a search dialect and an address prefix of its own.
constexpr BackendProfile kSapHanaCloud = completed(
    EntityType::sapHanaCloud,
    odata(SystemFamily::sap, SearchDialect::sapCloud, kSapReply,
          sapAddress(ModuleUrl::prefixed, PathPrefix::definitionAsIs), RecordRead::odata, kSapProbe));
// The on-premise and similar SAP systems are searched through the ERP's pages.
constexpr BackendProfile kSapOther = odata(SystemFamily::sap, SearchDialect::erp, kSapReply,
                                           sapAddress(ModuleUrl::none, PathPrefix::none), RecordRead::odata,
                                           kSapProbe);
// kSapOther is only a base and is never returned. The on-premise and similar systems share it in
// full, and what sets them apart comes from completed(): login headers and a single session for
// this one, an application type for the other.
constexpr BackendProfile kSapHana = completed(EntityType::sapHana, kSapOther);
constexpr BackendProfile kSapHanaCloudSimilar = completed(EntityType::sapHanaCloudSimilar, kSapOther);
// Finance and Operations serves its OData entities below "/data", hence the folder prefix. The
// prefix is the only argument besides the type that differs from Business Central's.
constexpr BackendProfile kDynamicsFinance = completed(
    EntityType::msDynamics,
    odata(SystemFamily::dynamics, SearchDialect::dynamics, rowsUnder("value"),
          dynamicsAddress(PathPrefix::dataFolder), RecordRead::dynamics, kCloudProbe));
constexpr BackendProfile kBusinessCentral = completed(
    EntityType::msDynamicsBusiness,
    odata(SystemFamily::dynamics, SearchDialect::dynamics, rowsUnder("value"), dynamicsAddress(PathPrefix::none),
          RecordRead::dynamics, kCloudProbe));

// Written out because ServiceNow fits neither builder: it filters with "sysparm_query" and pages
// with parameters of its own. Rows are linked and deleted by sys_id, so those two rules must stay
// in step. A filter needs 3 characters here, against 2 for Oracle and OData.
constexpr BackendProfile kServiceNow = completed(EntityType::serviceNow, BackendProfile{
    .family = SystemFamily::other,
    .search = {.dialect = SearchDialect::serviceNow,
               .filterText = FilterText::serviceNow,
               .filterKey = "sysparm_query",
               .shortestFilter = 3,
               .containsTerm = ContainsTerm::substringOf},
    .paging = {.pageSizeKey = "sysparm_limit",
               .offsetKey = "sysparm_offset",
               .inQueryText = false,
               .firstPosition = 0,
               .ordersByParameter = false},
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
    .family = SystemFamily::other,
    .search = {.dialect = SearchDialect::salesForce,
               .filterText = FilterText::queryLanguage,
               .filterKey = "q",
               .shortestFilter = 3,
               .containsTerm = ContainsTerm::substringOf},
    .paging = {.pageSizeKey = "LIMIT ",
               .offsetKey = "OFFSET",
               .inQueryText = true,
               .firstPosition = 0,
               .ordersByParameter = false},
    .queryLanguage = {.select = "q=SELECT+FIELDS(ALL)+from+",
                      .escapesQuotes = true,
                      .pageSizeWord = "LIMIT",
                      .firstPageSize = "+limit ",
                      .firstPageTail = ""},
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

// QuickBooks knows no LIMIT: it pages with MAXRESULTS and STARTPOSITION, counted from 1,
// on every page.
constexpr BackendProfile kQuickBooks = completed(EntityType::quickBooks, BackendProfile{
    .family = SystemFamily::other,
    .search = {.dialect = SearchDialect::quickBooks,
               .filterText = FilterText::queryLanguage,
               .filterKey = "query",
               .shortestFilter = 3,
               .containsTerm = ContainsTerm::substringOf},
    .paging = {.pageSizeKey = "MAXRESULTS ",
               .offsetKey = "STARTPOSITION",
               .inQueryText = true,
               .firstPosition = 1,
               .ordersByParameter = false},
    .queryLanguage = {.select = "query=SELECT+*+from+",
                      .escapesQuotes = false,
                      .pageSizeWord = "MAXRESULTS",
                      .firstPageSize = "+MAXRESULTS+",
                      .firstPageTail = "+STARTPOSITION+1"},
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

// Serves the ERP, external REST, chart, scan and module path profiles. Change it only for what
// should hold for all of them; a rule for one type belongs in the functions that completed()
// calls.
constexpr BackendProfile kErpBase{.family = SystemFamily::other,
                                  .search = oracleSearch(SearchDialect::erp),
                                  .paging = kPlainPaging,
                                  .queryLanguage = kNoQueryLanguage,
                                  .lovPaging = LovPaging::oracleQuery,
                                  .reply = kPlainReply,
                                  .address = kNoAddress,
                                  .records = kNoRestRecords,
                                  .probe = kCloudProbe};
// Must stay above the local profile, which copies its search, paging and list paging from here. A
// later change to those parts of the ERP therefore reaches local entities as well.
constexpr BackendProfile kErp = completed(EntityType::Others, kErpBase);
// None of the five rule functions has a case for externalREST, so this profile now holds the same
// rules as the ERP's. It is a separate constant, and a case added for the type takes effect
// without touching the ERP.
constexpr BackendProfile kExternalRest = completed(EntityType::externalREST, kErpBase);
// Menu entries that open no back-end system's records.
constexpr BackendProfile kChart = completed(EntityType::chart, kErpBase);
// Differs from the ERP's profile in menuOpens alone, as do the chart and module path profiles. The
// search and paging rules it carries are simply the base's.
constexpr BackendProfile kScan = completed(EntityType::scan, kErpBase);
constexpr BackendProfile kModulePath = completed(EntityType::modulePath, kErpBase);
// A local entity's rows are the reply itself.
constexpr BackendProfile kLocal = completed(EntityType::local,
                                            BackendProfile{.family = SystemFamily::other,
                                                           .search = kErp.search,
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

// The reference is to a constant that lives as long as the program, so a caller may keep it and
// need not copy the profile.
const BackendProfile& backendProfileOf(std::optional<EntityType> type)
{
    // A missing type is read as Others, which has no case and so falls to the ERP's profile: the
    // lookup never fails.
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
    // A new entity type without a case here gets the ERP's profile without any error, even if the
    // rule functions above already know it. Adding a system therefore takes its profile constant
    // and a case in this switch as well.
    default: return kErp;
    }
}

}  // namespace plexar
