/*
 * Checks how CloudLinks turns a JSON link into optional texts and how toString prints them, with
 * null for an unset member.
 */
#include <gtest/gtest.h>

#include "backend/cloud_links.h"

namespace plexar {
namespace {

TEST(CloudLinks, ReadsTheLinkMembersAsText)
{
    const CloudLinks link = CloudLinks::fromMap(
        {{"rel", "child"}, {"href", "https://erp.example/lines"}, {"name", 42}, {"kind", "collection"},
         {"method", "GET"}, {"other", "ignored"}});
    EXPECT_EQ(link.rel, "child");
    EXPECT_EQ(link.href, "https://erp.example/lines");
    EXPECT_EQ(link.name, "42");
    EXPECT_EQ(link.kind, "collection");
    EXPECT_EQ(link.method, "GET");
    // A member missing from the map stays unset. The method is read too, but toString leaves it
    // out.
    EXPECT_EQ(link.actionType, std::nullopt);
    EXPECT_EQ(link.toString(),
              "CloudLinks{_rel: child, _href: https://erp.example/lines, _name: 42, _kind: collection}");
}

TEST(CloudLinks, LeavesEverythingUnsetForAnythingButAnObject)
{
    // Null, plain text and an array raise no error; each gives the same value as a default
    // CloudLinks.
    for (const Json& value : {Json(), Json("text"), Json::array({1})})
        EXPECT_EQ(CloudLinks::fromMap(value), CloudLinks{}) << value.dump();
    EXPECT_EQ(CloudLinks{}.toString(), "CloudLinks{_rel: null, _href: null, _name: null, _kind: null}");
}

}  // namespace
}  // namespace plexar
