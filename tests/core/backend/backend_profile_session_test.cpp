/*
 * Pins the login session rules of each listed system's profile to a table keyed by entity type.
 * The table, the plain row and a comparing lambda go to expectEverySystem; the login headers are
 * read through a probe that names them, the other columns straight from the profile's session
 * rules.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "every_system.h"

namespace plexar {
namespace {

using ET = EntityType;

// Columns: login headers, keeps one session, own instance's headers, redirect host,
// checks role access.
struct SessionRow {
    std::string loginHeaders;
    bool keepsOneSession;
    bool ownInstanceHeaders;
    std::string redirectHost;
    bool checksRoleAccess;
};

TEST(BackendProfile, LoginSessionsOfEverySystem)
{
    const SessionRow plain{"none", false, false, "127.0.0.1", false};
    const SessionRow registeredAtLocalhost{"none", false, false, "localhost", false};
    // The three rows that name login headers, oracleCloud, sapHana and sapHanaCloud, are also the
    // ones that keep one session. oracleCloudSimilar has "none" there and instead sets
    // ownInstanceHeaders and checksRoleAccess, which no other row does.
    const std::map<ET, SessionRow> expected = {
        {ET::oracleCloud, {"oracleCloud", true, false, "127.0.0.1", false}},
        {ET::oracleEBS, plain},
        {ET::oracleCloudSimilar, {"none", false, true, "127.0.0.1", true}},
        {ET::sapHana, {"sapOnPremise", true, false, "127.0.0.1", false}},
        {ET::sapHanaCloud, {"sapCloud", true, false, "127.0.0.1", false}},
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
    expectEverySystem(expected, plain, [](const BackendSystem& system, const SessionRow& e) {
        const SessionRules& s = system.profile().session;
        EXPECT_EQ(probe::loginHeaders(system), e.loginHeaders);
        EXPECT_EQ(s.keepsOneSession, e.keepsOneSession);
        EXPECT_EQ(s.ownInstanceHeaders, e.ownInstanceHeaders);
        EXPECT_EQ(s.redirectHost, e.redirectHost);
        EXPECT_EQ(s.checksRoleAccess, e.checksRoleAccess);
    });
}

}  // namespace
}  // namespace plexar
