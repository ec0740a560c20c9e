/*
 * Pins the parts of the backend profiles that shape requests and the reading of replies: search
 * and paging, reply keys, record addresses, record reads and the definition probe. Each test maps
 * entity types to expected rows and passes the map, a row for types without rules of their own and
 * a comparing function to expectEverySystem. Plain values are compared with the profile directly,
 * while choices are turned into text by probe functions first. The tests share no changing state,
 * so they can run alone and in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "every_system.h"

namespace plexar {
namespace {

using ET = EntityType;

// The constants below fill these sixteen fields by position. Several flags and texts stand side by
// side, so a swapped pair compiles and shows up only as a failed comparison.
struct SearchPagingRow {
    bool collectsCriteria;  // every search but the one through the ERP's pages
    std::string filterText;
    std::string filterKey;
    // The rows expect 2 for the Oracle, SAP, Dynamics and plain rows, and 3 for serviceNow,
    // salesForce and quickBooks.
    std::size_t shortestFilter;
    std::string pageSizeKey;
    std::string offsetKey;
    // True only for salesForce and quickBooks, whose paging keys are words of the query language,
    // such as "LIMIT " and "MAXRESULTS ", and not parameter names.
    bool inQueryText;
    // The number of the first row: 1 for quickBooks, 0 in the other rows. A wrong value would
    // shift each page by one row.
    std::int64_t firstPosition;
    bool ordersByParameter;
    std::string lovPaging;
    // The query language: select, escaped quotes, list-of-values page-size word, first
    // page's size prefix; whether the offset clause comes before the page size's.
    std::string select;
    bool escapesQuotes;
    std::string pageSizeWord;
    std::string firstPageSize;
    bool positionFirst;
    bool containsFunction;  // an OData filter asks "contains", else "substringof"
};

const SearchPagingRow kSearchOfOracle{true, "oracleSimilar", "q", 2, "limit", "offset", false, 0, true,
                              "oracleQuery", "", false, "", "", false, false};
// Holds the same values as kSearchOfOracle but is a separate row, so a change meant for both has
// to be made twice.
const SearchPagingRow kSearchOfOracleSimilar{true, "oracleSimilar", "q", 2, "limit", "offset", false, 0, true,
                                     "oracleQuery", "", false, "", "", false, false};
const SearchPagingRow kSearchOfSapCloud{true, "odata", "$filter", 2, "$top", "$skip", false, 0, false,
                                "filterParameter", "", false, "", "", false, false};
// Differs from kSearchOfSapCloud only in the first field: criteria are not collected here.
const SearchPagingRow kSearchOfSapOther{false, "odata", "$filter", 2, "$top", "$skip", false, 0, false,
                                "filterParameter", "", false, "", "", false, false};
// Differs from kSearchOfSapCloud only in the last field, so the filter asks "contains" where the
// SAP rows ask "substringof".
const SearchPagingRow kSearchOfDynamics{true, "odata", "$filter", 2, "$top", "$skip", false, 0, false,
                                "filterParameter", "", false, "", "", false, true};
const SearchPagingRow kSearchOfServiceNow{true, "serviceNow", "sysparm_query", 3, "sysparm_limit",
                                  "sysparm_offset", false, 0, false, "filterParameter", "", false, "", "", false,
                                  false};
// Blanks and letter case count, because the texts are compared exactly: the page size key is
// "LIMIT " with a blank at its end, the page size word is "LIMIT" without one, and the first
// page's prefix is "+limit " in small letters. This is also the only row that escapes quotes.
const SearchPagingRow kSearchOfSalesForce{true, "queryLanguage", "q", 3, "LIMIT ", "OFFSET", true, 0, false,
                                  "queryWords", "q=SELECT+FIELDS(ALL)+from+", true, "LIMIT", "+limit ", false,
                                  false};
// Three fields have to agree here: firstPosition is 1, the first page's prefix spells out
// STARTPOSITION+1, and positionFirst is true because that clause stands before MAXRESULTS in the
// same prefix.
const SearchPagingRow kSearchOfQuickBooks{true, "queryLanguage", "query", 3, "MAXRESULTS ", "STARTPOSITION",
                                  true, 1, false, "queryWords", "query=SELECT+*+from+", false, "MAXRESULTS",
                                  "+STARTPOSITION+1+MAXRESULTS+", true, false};
// Row of the types without search rules of their own. It equals kSearchOfOracle except that it
// neither collects criteria nor orders by parameter.
const SearchPagingRow kSearchOfErp{false, "oracleSimilar", "q", 2, "limit", "offset", false, 0, false,
                           "oracleQuery", "", false, "", "", false, false};

// Draws on three parts of the profile, search, paging and queryLanguage, and so takes the whole
// profile. The filter text and the list-of-values paging come through probes, which give names
// that can be compared and printed.
void expectSearchAndPaging(const BackendSystem& system, const SearchPagingRow& e)
{
    const BackendProfile& p = system.profile();
    EXPECT_EQ(p.search.collectsCriteria, e.collectsCriteria);
    EXPECT_EQ(probe::filterText(system), e.filterText);
    EXPECT_EQ(p.search.filterKey, e.filterKey);
    EXPECT_EQ(p.search.shortestFilter, e.shortestFilter);
    EXPECT_EQ(p.paging.pageSizeKey, e.pageSizeKey);
    EXPECT_EQ(p.paging.offsetKey, e.offsetKey);
    EXPECT_EQ(p.paging.inQueryText, e.inQueryText);
    EXPECT_EQ(p.paging.firstPosition, e.firstPosition);
    EXPECT_EQ(p.paging.ordersByParameter, e.ordersByParameter);
    EXPECT_EQ(probe::lovPaging(system), e.lovPaging);
    EXPECT_EQ(p.queryLanguage.select, e.select);
    EXPECT_EQ(p.queryLanguage.escapesQuotes, e.escapesQuotes);
    EXPECT_EQ(p.queryLanguage.pageSizeWord, e.pageSizeWord);
    EXPECT_EQ(p.queryLanguage.firstPageSize, e.firstPageSize);
    EXPECT_EQ(p.paging.positionFirst, e.positionFirst);
    EXPECT_EQ(p.search.containsFunction, e.containsFunction);
}

TEST(BackendProfile, SearchAndPagingOfEverySystem)
{
    // A system's type selects one of the shared constants, so editing a constant changes the
    // expectation of all types that use it: kSearchOfDynamics serves two, kSearchOfErp nine.
    const std::map<ET, SearchPagingRow> expected = {
        {ET::oracleCloud, kSearchOfOracle},         {ET::oracleEBS, kSearchOfOracle},
        {ET::oracleCloudSimilar, kSearchOfOracleSimilar},
        {ET::sapHanaCloud, kSearchOfSapCloud},      {ET::sapHana, kSearchOfSapOther},
        {ET::sapHanaCloudSimilar, kSearchOfSapOther},
        {ET::msDynamics, kSearchOfDynamics},        {ET::msDynamicsBusiness, kSearchOfDynamics},
        {ET::serviceNow, kSearchOfServiceNow},      {ET::salesForce, kSearchOfSalesForce},
        {ET::quickBooks, kSearchOfQuickBooks},      {ET::qorREST, kSearchOfErp},
        {ET::externalREST, kSearchOfErp},           {ET::local, kSearchOfErp},
        {ET::webLocal, kSearchOfErp},               {ET::Others, kSearchOfErp},
        {ET::chart, kSearchOfErp},                  {ET::scan, kSearchOfErp},
        {ET::modulePath, kSearchOfErp},             {ET::demo, kSearchOfErp},
    };
    // kSearchOfErp is both a row in the map and the second argument here, so the two uses cannot
    // drift apart.
    expectEverySystem(expected, kSearchOfErp, expectSearchAndPaging);
}

// rowsPlace says where a reply keeps its rows, and rowsKey names the member where there is a fixed
// one. For oracleCloud that is "member" with "items"; the SAP rows expect "odataEnvelope" and
// quickBooks "queryResponse", both with an empty key.
struct ReplyRow {
    std::string rowsPlace;
    std::string rowsKey;
    bool holdsRestRows;
    std::string hiddenField;
};

TEST(BackendProfile, ReplyKeysOfEverySystem)
{
    const ReplyRow oracle{"member", "items", true, ""};
    const ReplyRow sap{"odataEnvelope", "", true, "__metadata"};
    const ReplyRow dynamics{"member", "value", true, ""};
    // Differs from the row of local only in holdsRestRows. An empty rowsKey alone therefore does
    // not tell a system without REST rows from one that has them.
    const ReplyRow none{"member", "", false, ""};
    const std::map<ET, ReplyRow> expected = {
        {ET::oracleCloud, oracle},
        {ET::oracleEBS, oracle},
        {ET::oracleCloudSimilar, oracle},
        {ET::sapHana, sap},
        {ET::sapHanaCloud, sap},
        {ET::sapHanaCloudSimilar, sap},
        {ET::msDynamics, dynamics},
        {ET::msDynamicsBusiness, dynamics},
        {ET::serviceNow, {"member", "result", true, ""}},
        {ET::salesForce, {"member", "records", true, "attributes"}},
        {ET::quickBooks, {"queryResponse", "", true, ""}},
        {ET::local, {"member", "", true, ""}},
        {ET::qorREST, none},
        {ET::externalREST, none},
        {ET::webLocal, none},
        {ET::Others, none},
        {ET::chart, none},
        {ET::scan, none},
        {ET::modulePath, none},
        {ET::demo, none},
    };
    const auto expectReply = [](const BackendSystem& system, const ReplyRow& e) {
        const ReplyRules& r = system.profile().reply;
        EXPECT_EQ(probe::rowsPlace(system), e.rowsPlace);
        EXPECT_EQ(r.rowsKey, e.rowsKey);
        EXPECT_EQ(r.holdsRestRows, e.holdsRestRows);
        EXPECT_EQ(r.hiddenField, e.hiddenField);
    };
    expectEverySystem(expected, none, expectReply);
}

// The first column is false only for serviceNow. searchPath and searchesAtQuery are each set by a
// single system, quickBooks with "query" and salesForce with true, so those rows are the ones that
// notice a change to either rule.
struct AddressRow {
    bool takesAlternateHost;
    std::string moduleUrl;
    std::string pathPrefix;
    std::string searchPath;
    bool searchesAtQuery;
    bool rowsHaveLinks;
    bool opensRowsByLink;
    bool localTable;
    std::string childRead;
    std::string deleteAddress;
};

TEST(BackendProfile, RecordAddressesOfEverySystem)
{
    // Shared by sapHana and sapHanaCloudSimilar. sapHanaCloud has its own row because it expects
    // the module URL "prefixed" and the path prefix "definitionAsIs" where this one has "none".
    const AddressRow sapOther{true, "none", "none", "", false, true, true, false, "odataRecord",
                               "recordPath"};
    const AddressRow none{true, "none", "none", "", false, false, false, false, "byUrl", "recordPath"};
    // Rows that open by link need not have links: local expects rowsHaveLinks false and
    // opensRowsByLink true, and it is the only one with localTable. Deriving one flag from the
    // other would break that row.
    const std::map<ET, AddressRow> expected = {
        {ET::oracleCloud,
         {true, "resources", "none", "", false, true, true, false, "byUrl", "entityUrl"}},
        {ET::oracleEBS, {true, "none", "none", "", false, true, true, false, "byUrl", "entityUrl"}},
        {ET::oracleCloudSimilar,
         {true, "none", "definitionOrApplication", "", false, true, true, false, "similarRecord",
          "entityUrl"}},
        {ET::sapHanaCloud,
         {true, "prefixed", "definitionAsIs", "", false, true, true, false, "odataRecord",
          "recordPath"}},
        {ET::sapHana, sapOther},
        {ET::sapHanaCloudSimilar, sapOther},
        {ET::msDynamics,
         {true, "none", "dataFolder", "", false, true, true, false, "onInstance", "prefixedPath"}},
        {ET::msDynamicsBusiness,
         {true, "none", "none", "", false, true, true, false, "onInstance", "prefixedPath"}},
        {ET::serviceNow,
         {false, "none", "definitionFolder", "", false, true, true, false, "onInstance", "sysIdPath"}},
        {ET::salesForce,
         {true, "objects", "none", "", true, true, true, false, "onInstance", "recordPath"}},
        {ET::quickBooks,
         {true, "company", "none", "query", false, true, true, false, "onInstance", "recordPath"}},
        {ET::local, {true, "none", "none", "", false, false, true, true, "localRows", "recordPath"}},
        {ET::qorREST, none},
        {ET::externalREST, none},
        {ET::webLocal, none},
        {ET::Others, none},
        {ET::chart, none},
        {ET::scan, none},
        {ET::modulePath, none},
        {ET::demo, none},
    };
    const auto expectAddress = [](const BackendSystem& system, const AddressRow& e) {
        const AddressRules& a = system.profile().address;
        EXPECT_EQ(a.takesAlternateHost, e.takesAlternateHost);
        EXPECT_EQ(probe::moduleUrl(system), e.moduleUrl);
        EXPECT_EQ(probe::pathPrefix(system), e.pathPrefix);
        EXPECT_EQ(a.searchPath, e.searchPath);
        EXPECT_EQ(a.searchesAtQuery, e.searchesAtQuery);
        EXPECT_EQ(a.rowsHaveLinks, e.rowsHaveLinks);
        EXPECT_EQ(a.opensRowsByLink, e.opensRowsByLink);
        EXPECT_EQ(a.localTable, e.localTable);
        EXPECT_EQ(probe::childRead(system), e.childRead);
        EXPECT_EQ(probe::deleteAddress(system), e.deleteAddress);
    };
    expectEverySystem(expected, none, expectAddress);
}

TEST(BackendProfile, RecordReadsOfEverySystem)
{
    // Declared inside the test because no other test uses it. The read and the cached events are
    // kept as the texts the probes return.
    struct RecordRow {
        bool restRecords;
        std::string read;
        std::string cachedEvents;
    };
    const RecordRow oracle{true, "oracleCloud", "reads"};
    const RecordRow odata{true, "odata", "readsAndCopies"};
    const RecordRow dynamics{true, "dynamics", "readsAndCopies"};
    const RecordRow onInstance{true, "onInstance", "reads"};
    const RecordRow none{false, "byUrl", "any"};
    // restRecords cannot be told from the read: oracleCloudSimilar expects true together with
    // "byUrl", while the row none expects false with the same read. Cached events vary on their
    // own too, as serviceNow expects "readsAndCopies" and salesForce "reads".
    const std::map<ET, RecordRow> expected = {
        {ET::oracleCloud, oracle},
        {ET::oracleEBS, oracle},
        {ET::oracleCloudSimilar, {true, "byUrl", "reads"}},
        {ET::sapHana, odata},
        {ET::sapHanaCloud, odata},
        {ET::sapHanaCloudSimilar, odata},
        {ET::msDynamics, dynamics},
        {ET::msDynamicsBusiness, dynamics},
        {ET::serviceNow, {true, "serviceNow", "readsAndCopies"}},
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
    const auto expectRecords = [](const BackendSystem& system, const RecordRow& e) {
        EXPECT_EQ(system.profile().records.restRecords, e.restRecords);
        EXPECT_EQ(probe::recordRead(system), e.read);
        EXPECT_EQ(probe::cachedEvents(system), e.cachedEvents);
    };
    expectEverySystem(expected, none, expectRecords);
}

TEST(BackendProfile, DefinitionProbeOfEverySystem)
{
    // The login field names the entity type whose login the probe uses, which may differ from the
    // type being tested. missingLogin is compared in full, so rewording that message in the
    // profile fails this test.
    struct ProbeRow {
        std::string operation;
        ET login;
        std::string missingLogin;
        bool byInstanceCode;
        std::string pathSuffix;
        bool recordInODataResults;
        bool savesInMenuPaths;
        bool cachedNeedsElementNames;
        bool localByName;
    };
    // Serves as the row for the types outside the SAP family and oracleCloudSimilar, and as the
    // second argument of expectEverySystem. quickBooks, for example, expects the operation
    // getEntityDetailsForCloud and the login of oracleCloud. It is the only one of the three rows
    // with localByName.
    const ProbeRow cloud{"getEntityDetailsForCloud", ET::oracleCloud, "no active Oracle Cloud login", false, "",
                          false, false, false, true};
    // Shared by the three SAP types, so sapHana and sapHanaCloudSimilar also expect the login of
    // sapHanaCloud. Only this row looks for the record in OData results.
    const ProbeRow sap{"getEntityDetailsForSAPCloud", ET::sapHanaCloud, "no active SAP HANA cloud login", false, "",
                        true, false, false, false};
    // Used by oracleCloudSimilar alone, which is the one type here that goes by instance code,
    // adds a path suffix, saves in menu paths and needs element names in what is cached.
    const ProbeRow similar{"getEntityDetailsForOracleCloudSimilar", ET::oracleCloudSimilar,
                            "no active instance for the entity", true, "/entity", false,
                            true, true, false};
    const std::map<ET, ProbeRow> expected = {
        {ET::oracleCloud, cloud},  {ET::oracleEBS, cloud},      {ET::oracleCloudSimilar, similar},
        {ET::sapHana, sap},        {ET::sapHanaCloud, sap},     {ET::sapHanaCloudSimilar, sap},
        {ET::msDynamics, cloud},   {ET::msDynamicsBusiness, cloud}, {ET::serviceNow, cloud},
        {ET::salesForce, cloud},   {ET::quickBooks, cloud},     {ET::local, cloud},
        {ET::qorREST, cloud},      {ET::externalREST, cloud},   {ET::webLocal, cloud},
        {ET::Others, cloud},       {ET::chart, cloud},          {ET::scan, cloud},
        {ET::modulePath, cloud},   {ET::demo, cloud},
    };
    // Compares the fields directly, without probe functions, since the profile already holds them
    // as texts, flags and an entity type.
    const auto expectProbe = [](const BackendSystem& system, const ProbeRow& e) {
        const DefinitionProbe& p = system.profile().probe;
        EXPECT_EQ(p.operation, e.operation);
        EXPECT_EQ(p.login, e.login);
        EXPECT_EQ(p.missingLogin, e.missingLogin);
        EXPECT_EQ(p.byInstanceCode, e.byInstanceCode);
        EXPECT_EQ(p.pathSuffix, e.pathSuffix);
        EXPECT_EQ(p.recordInODataResults, e.recordInODataResults);
        EXPECT_EQ(p.savesInMenuPaths, e.savesInMenuPaths);
        EXPECT_EQ(p.cachedNeedsElementNames, e.cachedNeedsElementNames);
        EXPECT_EQ(p.localByName, e.localByName);
    };
    expectEverySystem(expected, cloud, expectProbe);
}

}  // namespace
}  // namespace plexar
