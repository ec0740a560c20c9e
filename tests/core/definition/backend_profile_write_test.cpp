/*
 * Fixes the expected write behaviour of each listed system: how open forms are saved, where
 * records are created, how updates and actions are sent, and how values and lines are shaped. One
 * comparison function checks the write part of a profile against a row, and the test supplies a
 * map of rows to the common helper. Most deviations are a few columns away from one of the two
 * shared rows.
 */
#include <gtest/gtest.h>

#include <map>

#include "definition/backend_profile.h"
#include "every_system.h"

namespace plexar {
namespace {

using ET = EntityType;
using OFS = OpenFormSave;
using CA = CreateAddress;
using OFC = OpenFormCreate;
using UR = UpdateRequest;
using AC = ActionCall;
using NRL = NewRecordLines;
using OV = ObjectValues;

// Columns: open-form saver, create address, open-form create, creates at the entity URL,
// nests a new child under its parent, collapses the basics lines, overrides by the parent
// path, update request, numbers as numbers, answers with the record, reports a success
// message, action call, takes the definition's post path code, fills lines from the
// fetched line, camel-case override lines, dates as OData text, lines of a new record,
// object values.
void expectWrite(const BackendProfile& profile, const WriteRules& e)
{
    // The checks run in the column order listed above, and each is non-fatal, so a shifted row
    // shows up as a run of failures starting at the first column that is out of place.
    const WriteRules& w = profile.write;
    EXPECT_EQ(w.openFormSave, e.openFormSave);
    EXPECT_EQ(w.createAddress, e.createAddress);
    EXPECT_EQ(w.openFormCreate, e.openFormCreate);
    // Not implied by the create address: oracleCloudSimilar expects true here with
    // hostAndPathNoKeys, while Salesforce and QuickBooks expect true with entityUrl.
    EXPECT_EQ(w.createsAtEntityUrl, e.createsAtEntityUrl);
    EXPECT_EQ(w.nestsNewChildUnderParent, e.nestsNewChildUnderParent);
    EXPECT_EQ(w.collapsesBasicsLines, e.collapsesBasicsLines);
    EXPECT_EQ(w.overridesByParentPath, e.overridesByParentPath);
    EXPECT_EQ(w.updateRequest, e.updateRequest);
    // True for oracleCloud and both Dynamics types only.
    EXPECT_EQ(w.numbersAsNumbers, e.numbersAsNumbers);
    EXPECT_EQ(w.answersWithRecord, e.answersWithRecord);
    EXPECT_EQ(w.reportsSuccessMessage, e.reportsSuccessMessage);
    EXPECT_EQ(w.actionCall, e.actionCall);
    EXPECT_EQ(w.takesDefinitionPostPathCode, e.takesDefinitionPostPathCode);
    EXPECT_EQ(w.fillsLinesFromFetchedLine, e.fillsLinesFromFetchedLine);
    EXPECT_EQ(w.camelCaseOverrideLines, e.camelCaseOverrideLines);
    EXPECT_EQ(w.datesAsODataText, e.datesAsODataText);
    EXPECT_EQ(w.newRecordLines, e.newRecordLines);
    // ServiceNow is the one row expecting referenceId, in line with the link rules, where it alone
    // treats objects as references. QuickBooks keeps objects whole, and the remaining rows flatten
    // them.
    EXPECT_EQ(w.objectValues, e.objectValues);
}

TEST(BackendProfile, WriteProtocolOfEverySystem)
{
    // Eighteen values matched by position, eleven of them booleans, so the compiler catches a
    // swapped enumerator but not a swapped flag. oracleEBS uses this row unchanged, unlike
    // oracleCloud, which differs in its create address, numbers, post path code and new-record
    // lines.
    const WriteRules plain{OFS::byTab, CA::pathOrHostAndPath, OFC::recordAddress, false, true, false, false,
                           UR::patchOrPut, false, false, false, AC::namedAction, true, true, false, false,
                           NRL::namedByTab, OV::flattened};
    // Two values away from the plain row: the saver is sapLines and dates are written as OData
    // text. The sapHanaCloud row repeats both and further expects a success message and new-record
    // lines named by service, so keep the two in step.
    const WriteRules sap{OFS::sapLines, CA::pathOrHostAndPath, OFC::recordAddress, false, true, false, false,
                         UR::patchOrPut, false, false, false, AC::namedAction, true, true, false, true,
                         NRL::namedByTab, OV::flattened};
    // The Dynamics rows differ from each other in two columns: msDynamics creates in the data
    // collection and writes lines after the record, while msDynamicsBusiness creates in the
    // company collection and names lines by service. QuickBooks is the only row that updates by
    // sparse post and answers with the record.
    const std::map<ET, WriteRules> expected = {
        {ET::oracleCloud,
         {OFS::byTab, CA::recordOrEntityUrl, OFC::recordAddress, false, true, false, false, UR::patchOrPut, true,
          false, false, AC::namedAction, false, true, false, false, NRL::namedByService, OV::flattened}},
        {ET::oracleEBS, plain},
        {ET::oracleCloudSimilar,
         {OFS::byRecord, CA::hostAndPathNoKeys, OFC::recordAddress, true, false, true, true, UR::patchOrPut, false,
          false, false, AC::formAction, true, false, true, false, NRL::namedByTab, OV::flattened}},
        {ET::sapHana, sap},
        {ET::sapHanaCloud,
         {OFS::sapLines, CA::pathOrHostAndPath, OFC::recordAddress, false, true, false, false, UR::patchOrPut, false,
          false, true, AC::namedAction, true, true, false, true, NRL::namedByService, OV::flattened}},
        {ET::sapHanaCloudSimilar, sap},
        {ET::msDynamics,
         {OFS::dynamics, CA::pathOrHostAndPath, OFC::dataCollection, false, true, false, false, UR::patchOrPut, true,
          false, false, AC::boundAction, true, true, false, false, NRL::afterRecord, OV::flattened}},
        {ET::msDynamicsBusiness,
         {OFS::dynamics, CA::pathOrHostAndPath, OFC::companyCollection, false, true, false, false, UR::patchOrPut,
          true, false, false, AC::boundAction, true, true, false, false, NRL::namedByService, OV::flattened}},
        {ET::serviceNow,
         {OFS::byRecord, CA::pathOrHostAndPath, OFC::recordAddress, false, true, false, false, UR::patchOrPut, false,
          false, false, AC::namedAction, true, true, false, false, NRL::namedByTab, OV::referenceId}},
        {ET::salesForce,
         {OFS::byRecord, CA::entityUrl, OFC::recordAddress, true, true, false, false, UR::patchOrPut, false, false,
          false, AC::namedAction, true, true, false, false, NRL::namedByTab, OV::flattened}},
        {ET::quickBooks,
         {OFS::byRecord, CA::entityUrl, OFC::recordAddress, true, true, false, false, UR::sparsePost, false, true,
          false, AC::namedAction, true, true, false, false, NRL::namedByService, OV::kept}},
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
