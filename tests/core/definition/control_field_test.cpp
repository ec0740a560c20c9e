/*
 * Checks the text form of a ControlField: the dependent fields are serialised first and then
 * embedded as a string.
 */
#include <gtest/gtest.h>

#include "definition/control_field.h"

namespace plexar {
namespace {

TEST(ControlField, StoredTextKeepsDependentFieldsAsAnEscapedJsonText)
{
    const ControlField rule{"OrganizationId", {{"Subinventory", {{"subinventories", "SecondaryInventoryName"}}}}};

    // The inner quotes are escaped because dependentFields holds JSON text, so a reader parses
    // twice.
    EXPECT_EQ(rule.toStringForDb(),
              R"({"controlField":{"independentField":"OrganizationId",)"
              R"("dependentFields":"{\"Subinventory\":{\"subinventories\":\"SecondaryInventoryName\"}}"}})");
    EXPECT_EQ(rule.toString(), rule.toStringForDb());
}

}  // namespace
}  // namespace plexar
