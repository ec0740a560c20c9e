/*
 * Checks which answers count as a refusal of the bearer token itself. Each case builds a response
 * from a status and a list of WWW-Authenticate headers and passes it to refusesTokenAsInvalid,
 * which agrees only for a 401 with a Bearer challenge whose error is invalid_token.
 */
#include "backend/bearer_challenge.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(BearerChallengeTest, OnlyABearerChallengeWithInvalidTokenRefusesTheToken)
{
    struct Case {
        int status;
        std::vector<std::string> challenges;
        bool refuses;
    };
    // Letter case and missing quotes do not matter. A comma inside quotes ends nothing, and an
    // error= written within a quoted realm is no parameter.
    const Case cases[] = {
        {401, {R"(Bearer realm="api", error="invalid_token", error_description="The token expired")"}, true},
        {401, {"Bearer error=invalid_token"}, true},
        {401, {R"(bearer ERROR="invalid_token")"}, true},
        {401, {R"(Basic realm="x", Bearer error="invalid_token")"}, true},
        {401, {R"(Basic realm="a, b")", R"(Bearer realm="x", error="invalid_token")"}, true},
        {401, {R"(Bearer realm="error=\"invalid_token\"")"}, false},
        {401, {R"(Bearer error="insufficient_scope")"}, false},
        {401, {R"(Bearer realm="api")"}, false},
        {401, {R"(Basic error="invalid_token")"}, false},
        {401, {}, false},
        {403, {R"(Bearer error="invalid_token")"}, false},
    };
    for (const Case& c : cases) {
        HttpResponse response;
        response.statusCode = c.status;
        for (const std::string& challenge : c.challenges)
            response.headers.emplace_back("WWW-Authenticate", challenge);
        SCOPED_TRACE(c.challenges.empty() ? "none" : c.challenges.back());
        EXPECT_EQ(refusesTokenAsInvalid(response), c.refuses);
    }
}

}  // namespace
}  // namespace plexar
