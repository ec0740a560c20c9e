// A token travels in the Authorization header of every request of its instance. One that
// holds a line break would add header lines of its own (with "abc\r\nX-Injected: 1" a
// separate X-Injected header reached the server): such a request is not sent at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/backend/rest_fixture.h"

namespace plexar {
namespace {

class HeaderLinesTest : public test::RestFixture {};

TEST_F(HeaderLinesTest, ATokenThatWouldBreakItsHeaderLineSendsNothing)
{
    giveOAuthClient(9, "abc\r\nX-Injected: 1");
    const auto oauth = client(instance(EntityType::salesForce, AuthorizationType::OAuth2, 9));

    const RestAnswer answers[] = {oauth->get(url("/items")), oauth->post(url("/items"), {{"a", 1}}),
                                  oauth->patch(url("/items/1"), {{"a", 1}}), oauth->delete_(url("/items/1"))};
    for (const auto& answer : answers) {
        ASSERT_FALSE(answer);
        EXPECT_THAT(answer.error(), ::testing::HasSubstr("was not sent: the value of the header "));
        EXPECT_THAT(answer.error(), ::testing::HasSubstr("uthorization holds a line break or a NUL character"));
        EXPECT_THAT(answer.error(), ::testing::Not(::testing::HasSubstr("X-Injected")));
    }
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace plexar
