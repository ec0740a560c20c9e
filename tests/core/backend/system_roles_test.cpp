// The roles the generic code asks for where nothing it holds names a system: each is played
// by one system, the one the program has always served it with, and messages name the
// system the user's login is of.
#include <gtest/gtest.h>

#include "backend/backend_system.h"
#include "backend/default_systems.h"

namespace plexar {
namespace {

TEST(SystemRoles, EachRoleIsPlayedByOneSystem)
{
    struct Case {
        const char* name;
        bool SystemRoles::*role;
        EntityType player;
    };
    const Case cases[] = {
        {"untyped_instances", &SystemRoles::signsInUntypedInstances, EntityType::oracleCloud},
        {"untyped_modules", &SystemRoles::groupsUntypedModules, EntityType::oracleCloudSimilar},
        {"described_tables", &SystemRoles::typesDescribedTables, EntityType::oracleCloudSimilar},
        {"documented_apis", &SystemRoles::typesDocumentedApis, EntityType::serviceNow},
        {"untyped_lists", &SystemRoles::typesUntypedLists, EntityType::oracleCloud},
        {"erp", &SystemRoles::reachesErp, EntityType::oracleCloud},
        {"configuration", &SystemRoles::keepsConfiguration, EntityType::oracleCloudSimilar},
        {"outside_addresses", &SystemRoles::readsOutsideAddresses, EntityType::externalREST},
        {"company_setting", &SystemRoles::companyIsASetting, EntityType::msDynamicsBusiness},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int players = 0;
        for (const EntityType type : enumValues<EntityType>())
            players += backendSystemOf(type).profile().roles.*c.role ? 1 : 0;
        EXPECT_EQ(players, 1);
        EXPECT_EQ(typePlaying(c.role), c.player);
    }
}

TEST(SystemRoles, MessagesNameTheSystemByItsNameElseByItsType)
{
    EXPECT_EQ(systemNameOf(EntityType::oracleCloud), "Oracle Cloud");
    EXPECT_EQ(systemNameOf(EntityType::oracleCloudSimilar), "Oracle EBS");
    EXPECT_EQ(systemNameOf(EntityType::quickBooks), "quickBooks");
}

}  // namespace
}  // namespace plexar
