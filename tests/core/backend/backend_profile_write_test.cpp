/*
 * Holds the expected write rules of the back-end systems in one table and compares each system
 * with its row. A WriteRow carries the expectations for one system, the map in the test assigns a
 * row to each entity type, and expectEverySystem is handed that map together with expectWrite,
 * which does the comparing. Some columns are read straight from profile().write, while others come
 * as words from the probe helpers or are worked out in expectWrite itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "every_system.h"
#include "util/date_texts.h"

namespace plexar {
namespace {

using ET = EntityType;

// Columns: open-form saver, create address, open-form create, creates at the entity URL,
// nests a new child under its parent, collapses the basics lines, overrides by the parent
// path, update request, numbers as numbers, answers with the record, action call, takes
// the definition's post path code, fills lines from the fetched line, camel-case override
// lines, dates as OData text, lines of a new record, object values, the login of the
// open-form save ("own": the form's type's), the login serving a new transaction's
// pre-fill.
struct WriteRow {
    // The rows below are filled by position, so the order of these fields is part of the table.
    // Two neighbouring bools swapped in a row still compile, and a new field needs a value at the
    // same place in every row.
    std::string openFormSave;
    std::string createAddress;
    std::string openFormCreate;
    bool createsAtEntityUrl;
    bool nestsNewChildUnderParent;
    bool collapsesBasicsLines;
    bool overridesByParentPath;
    std::string updateRequest;
    bool numbersAsNumbers;
    bool answersWithRecord;
    std::string actionCall;
    bool takesDefinitionPostPathCode;
    bool fillsLinesFromFetchedLine;
    bool camelCaseOverrideLines;
    bool datesAsODataText;
    std::string newRecordLines;
    std::string objectValues;
    std::string openFormLogin;
    std::string prefillLogin;
};

// EXPECT is used throughout rather than ASSERT, so one run shows every column that differs for a
// system instead of stopping at the first.
void expectWrite(const BackendSystem& system, const WriteRow& e)
{
    const WriteRules& w = system.profile().write;
    EXPECT_EQ(probe::openFormSave(system), e.openFormSave);
    EXPECT_EQ(probe::createAddress(system), e.createAddress);
    EXPECT_EQ(probe::openFormCreate(system), e.openFormCreate);
    EXPECT_EQ(w.createsAtEntityUrl, e.createsAtEntityUrl);
    EXPECT_EQ(w.nestsNewChildUnderParent, e.nestsNewChildUnderParent);
    EXPECT_EQ(w.collapsesBasicsLines, e.collapsesBasicsLines);
    EXPECT_EQ(w.overridesByParentPath, e.overridesByParentPath);
    EXPECT_EQ(probe::updateRequest(system), e.updateRequest);
    EXPECT_EQ(w.numbersAsNumbers, e.numbersAsNumbers);
    EXPECT_EQ(w.answersWithRecord, e.answersWithRecord);
    EXPECT_EQ(probe::actionCall(system), e.actionCall);
    EXPECT_EQ(w.takesDefinitionPostPathCode, e.takesDefinitionPostPathCode);
    EXPECT_EQ(w.fillsLinesFromFetchedLine, e.fillsLinesFromFetchedLine);
    EXPECT_EQ(w.camelCaseOverrideLines, e.camelCaseOverrideLines);
    // This column is no stored flag: a fixed moment, 14 March 2026 at 9:00, goes to the system,
    // and only whether it returns a text of its own counts, not what the text says.
    EXPECT_EQ(system.ownDateText(DateAndTime{{2026, 3, 14}, {9, 0, 0}}).has_value(), e.datesAsODataText);
    // Two flags become one word, and linesAfterRecord is asked first, so it wins if both are set.
    // With neither set the word is namedByTab.
    EXPECT_EQ(w.linesAfterRecord ? "afterRecord" : w.linesNamedByService ? "namedByService" : "namedByTab",
              e.newRecordLines);
    EXPECT_EQ(probe::objectValues(system), e.objectValues);
    // An unset login reads as "own". A set one may name another type: msDynamicsBusiness saves
    // with the msDynamics login, and sapHana with that of sapHanaCloud.
    EXPECT_EQ(w.openFormLogin ? std::string(toValue(*w.openFormLogin)) : "own", e.openFormLogin);
    EXPECT_EQ(toValue(w.prefillLogin), e.prefillLogin);
}

TEST(BackendProfile, WriteProtocolOfEverySystem)
{
    // Shared by oracleEBS and by the types at the end of the map, so an edit here changes what is
    // expected of all of them.
    const WriteRow plain{"byTab", "pathOrHostAndPath", "recordAddress", false, true, false, false,
                           "patchOrPut", false, false, "namedAction", true, true, false, false,
                           "namedByTab", "flattened", "own", "oracleCloud"};
    // Differs from plain in three columns: the sapLines saver, dates as OData text and the
    // sapHanaCloud login. The sapHanaCloud type needs a row of its own because its new lines are
    // namedByService.
    const WriteRow sap{"sapLines", "pathOrHostAndPath", "recordAddress", false, true, false, false,
                         "patchOrPut", false, false, "namedAction", true, true, false, true,
                         "namedByTab", "flattened", "sapHanaCloud", "oracleCloud"};
    // A type listed twice would still compile, but the map keeps only one of its two rows.
    const std::map<ET, WriteRow> expected = {
        {ET::oracleCloud,
         {"byTab", "recordOrEntityUrl", "recordAddress", false, true, false, false, "patchOrPut", true,
          false, "namedAction", false, true, false, false, "namedByService", "flattened", "own", "oracleCloud"}},
        {ET::oracleEBS, plain},
        {ET::oracleCloudSimilar,
         {"byRecord", "hostAndPathNoKeys", "recordAddress", true, false, true, true, "patchOrPut", false,
          false, "formAction", true, false, true, false, "namedByTab", "flattened", "own", "oracleCloudSimilar"}},
        {ET::sapHana, sap},
        {ET::sapHanaCloud,
         {"sapLines", "pathOrHostAndPath", "recordAddress", false, true, false, false, "patchOrPut", false,
          false, "namedAction", true, true, false, true, "namedByService", "flattened", "sapHanaCloud", "oracleCloud"}},
        {ET::sapHanaCloudSimilar, sap},
        {ET::msDynamics,
         {"dynamics", "pathOrHostAndPath", "dataCollection", false, true, false, false, "patchOrPut", true,
          false, "boundAction", true, true, false, false, "afterRecord", "flattened", "msDynamics", "oracleCloud"}},
        {ET::msDynamicsBusiness,
         {"dynamics", "pathOrHostAndPath", "companyCollection", false, true, false, false, "patchOrPut",
          true, false, "boundAction", true, true, false, false, "namedByService", "flattened", "msDynamics", "oracleCloud"}},
        {ET::serviceNow,
         {"byRecord", "pathOrHostAndPath", "recordAddress", false, true, false, false, "patchOrPut", false,
          false, "namedAction", true, true, false, false, "namedByTab", "referenceId", "own", "oracleCloud"}},
        {ET::salesForce,
         {"byRecord", "entityUrl", "recordAddress", true, true, false, false, "patchOrPut", false, false, "namedAction", true, true, false, false, "namedByTab", "flattened", "own", "oracleCloud"}},
        {ET::quickBooks,
         {"byRecord", "entityUrl", "recordAddress", true, true, false, false, "sparsePost", false, true,
          "namedAction", true, true, false, false, "namedByService", "kept", "own", "oracleCloud"}},
        {ET::qorREST, plain},
        {ET::externalREST, plain},
        {ET::local, plain},
        {ET::webLocal, plain},
        {ET::Others, plain},
        {ET::chart, plain},
        {ET::scan, plain},
        {ET::modulePath, plain},
        {ET::demo, plain},
    };
    expectEverySystem(expected, plain, expectWrite);
}

}  // namespace
}  // namespace plexar
