/*
 * Checks how RoleAccess decides whether an entity is closed to the user: it takes the first
 * segment of the entity path and compares it with the roles held in LoginState. The denial text is
 * checked separately.
 */
#include "navigation/role_access.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(RoleAccess, RootIsTheFirstPathSegment)
{
    EXPECT_EQ(RoleAccess::entityPathRoot("po/lines/details"), "po");
    EXPECT_EQ(RoleAccess::entityPathRoot("po"), "po");
    EXPECT_EQ(RoleAccess::entityPathRoot(""), "");
}

TEST(RoleAccess, OnlyOracleCloudSimilarEntitiesOutsideTheRolesAreDenied)
{
    struct Case {
        const char* name;
        EntityType type;
        const char* path;
        bool securityOff;
        bool denied;
    };
    // Only the root counts: invoices/po is denied although po is a role. QvSecUser/{{id}} has the
    // root QvSecUser and is denied, while QvSecUser(id={{id}}) has no slash, so the whole text is
    // its root and is let through.
    const Case cases[] = {
        {"root in role access", EntityType::oracleCloudSimilar, "po/lines/details", false, false},
        {"root not in role access", EntityType::oracleCloudSimilar, "invoices/lines", false, true},
        {"later segment does not count", EntityType::oracleCloudSimilar, "invoices/po", false, true},
        {"allowed for all users", EntityType::oracleCloudSimilar, "QvSecUser/{{id}}", false, true},
        {"allowed path as its own root", EntityType::oracleCloudSimilar, "QvSecUser(id={{id}})", false, false},
        {"client security off", EntityType::oracleCloudSimilar, "invoices", true, false},
        {"other back-end type", EntityType::oracleCloud, "invoices", false, false},
    };
    LoginState logins;
    logins.rememberRoles(Json{{"po", Json::array()}}, std::nullopt, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Passing no roles keeps those remembered above, so each case changes only the security
        // flag.
        logins.rememberRoles(std::nullopt, std::nullopt, c.securityOff);
        const auto definition = EntityDefinition::noParams({.entityPath = c.path, .entityType = c.type});
        EXPECT_EQ(RoleAccess::isDenied(definition, logins), c.denied);
    }
}

TEST(RoleAccess, DeniedMessageNamesTheEntityInWords)
{
    // Underscores become blanks and each word gets a capital; the blank at the end belongs to the
    // text.
    EXPECT_EQ(RoleAccess::deniedMessage("purchase_orders"),
              "You don't have access to Purchase Orders entity. Contact your admin to get the required access. ");
}

}  // namespace
}  // namespace plexar
