/*
 * Holds the expected search, paging, reply, address, record-read and definition-probe settings of
 * every listed system. Each test follows one pattern: a small struct gathers the columns of
 * interest, named rows cover systems that agree, a map assigns a row to each entity type, and a
 * comparison function checks a profile against its row. The common helper receives the map, a
 * shared row and that function. The tests share no mutable state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "definition/backend_profile.h"
#include "every_system.h"

namespace plexar {
namespace {

using ET = EntityType;
using SD = SearchDialect;
using FT = FilterText;
using LP = LovPaging;

// Flattens settings that a profile keeps in several places (search, paging, queryLanguage and the
// top-level lovPaging) into one row. It is an aggregate filled by position, so a member inserted
// in the middle shifts the meaning of every initialiser below it.
struct SearchAndPaging {
    SD dialect;
    FT filterText;
    std::string filterKey;
    // Expected to be 3 for ServiceNow, Salesforce and QuickBooks, and 2 in the other rows.
    std::size_t shortestFilter;
    std::string pageSizeKey;
    std::string offsetKey;
    // True only for Salesforce and QuickBooks, whose size and offset keys are words of the query
    // itself rather than separate URL parameters.
    bool inQueryText;
    // The number given to the first row: 0 in all rows but QuickBooks, which counts from 1. Mixing
    // the two would skip or repeat a row at a page boundary.
    std::int64_t firstPosition;
    bool ordersByParameter;
    LP lovPaging;
    // The query language: select, escaped quotes, list-of-values page-size word, first
    // page's size prefix; whether the offset clause comes before the page size's.
    std::string select;
    bool escapesQuotes;
    std::string pageSizeWord;
    std::string firstPageSize;
    // True only for QuickBooks, where STARTPOSITION stands before MAXRESULTS; Salesforce puts its
    // LIMIT before OFFSET.
    bool positionFirst;
    ContainsTerm containsTerm;  // how an OData filter asks for a contained text
};

// Used for both oracleCloud and oracleEBS, so a setting that should change for just one of them
// needs a new row.
const SearchAndPaging kOracle{SD::oracleCloud, FT::oracleSimilar, "q", 2, "limit", "offset", false, 0, true,
                              LP::oracleQuery, "", false, "", "", false, ContainsTerm::substringOf};
// Equal to the row above apart from the dialect.
const SearchAndPaging kOracleSimilar{SD::oracleSimilar, FT::oracleSimilar, "q", 2, "limit", "offset", false, 0, true,
                                     LP::oracleQuery, "", false, "", "", false, ContainsTerm::substringOf};
const SearchAndPaging kSapCloud{SD::sapCloud, FT::odata, "$filter", 2, "$top", "$skip", false, 0, false,
                                LP::filterParameter, "", false, "", "", false, ContainsTerm::substringOf};
// Shares its dialect, SD::erp, with the general row at the end of this group but filters with
// OData text. The dialect alone therefore does not tell which filter syntax a system expects.
const SearchAndPaging kSapOther{SD::erp, FT::odata, "$filter", 2, "$top", "$skip", false, 0, false,
                                LP::filterParameter, "", false, "", "", false, ContainsTerm::substringOf};
// The only row that expects contains. OData 4 writes contains(Name,'x'), while OData 2 writes
// substringof('x',Name), with the arguments the other way round, so the wrong term breaks the
// filter rather than just changing its result.
const SearchAndPaging kDynamics{SD::dynamics, FT::odata, "$filter", 2, "$top", "$skip", false, 0, false,
                                LP::filterParameter, "", false, "", "", false, ContainsTerm::contains};
const SearchAndPaging kServiceNow{SD::serviceNow, FT::serviceNow, "sysparm_query", 3, "sysparm_limit",
                                  "sysparm_offset", false, 0, false, LP::filterParameter, "", false, "", "", false,
                                  ContainsTerm::substringOf};
// Strings are compared exactly, so spaces and case count: the page-size key is "LIMIT " with a
// trailing space, the list-of-values word is "LIMIT" without one, and the first-page prefix is
// "+limit " in lower case. This is also the only row that escapes quotes.
const SearchAndPaging kSalesForce{SD::salesForce, FT::queryLanguage, "q", 3, "LIMIT ", "OFFSET", true, 0, false,
                                  LP::queryWords, "q=SELECT+FIELDS(ALL)+from+", true, "LIMIT", "+limit ", false,
                                  ContainsTerm::substringOf};
// The 1 inside "+STARTPOSITION+1+MAXRESULTS+" repeats the first position given earlier in the row.
// Change both together, or the first page of a list would start somewhere other than the paging
// rules say.
const SearchAndPaging kQuickBooks{SD::quickBooks, FT::queryLanguage, "query", 3, "MAXRESULTS ", "STARTPOSITION",
                                  true, 1, false, LP::queryWords, "query=SELECT+*+from+", false, "MAXRESULTS",
                                  "+STARTPOSITION+1+MAXRESULTS+", true, ContainsTerm::substringOf};
// Covers every type without a row of its own above, local included. It matches the Oracle row
// except for its dialect and for not ordering by parameter.
const SearchAndPaging kErp{SD::erp, FT::oracleSimilar, "q", 2, "limit", "offset", false, 0, false,
                           LP::oracleQuery, "", false, "", "", false, ContainsTerm::substringOf};

// Compares member by member with non-fatal checks instead of defining equality for the struct, so
// a failure names the setting that differs. The checks follow the profile's parts only loosely;
// positionFirst, for example, is read from paging although the row lists it among the
// query-language members.
void expectSearchAndPaging(const BackendProfile& p, const SearchAndPaging& e)
{
    EXPECT_EQ(p.search.dialect, e.dialect);
    EXPECT_EQ(p.search.filterText, e.filterText);
    EXPECT_EQ(p.search.filterKey, e.filterKey);
    EXPECT_EQ(p.search.shortestFilter, e.shortestFilter);
    EXPECT_EQ(p.paging.pageSizeKey, e.pageSizeKey);
    EXPECT_EQ(p.paging.offsetKey, e.offsetKey);
    EXPECT_EQ(p.paging.inQueryText, e.inQueryText);
    EXPECT_EQ(p.paging.firstPosition, e.firstPosition);
    EXPECT_EQ(p.paging.ordersByParameter, e.ordersByParameter);
    EXPECT_EQ(p.lovPaging, e.lovPaging);
    EXPECT_EQ(p.queryLanguage.select, e.select);
    EXPECT_EQ(p.queryLanguage.escapesQuotes, e.escapesQuotes);
    EXPECT_EQ(p.queryLanguage.pageSizeWord, e.pageSizeWord);
    EXPECT_EQ(p.queryLanguage.firstPageSize, e.firstPageSize);
    EXPECT_EQ(p.paging.positionFirst, e.positionFirst);
    EXPECT_EQ(p.search.containsTerm, e.containsTerm);
}

TEST(BackendProfile, SearchAndPagingOfEverySystem)
{
    // Many types share a row object, so editing one constant moves the expectation for all of
    // them: kErp alone stands for nine types.
    const std::map<ET, SearchAndPaging> expected = {
        {ET::oracleCloud, kOracle},         {ET::oracleEBS, kOracle},
        {ET::oracleCloudSimilar, kOracleSimilar},
        {ET::sapHanaCloud, kSapCloud},      {ET::sapHana, kSapOther},
        {ET::sapHanaCloudSimilar, kSapOther},
        {ET::msDynamics, kDynamics},        {ET::msDynamicsBusiness, kDynamics},
        {ET::serviceNow, kServiceNow},      {ET::salesForce, kSalesForce},
        {ET::quickBooks, kQuickBooks},      {ET::qorREST, kErp},
        {ET::externalREST, kErp},           {ET::local, kErp},
        {ET::webLocal, kErp},               {ET::Others, kErp},
        {ET::chart, kErp},                  {ET::scan, kErp},
        {ET::modulePath, kErp},             {ET::demo, kErp},
    };
    expectEverySystem(expected, kErp, expectSearchAndPaging);
}

// Describes where the rows sit in a reply. The key matters where the place is a named member, as
// with "items", "value", "result" and "records"; the OData envelope and query response are
// recognised by the place value instead.
struct ReplyCase {
    RowsPlace rowsPlace;
    std::string rowsKey;
    bool holdsRestRows;
    std::string hiddenField;
};

TEST(BackendProfile, ReplyKeysOfEverySystem)
{
    const ReplyCase oracle{RowsPlace::member, "items", true, ""};
    // "__metadata" is the bookkeeping object that OData 2 adds to each entry. Only the SAP rows
    // expect a hidden field by that name.
    const ReplyCase sap{RowsPlace::odataEnvelope, "", true, "__metadata"};
    const ReplyCase dynamics{RowsPlace::member, "value", true, ""};
    // Differs from the local row only in holdsRestRows, which is false here and true for local.
    // Merging the two would lose that distinction.
    const ReplyCase none{RowsPlace::member, "", false, ""};
    const std::map<ET, ReplyCase> expected = {
        {ET::oracleCloud, oracle},
        {ET::oracleEBS, oracle},
        {ET::oracleCloudSimilar, oracle},
        {ET::sapHana, sap},
        {ET::sapHanaCloud, sap},
        {ET::sapHanaCloudSimilar, sap},
        {ET::msDynamics, dynamics},
        {ET::msDynamicsBusiness, dynamics},
        {ET::serviceNow, {RowsPlace::member, "result", true, ""}},
        {ET::salesForce, {RowsPlace::member, "records", true, ""}},
        {ET::quickBooks, {RowsPlace::queryResponse, "", true, ""}},
        {ET::local, {RowsPlace::member, "", true, ""}},
        {ET::qorREST, none},
        {ET::externalREST, none},
        {ET::webLocal, none},
        {ET::Others, none},
        {ET::chart, none},
        {ET::scan, none},
        {ET::modulePath, none},
        {ET::demo, none},
    };
    const auto expectReply = [](const BackendProfile& profile, const ReplyCase& e) {
        const ReplyRules& r = profile.reply;
        EXPECT_EQ(r.rowsPlace, e.rowsPlace);
        EXPECT_EQ(r.rowsKey, e.rowsKey);
        EXPECT_EQ(r.holdsRestRows, e.holdsRestRows);
        EXPECT_EQ(r.hiddenField, e.hiddenField);
    };
    expectEverySystem(expected, none, expectReply);
}

// Covers the addresses used to search, open, read and delete records. Several neighbouring members
// are booleans, so a misplaced value in a row compiles and shows up only as a failed check.
struct AddressCase {
    bool takesAlternateHost;
    ModuleUrl moduleUrl;
    PathPrefix pathPrefix;
    std::string searchPath;
    bool searchesAtQuery;
    RowLink rowLink;
    // Independent of rowLink: the local row expects RowLink::none and still expects true here.
    bool opensRowsByLink;
    bool localTable;
    ChildRead childRead;
    DeleteAddress deleteAddress;
};

TEST(BackendProfile, RecordAddressesOfEverySystem)
{
    using MU = ModuleUrl;
    using PP = PathPrefix;
    using RL = RowLink;
    using CR = ChildRead;
    using DA = DeleteAddress;
    // Used for sapHana and sapHanaCloudSimilar. The sapHanaCloud row differs in two columns, a
    // prefixed module URL and a path prefix taken from the definition as is.
    const AddressCase sapOther{true, MU::none, PP::none, "", false, RL::metadataUri, true, false, CR::odataRecord,
                               DA::recordPath};
    const AddressCase none{true, MU::none, PP::none, "", false, RL::none, false, false, CR::byUrl, DA::recordPath};
    // Module URL and path prefix are separate choices, and sapHanaCloud is the only row that sets
    // both. ServiceNow is the only one that refuses an alternate host. The three Oracle rows
    // delete at the entity URL, whereas the SAP, Salesforce and QuickBooks rows use the record
    // path.
    const std::map<ET, AddressCase> expected = {
        {ET::oracleCloud,
         {true, MU::resources, PP::none, "", false, RL::linkHref, true, false, CR::byUrl, DA::entityUrl}},
        {ET::oracleEBS, {true, MU::none, PP::none, "", false, RL::linkHref, true, false, CR::byUrl, DA::entityUrl}},
        {ET::oracleCloudSimilar,
         {true, MU::none, PP::definitionOrApplication, "", false, RL::linkHref, true, false, CR::similarRecord,
          DA::entityUrl}},
        {ET::sapHanaCloud,
         {true, MU::prefixed, PP::definitionAsIs, "", false, RL::metadataUri, true, false, CR::odataRecord,
          DA::recordPath}},
        {ET::sapHana, sapOther},
        {ET::sapHanaCloudSimilar, sapOther},
        {ET::msDynamics,
         {true, MU::none, PP::dataFolder, "", false, RL::entityKeys, true, false, CR::onInstance, DA::prefixedPath}},
        {ET::msDynamicsBusiness,
         {true, MU::none, PP::none, "", false, RL::entityKeys, true, false, CR::onInstance, DA::prefixedPath}},
        {ET::serviceNow,
         {false, MU::none, PP::definitionFolder, "", false, RL::sysId, true, false, CR::onInstance, DA::sysIdPath}},
        {ET::salesForce,
         {true, MU::objects, PP::none, "", true, RL::attributesUrl, true, false, CR::onInstance, DA::recordPath}},
        {ET::quickBooks,
         {true, MU::company, PP::none, "query", false, RL::idPath, true, false, CR::onInstance, DA::recordPath}},
        {ET::local, {true, MU::none, PP::none, "", false, RL::none, true, true, CR::byUrl, DA::recordPath}},
        {ET::qorREST, none},
        {ET::externalREST, none},
        {ET::webLocal, none},
        {ET::Others, none},
        {ET::chart, none},
        {ET::scan, none},
        {ET::modulePath, none},
        {ET::demo, none},
    };
    const auto expectAddress = [](const BackendProfile& profile, const AddressCase& e) {
        const AddressRules& a = profile.address;
        EXPECT_EQ(a.takesAlternateHost, e.takesAlternateHost);
        EXPECT_EQ(a.moduleUrl, e.moduleUrl);
        EXPECT_EQ(a.pathPrefix, e.pathPrefix);
        EXPECT_EQ(a.searchPath, e.searchPath);
        EXPECT_EQ(a.searchesAtQuery, e.searchesAtQuery);
        EXPECT_EQ(a.rowLink, e.rowLink);
        EXPECT_EQ(a.opensRowsByLink, e.opensRowsByLink);
        EXPECT_EQ(a.localTable, e.localTable);
        EXPECT_EQ(a.childRead, e.childRead);
        EXPECT_EQ(a.deleteAddress, e.deleteAddress);
    };
    expectEverySystem(expected, none, expectAddress);
}

TEST(BackendProfile, RecordReadsOfEverySystem)
{
    // Declared inside the test because no other test needs it; a local type can still be a
    // template argument, as the map requires.
    struct RecordCase {
        bool restRecords;
        RecordRead read;
        CachedEvents cachedEvents;
    };
    const RecordCase oracle{true, RecordRead::oracleCloud, CachedEvents::reads};
    const RecordCase odata{true, RecordRead::odata, CachedEvents::readsAndCopies};
    const RecordCase dynamics{true, RecordRead::dynamics, CachedEvents::readsAndCopies};
    const RecordCase onInstance{true, RecordRead::onInstance, CachedEvents::reads};
    // Applies to local too, although local has rows of its own in the reply and address tests.
    // Reading by URL does not imply this row: oracleCloudSimilar also reads by URL but expects
    // REST records and caches only reads.
    const RecordCase none{false, RecordRead::byUrl, CachedEvents::any};
    const std::map<ET, RecordCase> expected = {
        {ET::oracleCloud, oracle},
        {ET::oracleEBS, oracle},
        {ET::oracleCloudSimilar, {true, RecordRead::byUrl, CachedEvents::reads}},
        {ET::sapHana, odata},
        {ET::sapHanaCloud, odata},
        {ET::sapHanaCloudSimilar, odata},
        {ET::msDynamics, dynamics},
        {ET::msDynamicsBusiness, dynamics},
        {ET::serviceNow, {true, RecordRead::serviceNow, CachedEvents::readsAndCopies}},
        {ET::salesForce, onInstance},
        {ET::quickBooks, onInstance},
        {ET::local, none},
        {ET::qorREST, none},
        {ET::externalREST, none},
        {ET::webLocal, none},
        {ET::Others, none},
        {ET::chart, none},
        {ET::scan, none},
        {ET::modulePath, none},
        {ET::demo, none},
    };
    const auto expectRecords = [](const BackendProfile& profile, const RecordCase& e) {
        const RecordRules& r = profile.records;
        EXPECT_EQ(r.restRecords, e.restRecords);
        EXPECT_EQ(r.read, e.read);
        EXPECT_EQ(r.cachedEvents, e.cachedEvents);
    };
    expectEverySystem(expected, none, expectRecords);
}

TEST(BackendProfile, DefinitionProbeOfEverySystem)
{
    // Describes the request that fetches an entity's definition: which operation, under whose
    // login, and what to report when that login is absent.
    struct ProbeCase {
        std::string operation;
        // Names the system whose login is used, which need not be the system under test: sapHana
        // expects ET::sapHanaCloud, and quickBooks expects ET::oracleCloud.
        ET login;
        std::string missingLogin;
        bool byInstanceCode;
        std::string pathSuffix;
        ProbeRecord record;
        bool savesInMenuPaths;
        bool cachedNeedsElementNames;
        bool localByName;
    };
    // Serves every type outside the SAP family and oracleCloudSimilar, so Dynamics, Salesforce and
    // local all expect the Oracle Cloud operation and its missing-login text. It is also the only
    // row with localByName on.
    const ProbeCase cloud{"getEntityDetailsForCloud", ET::oracleCloud, "no active Oracle Cloud login", false, "",
                          ProbeRecord::firstItem, false, false, true};
    const ProbeCase sap{"getEntityDetailsForSAPCloud", ET::sapHanaCloud, "no active SAP HANA cloud login", false, "",
                        ProbeRecord::firstODataResult, false, false, false};
    // The only row that looks up its login by instance code and adds a path suffix, which is why
    // its missing-login text speaks of an instance.
    const ProbeCase similar{"getEntityDetailsForOracleCloudSimilar", ET::oracleCloudSimilar,
                            "no active instance for the entity", true, "/entity", ProbeRecord::firstItem,
                            true, true, false};
    const std::map<ET, ProbeCase> expected = {
        {ET::oracleCloud, cloud},  {ET::oracleEBS, cloud},      {ET::oracleCloudSimilar, similar},
        {ET::sapHana, sap},        {ET::sapHanaCloud, sap},     {ET::sapHanaCloudSimilar, sap},
        {ET::msDynamics, cloud},   {ET::msDynamicsBusiness, cloud}, {ET::serviceNow, cloud},
        {ET::salesForce, cloud},   {ET::quickBooks, cloud},     {ET::local, cloud},
        {ET::qorREST, cloud},      {ET::externalREST, cloud},   {ET::webLocal, cloud},
        {ET::Others, cloud},       {ET::chart, cloud},          {ET::scan, cloud},
        {ET::modulePath, cloud},   {ET::demo, cloud},
    };
    // The message and operation texts are matched in full, so rewording either in the profile
    // means changing the row as well.
    const auto expectProbe = [](const BackendProfile& profile, const ProbeCase& e) {
        const DefinitionProbe& p = profile.probe;
        EXPECT_EQ(p.operation, e.operation);
        EXPECT_EQ(p.login, e.login);
        EXPECT_EQ(p.missingLogin, e.missingLogin);
        EXPECT_EQ(p.byInstanceCode, e.byInstanceCode);
        EXPECT_EQ(p.pathSuffix, e.pathSuffix);
        EXPECT_EQ(p.record, e.record);
        EXPECT_EQ(p.savesInMenuPaths, e.savesInMenuPaths);
        EXPECT_EQ(p.cachedNeedsElementNames, e.cachedNeedsElementNames);
        EXPECT_EQ(p.localByName, e.localByName);
    };
    expectEverySystem(expected, cloud, expectProbe);
}

}  // namespace
}  // namespace plexar
