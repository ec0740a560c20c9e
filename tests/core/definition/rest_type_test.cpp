/*
 * Checks that RestType keeps the shared record conventions and that a search limit given as the
 * number 25 is held as the text "25".
 */
#include <gtest/gtest.h>

#include "definition/rest_type.h"
#include "support/record_conventions.h"

namespace plexar {
namespace {

TEST(RestType, FollowsTheRecordConventions)
{
    test::expectRecordConventions<RestType>();
}

TEST(RestType, ReadsTheSearchLimitAsText)
{
    const RestType type = RestType::fromMap({{"searchLimit", 25}, {"update_type", "put"}});
    EXPECT_EQ(type.searchLimit, "25");
    EXPECT_EQ(type.updateType, "put");
}

}  // namespace
}  // namespace plexar
