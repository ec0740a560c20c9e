/*
 * Pins the link rules expected in the backend profile of each listed system, as a table of literal
 * rows keyed by entity type. The test builds two shared rows, fills the table with them and with
 * rows spelled out in full, then hands the table, the plain row and the comparison function to the
 * common helper. The comparison reads only the links part of a profile, so a change elsewhere in
 * the profile goes unnoticed here.
 */
#include <gtest/gtest.h>

#include <map>

#include "definition/backend_profile.h"
#include "every_system.h"

namespace plexar {
namespace {

using ET = EntityType;
using CT = ChildTabs;
using CU = ChildUrl;
using DTS = DefinedTabsSetting;
using CLN = ChildLinkName;
using DN = DocumentName;
using RKL = RecordKeyLink;
using ER = EntityRoot;
using RP = RecordPlace;

// Columns: child tabs, child URL, child path paged, child takes its self link, child menu
// by parent path, defined-tabs setting, child link name, document name, reference
// prefix, objects are references, links answer OData rows, record key link, lines
// addressed in their own set, entity root, probe root, record place.
void expectLinks(const BackendProfile& profile, const LinkRules& e)
{
    // Each member gets its own non-fatal check, so one run reports every mismatch in a row instead
    // of stopping at the first. A member added to the rules stays untested until a line for it is
    // added here.
    const LinkRules& l = profile.links;
    EXPECT_EQ(l.childTabs, e.childTabs);
    EXPECT_EQ(l.childUrl, e.childUrl);
    EXPECT_EQ(l.childPathTakesPageSize, e.childPathTakesPageSize);
    EXPECT_EQ(l.childTakesSelfLink, e.childTakesSelfLink);
    EXPECT_EQ(l.childMenuByParentPath, e.childMenuByParentPath);
    EXPECT_EQ(l.definedTabs, e.definedTabs);
    EXPECT_EQ(l.childLinkName, e.childLinkName);
    EXPECT_EQ(l.documentName, e.documentName);
    EXPECT_EQ(l.referencePrefix, e.referencePrefix);
    EXPECT_EQ(l.objectsAreReferences, e.objectsAreReferences);
    EXPECT_EQ(l.linksAnswerODataRows, e.linksAnswerODataRows);
    EXPECT_EQ(l.recordKeyLink, e.recordKeyLink);
    EXPECT_EQ(l.addressesLinesInOwnSet, e.addressesLinesInOwnSet);
    EXPECT_EQ(l.entityRoot, e.entityRoot);
    // Compared apart from the entity root because the two can differ: the shared SAP row expects
    // oracleCloudResources as entity root but sapCloudHost as probe root.
    EXPECT_EQ(l.probeRoot, e.probeRoot);
    EXPECT_EQ(l.recordPlace, e.recordPlace);
}

TEST(BackendProfile, LineAndChildLinksOfEverySystem)
{
    // Values are matched to members by position, and swapping two neighbouring booleans still
    // compiles, so count the columns when editing a row. The oracleEBS row, for instance, differs
    // from this one only in its first value, CT::oracle instead of CT::other.
    const LinkRules plain{CT::other, CU::parentPath, true, false, true, DTS::oracle, CLN::asIs, DN::selfLink, "",
                          false, false, RKL::companyRecordId, false, ER::oracleCloudResources,
                          ER::oracleCloudResources, RP::reply};
    // Shared by sapHana and sapHanaCloudSimilar. The sapHanaCloud row repeats these values except
    // for two, the child link name entitySet and the entity root sapCloudHost, so a change meant
    // for all three has to be made in both places.
    const LinkRules sapOther{CT::odata, CU::parentPath, true, false, true, DTS::oracle, CLN::asIs, DN::odataType,
                             "to_", false, true, RKL::companyRecordId, false, ER::oracleCloudResources,
                             ER::sapCloudHost, RP::odataEnvelope};
    // The map keeps one row per key, so a type listed twice would silently lose one of its rows.
    // Similar names do not imply equal rows: msDynamics expects named keys and lines addressed in
    // their own set, while msDynamicsBusiness expects neither.
    const std::map<ET, LinkRules> expected = {
        {ET::oracleCloud,
         {CT::oracle, CU::parentPath, true, false, true, DTS::oracle, CLN::underParentPath, DN::selfLink, "", false,
          false, RKL::companyRecordId, false, ER::oracleCloudResources, ER::oracleCloudResources, RP::reply}},
        {ET::oracleEBS,
         {CT::oracle, CU::parentPath, true, false, true, DTS::oracle, CLN::asIs, DN::selfLink, "", false, false,
          RKL::companyRecordId, false, ER::oracleCloudResources, ER::oracleCloudResources, RP::reply}},
        {ET::oracleCloudSimilar,
         {CT::oracle, CU::parentPath, true, true, false, DTS::ebs, CLN::asIs, DN::selfLink, "", false, false,
          RKL::companyRecordId, false, ER::similarHost, ER::similarHost, RP::reply}},
        {ET::sapHana, sapOther},
        {ET::sapHanaCloud,
         {CT::odata, CU::parentPath, true, false, true, DTS::oracle, CLN::entitySet, DN::odataType, "to_", false,
          true, RKL::companyRecordId, false, ER::sapCloudHost, ER::sapCloudHost, RP::odataEnvelope}},
        {ET::sapHanaCloudSimilar, sapOther},
        {ET::msDynamics,
         {CT::other, CU::parentPathAsChild, true, false, true, DTS::oracle, CLN::asIs, DN::pathCode, "", false,
          false, RKL::namedKeys, true, ER::oracleCloudResources, ER::oracleCloudResources, RP::reply}},
        {ET::msDynamicsBusiness,
         {CT::other, CU::parentPath, true, false, true, DTS::oracle, CLN::asIs, DN::pathCode, "", false, false,
          RKL::companyRecordId, false, ER::oracleCloudResources, ER::oracleCloudResources, RP::reply}},
        {ET::serviceNow,
         {CT::other, CU::entityUrl, true, false, true, DTS::oracle, CLN::asIs, DN::pathCode, "", true, false,
          RKL::companyRecordId, false, ER::oracleCloudResources, ER::oracleCloudResources, RP::resultMember}},
        {ET::salesForce,
         {CT::other, CU::moduleOnHost, false, false, true, DTS::oracle, CLN::asIs, DN::pathCode, "", false, false,
          RKL::companyRecordId, false, ER::oracleCloudResources, ER::oracleCloudResources, RP::reply}},
        {ET::quickBooks,
         {CT::other, CU::parentPath, true, false, true, DTS::oracle, CLN::asIs, DN::pathCode, "", false, false,
          RKL::companyRecordId, false, ER::oracleCloudResources, ER::oracleCloudResources, RP::entityMember}},
        {ET::local,
         {CT::local, CU::parentPath, false, false, true, DTS::oracle, CLN::asIs, DN::selfLink, "", false, false,
          RKL::companyRecordId, false, ER::oracleCloudResources, ER::oracleCloudResources, RP::reply}},
        {ET::qorREST, plain},
        {ET::externalREST, plain},
        {ET::webLocal, plain},
        {ET::Others, plain},
        {ET::chart, plain},
        {ET::scan, plain},
        {ET::modulePath, plain},
        {ET::demo, plain},
    };
    expectEverySystem(expected, plain, expectLinks);
}

}  // namespace
}  // namespace plexar
