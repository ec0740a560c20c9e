/*
 * Checks how each listed system's profile describes lookups and lists of values, comparing its
 * lookup part with a literal row. Systems without special needs share the plain row, in which
 * every flag is off; the others deviate in a few columns. The table and a field-by-field
 * comparison go to the common helper.
 */
#include <gtest/gtest.h>

#include <map>

#include "definition/backend_profile.h"
#include "every_system.h"

namespace plexar {
namespace {

using ET = EntityType;
using PL = PreparedLists;

TEST(BackendProfile, LookupsOfEverySystem)
{
    // Columns: list of values by query, "lov" links, list-of-values module, module only in
    // menus, reads any status, follows next links, lookup query, prepared lists,
    // organisation required.
    const LookupRules plain{false, false, "", false, false, false, "", PL::none, false};
    // Differs from the plain row only in the second flag, lovLinks. Just oracleEBS uses it as it
    // stands; oracleCloud and oracleCloudSimilar also set that flag but need further columns, so
    // they have full rows.
    const LookupRules oracleLinks{false, true, "", false, false, false, "", PL::none, false};
    // The two lookup queries carry their own leading question mark, unlike the select texts in the
    // search and paging test: "?q=SELECT+FIELDS(ALL)+from+" here, "q=SELECT+FIELDS(ALL)+from+"
    // there.
    const std::map<ET, LookupRules> expected = {
        {ET::oracleCloud, {false, true, "fscmRestApi", false, false, false, "", PL::oracleTransactionTypes, false}},
        {ET::oracleEBS, oracleLinks},
        {ET::oracleCloudSimilar, {false, true, "", false, false, false, "", PL::ebsTransactionTypes, true}},
        {ET::sapHana, plain},
        {ET::sapHanaCloud, {false, false, "", true, true, false, "", PL::sapRequiredLovs, false}},
        {ET::sapHanaCloudSimilar, plain},
        {ET::msDynamics, plain},
        {ET::msDynamicsBusiness, {false, false, "", false, false, true, "", PL::none, false}},
        {ET::serviceNow, plain},
        {ET::salesForce, {true, false, "", false, false, false, "?q=SELECT+FIELDS(ALL)+from+", PL::none, false}},
        {ET::quickBooks, {true, false, "", false, false, false, "?query=SELECT+*+from+", PL::none, false}},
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
    // The checks are non-fatal, so one differing column does not hide the next.
    expectEverySystem(expected, plain, [](const BackendProfile& profile, const LookupRules& e) {
        const LookupRules& l = profile.lookup;
        EXPECT_EQ(l.lovByQuery, e.lovByQuery);
        EXPECT_EQ(l.lovLinks, e.lovLinks);
        EXPECT_EQ(l.lovModule, e.lovModule);
        EXPECT_EQ(l.lovModuleOnlyInMenus, e.lovModuleOnlyInMenus);
        EXPECT_EQ(l.lovReadsAnyStatus, e.lovReadsAnyStatus);
        EXPECT_EQ(l.lovFollowsNextLinks, e.lovFollowsNextLinks);
        EXPECT_EQ(l.lookupQuery, e.lookupQuery);
        EXPECT_EQ(l.preparedLists, e.preparedLists);
        EXPECT_EQ(l.organisationRequired, e.organisationRequired);
    });
}

}  // namespace
}  // namespace plexar
