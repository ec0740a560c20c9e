/*
 * Checks the UserFavourite record: its shared conventions, its round trip through a row map, and
 * the row it writes.
 */
#include <gtest/gtest.h>

#include "definition/user_favourite.h"
#include "support/record_conventions.h"

namespace plexar {
namespace {

TEST(UserFavourite, FollowsTheRecordConventions)
{
    test::expectRecordConventions<UserFavourite>(
        std::vector<std::string>{"id", "link_name", "description", "path_id", "icon"});
    // The row map has its own order, with icon before path_id and description last, so it is
    // checked apart from the column list above.
    test::expectRowMapRoundTrip<UserFavourite>({"id", "link_name", "icon", "path_id", "description"});
}

TEST(UserFavourite, WritesTheRowMapInItsOwnOrder)
{
    const UserFavourite favourite =
        UserFavourite::fromMap({{"pathId", "12"}, {"linkName", "Items"}, {"id", 3}});
    EXPECT_EQ(favourite.toMapFromEntity().dump(),
              R"({"id":3,"link_name":"Items","icon":null,"path_id":12,"description":null})");
}

}  // namespace
}  // namespace plexar
