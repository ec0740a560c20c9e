/*
 * Verifies the login session rules in each listed system's profile: which headers a login uses,
 * whether one session is kept, and which host a redirect names. Expected rows are matched to types
 * in a map, and the lambda compares them with the session part of the profile.
 */
#include <gtest/gtest.h>

#include <map>

#include "definition/backend_profile.h"
#include "every_system.h"

namespace plexar {
namespace {

using ET = EntityType;
using LH = LoginHeaders;

TEST(BackendProfile, LoginSessionsOfEverySystem)
{
    // Columns: login headers, keeps one session, own instance's headers, redirect host,
    // checks role access.
    const SessionRules plain{LH::none, false, false, "127.0.0.1", false};
    const SessionRules registeredAtLocalhost{LH::none, false, false, "localhost", false};
    // In this table the rows that keep one session are the same three that name special login
    // headers: oracleCloud, sapHana and sapHanaCloud.
    const std::map<ET, SessionRules> expected = {
        {ET::oracleCloud, {LH::oracleCloud, true, false, "127.0.0.1", false}},
        {ET::oracleEBS, plain},
        {ET::oracleCloudSimilar, {LH::none, false, true, "127.0.0.1", true}},
        {ET::sapHana, {LH::sapOnPremise, true, false, "127.0.0.1", false}},
        {ET::sapHanaCloud, {LH::sapCloud, true, false, "127.0.0.1", false}},
        {ET::sapHanaCloudSimilar, plain},
        {ET::msDynamics, plain},
        {ET::msDynamicsBusiness, plain},
        {ET::serviceNow, plain},
        {ET::salesForce, registeredAtLocalhost},
        {ET::quickBooks, registeredAtLocalhost},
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
    expectEverySystem(expected, plain, [](const BackendProfile& profile, const SessionRules& e) {
        const SessionRules& s = profile.session;
        EXPECT_EQ(s.loginHeaders, e.loginHeaders);
        EXPECT_EQ(s.keepsOneSession, e.keepsOneSession);
        EXPECT_EQ(s.ownInstanceHeaders, e.ownInstanceHeaders);
        EXPECT_EQ(s.redirectHost, e.redirectHost);
        EXPECT_EQ(s.checksRoleAccess, e.checksRoleAccess);
    });
}

}  // namespace
}  // namespace plexar
