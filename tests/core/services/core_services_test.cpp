/*
 * Checks that a session refuses an incomplete set of core services as a whole, and that a REST
 * client is reused for its instance until services are installed anew.
 */
#include "services/core_services.h"

#include <gtest/gtest.h>

#include "backend/rest_service.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "support/test_services.h"

namespace plexar {
namespace {

TEST(CoreServicesTest, AMissingServiceIsNamedAndNothingIsInstalled)
{
    Session& session = test::session();
    const CoreServices before = session.services();
    CoreServices incomplete = before;
    incomplete.database = nullptr;
    incomplete.javaScript = nullptr;
    const Result<> installed = session.installServices(incomplete);
    ASSERT_FALSE(installed);
    EXPECT_EQ(installed.error(), "Missing core services: database, javaScript");
    EXPECT_EQ(session.services().database, before.database);
    // An empty set names each required service, so this count changes when one is added or
    // removed.
    EXPECT_EQ(CoreServices{}.missing().size(), 9u);
}

TEST(CoreServicesTest, OtherServicesGiveNewRestClients)
{
    const AppInstance instance({.id = 3, .type = EntityType::serviceNow, .hostName = "https://sn.example"});
    // Holding this pointer keeps the first client alive, so a later client cannot get the same
    // address and the comparison below stays meaningful.
    const std::shared_ptr<RestService> first = test::restClients().clientOf(instance);
    EXPECT_EQ(test::restClients().clientOf(instance), first);
    // The callback changes nothing: installing services is by itself enough to give new clients.
    const test::ScopedServices services([](CoreServices&) {});
    EXPECT_NE(test::restClients().clientOf(instance), first);
}

}  // namespace
}  // namespace plexar
