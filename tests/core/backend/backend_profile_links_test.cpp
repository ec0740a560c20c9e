/*
 * Pins the link rules in the profile of each listed backend system to a table keyed by entity
 * type. The test builds the rows and passes them, with a plain row and a check function, to
 * expectEverySystem, and the check function compares one system with one row. Flags and the
 * reference prefix are read straight from the profile's links, while other choices go through
 * probe functions that give them as text. A changed rule therefore needs its row changed in the
 * same step.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "every_system.h"

namespace plexar {
namespace {

using ET = EntityType;

// Columns: child tabs, child URL, child path paged, child takes its self link, child menu
// by parent path, defined-tabs setting, child link name, document name, reference
// prefix, objects are references, links answer OData rows, record key link, lines
// addressed in their own set, entity root, probe root, record place.
struct LinkRow {
    // The rows fill these fields by position, so their order is part of the table. Two
    // neighbouring flags that change places still compile, and a new field in the middle shifts
    // the values after it in each row.
    std::string childTabs;
    std::string childUrl;
    bool childPathTakesPageSize;
    bool childTakesSelfLink;
    bool childMenuByParentPath;
    std::string definedTabs;
    std::string childLinkName;
    std::string documentName;
    std::string referencePrefix;
    bool objectsAreReferences;
    bool linksAnswerODataRows;
    // Not a text of the profile: expectLinks derives it from the flag linksByNamedKeys. Only
    // msDynamics expects "namedKeys", and it is also the only row with addressesLinesInOwnSet.
    std::string recordKeyLink;
    bool addressesLinesInOwnSet;
    std::string entityRoot;
    std::string probeRoot;
    std::string recordPlace;
};

// Uses EXPECT and not ASSERT throughout, so one wrong column does not hide the others of the same
// system.
void expectLinks(const BackendSystem& system, const LinkRow& e)
{
    const LinkRules& l = system.profile().links;
    EXPECT_EQ(probe::childTabs(system), e.childTabs);
    EXPECT_EQ(probe::childUrl(system), e.childUrl);
    EXPECT_EQ(l.childPathTakesPageSize, e.childPathTakesPageSize);
    EXPECT_EQ(l.childTakesSelfLink, e.childTakesSelfLink);
    EXPECT_EQ(l.childMenuByParentPath, e.childMenuByParentPath);
    EXPECT_EQ(probe::definedTabs(system), e.definedTabs);
    EXPECT_EQ(probe::childLinkName(system), e.childLinkName);
    EXPECT_EQ(probe::documentName(system), e.documentName);
    EXPECT_EQ(l.referencePrefix, e.referencePrefix);
    EXPECT_EQ(l.objectsAreReferences, e.objectsAreReferences);
    EXPECT_EQ(l.linksAnswerODataRows, e.linksAnswerODataRows);
    EXPECT_EQ(l.linksByNamedKeys ? "namedKeys" : "companyRecordId", e.recordKeyLink);
    EXPECT_EQ(l.addressesLinesInOwnSet, e.addressesLinesInOwnSet);
    EXPECT_EQ(probe::entityRoot(system), e.entityRoot);
    EXPECT_EQ(probe::probeRoot(system), e.probeRoot);
    EXPECT_EQ(probe::recordPlace(system), e.recordPlace);
}

TEST(BackendProfile, LineAndChildLinksOfEverySystem)
{
    // Serves both as the row of the types without link rules of their own, such as chart and demo,
    // and as the second argument of expectEverySystem. A change here reaches both uses.
    const LinkRow plain{"other", "parentPath", true, false, true, "oracle", "asIs", "selfLink", "",
                          false, false, "companyRecordId", false, "oracleCloudResources",
                          "oracleCloudResources", "reply"};
    // Shared by sapHana and sapHanaCloudSimilar. The row of sapHanaCloud differs from it in two
    // columns: its child link name is "entitySet" instead of "asIs", and its entity root is
    // "sapCloudHost" instead of "oracleCloudResources". The probe root is "sapCloudHost" in both.
    const LinkRow sapOther{"odata", "parentPath", true, false, true, "oracle", "asIs", "odataType",
                             "to_", false, true, "companyRecordId", false, "oracleCloudResources",
                             "sapCloudHost", "odataEnvelope"};
    // A map keeps one row for each key, so a type listed twice loses a row without any error.
    // Close relatives still need separate rows: oracleCloud and oracleEBS differ only in the child
    // link name, "underParentPath" against "asIs", while msDynamics and msDynamicsBusiness differ
    // in child URL, record key link and the own set for lines.
    const std::map<ET, LinkRow> expected = {
        {ET::oracleCloud,
         {"oracle", "parentPath", true, false, true, "oracle", "underParentPath", "selfLink", "", false,
          false, "companyRecordId", false, "oracleCloudResources", "oracleCloudResources", "reply"}},
        {ET::oracleEBS,
         {"oracle", "parentPath", true, false, true, "oracle", "asIs", "selfLink", "", false, false,
          "companyRecordId", false, "oracleCloudResources", "oracleCloudResources", "reply"}},
        {ET::oracleCloudSimilar,
         {"oracle", "parentPath", true, true, false, "ebs", "asIs", "selfLink", "", false, false,
          "companyRecordId", false, "similarHost", "similarHost", "reply"}},
        {ET::sapHana, sapOther},
        {ET::sapHanaCloud,
         {"odata", "parentPath", true, false, true, "oracle", "entitySet", "odataType", "to_", false,
          true, "companyRecordId", false, "sapCloudHost", "sapCloudHost", "odataEnvelope"}},
        {ET::sapHanaCloudSimilar, sapOther},
        {ET::msDynamics,
         {"other", "parentPathAsChild", true, false, true, "oracle", "asIs", "pathCode", "", false,
          false, "namedKeys", true, "oracleCloudResources", "oracleCloudResources", "reply"}},
        {ET::msDynamicsBusiness,
         {"other", "parentPath", true, false, true, "oracle", "asIs", "pathCode", "", false, false,
          "companyRecordId", false, "oracleCloudResources", "oracleCloudResources", "reply"}},
        {ET::serviceNow,
         {"other", "entityUrl", true, false, true, "oracle", "asIs", "pathCode", "", true, false,
          "companyRecordId", false, "oracleCloudResources", "oracleCloudResources", "resultMember"}},
        {ET::salesForce,
         {"other", "moduleOnHost", false, false, true, "oracle", "asIs", "pathCode", "", false, false,
          "companyRecordId", false, "oracleCloudResources", "oracleCloudResources", "reply"}},
        {ET::quickBooks,
         {"other", "parentPath", true, false, true, "oracle", "asIs", "pathCode", "", false, false,
          "companyRecordId", false, "oracleCloudResources", "oracleCloudResources", "entityMember"}},
        {ET::local,
         {"local", "parentPath", false, false, true, "oracle", "asIs", "selfLink", "", false, false,
          "companyRecordId", false, "oracleCloudResources", "oracleCloudResources", "reply"}},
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
