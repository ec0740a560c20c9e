/*
 * Pins the lookup rules of each listed system's profile, meaning how lists of values are found,
 * read and prepared. The table maps entity types to rows, and expectEverySystem receives it with
 * the plain row and a lambda that compares one system with one row. All columns but the prepared
 * lists are read directly from the profile's lookup rules; that one comes as text from a probe.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "every_system.h"

namespace plexar {
namespace {

using ET = EntityType;

// Columns: list of values by query, "lov" links, list-of-values module, module only in
// menus, reads any status, follows next links, lookup query, prepared lists,
// organisation required.
struct LookupRow {
    // Goes together with lookupQuery in the table: the two rows that set it, salesForce and
    // quickBooks, are also the only ones with a query text.
    bool lovByQuery;
    bool lovLinks;
    std::string lovModule;
    bool lovModuleOnlyInMenus;
    bool lovReadsAnyStatus;
    bool lovFollowsNextLinks;
    std::string lookupQuery;
    std::string preparedLists;
    bool organisationRequired;
};

TEST(BackendProfile, LookupsOfEverySystem)
{
    const LookupRow plain{false, false, "", false, false, false, "", "none", false};
    // Differs from plain in lovLinks alone. The rows of oracleCloud and oracleCloudSimilar set
    // that flag too, but add columns of their own and so are written out.
    const LookupRow oracleLinks{false, true, "", false, false, false, "", "none", false};
    // The rows are positional, and six of the nine columns are flags, so compare a changed row
    // with the column list above LookupRow. For example, the two neighbouring true values of
    // sapHanaCloud are lovModuleOnlyInMenus and lovReadsAnyStatus, and the one of
    // msDynamicsBusiness is lovFollowsNextLinks.
    const std::map<ET, LookupRow> expected = {
        {ET::oracleCloud, {false, true, "fscmRestApi", false, false, false, "", "oracleTransactionTypes", false}},
        {ET::oracleEBS, oracleLinks},
        {ET::oracleCloudSimilar, {false, true, "", false, false, false, "", "ebsTransactionTypes", true}},
        {ET::sapHana, plain},
        {ET::sapHanaCloud, {false, false, "", true, true, false, "", "sapRequiredLovs", false}},
        {ET::sapHanaCloudSimilar, plain},
        {ET::msDynamics, plain},
        {ET::msDynamicsBusiness, {false, false, "", false, false, true, "", "none", false}},
        {ET::serviceNow, plain},
        {ET::salesForce, {true, false, "", false, false, false, "?q=SELECT+FIELDS(ALL)+from+", "none", false}},
        {ET::quickBooks, {true, false, "", false, false, false, "?query=SELECT+*+from+", "none", false}},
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
    expectEverySystem(expected, plain, [](const BackendSystem& system, const LookupRow& e) {
        const LookupRules& l = system.profile().lookup;
        EXPECT_EQ(l.lovByQuery, e.lovByQuery);
        EXPECT_EQ(l.lovLinks, e.lovLinks);
        EXPECT_EQ(l.lovModule, e.lovModule);
        EXPECT_EQ(l.lovModuleOnlyInMenus, e.lovModuleOnlyInMenus);
        EXPECT_EQ(l.lovReadsAnyStatus, e.lovReadsAnyStatus);
        EXPECT_EQ(l.lovFollowsNextLinks, e.lovFollowsNextLinks);
        EXPECT_EQ(l.lookupQuery, e.lookupQuery);
        EXPECT_EQ(probe::preparedLists(system), e.preparedLists);
        EXPECT_EQ(l.organisationRequired, e.organisationRequired);
    });
}

}  // namespace
}  // namespace plexar
