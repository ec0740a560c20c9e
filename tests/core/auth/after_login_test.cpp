#include "auth/after_login.h"

#include <gtest/gtest.h>

#include "session/session.h"
#include "support/test_services.h"
#include "support/kept_lists.h"

namespace plexar {
namespace {

class AfterLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        instance.instanceCode = "ERP1";
    }

    Result<bool> login(const char* answerText)
    {
        return AfterLogin::updatesAfterLogin(test::session().logins(), test::session().valueLists(), Json::parse(answerText), instance);
    }

    AppInstance instance;
};

TEST_F(AfterLoginTest, TokenDecidesTheResult)
{
    struct Case {
        const char* answer;
        bool loggedIn;
        const char* storedToken;  // nullptr: nothing stored
    };
    const Case cases[] = {
        {R"({"token": "abc"})", true, "abc"},
        {R"({"token": {"token": "inner"}})", true, "inner"},
        {R"({"token": {}})", false, nullptr},
        {R"({"token": ""})", false, nullptr},
        {R"({"token": {"token": ""}})", false, nullptr},
        {R"({"token": null})", false, nullptr},
        {R"({})", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        test::session().resetForTests();
        instance.token.reset();
        auto result = login(c.answer);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(*result, c.loggedIn);
        if (c.storedToken) {
            EXPECT_EQ(test::session().logins().jwsToken().at("ERP1"), c.storedToken);
            EXPECT_EQ(instance.token, c.storedToken);
        } else {
            EXPECT_FALSE(test::session().logins().jwsToken().contains("ERP1"));
            EXPECT_FALSE(instance.token.has_value());
        }
    }
}

TEST_F(AfterLoginTest, TokenOfAnotherKindFails)
{
    for (const char* answer : {R"({"token": 12})", R"({"token": ["a"]})", R"({"token": {"token": 5}})"}) {
        SCOPED_TRACE(answer);
        EXPECT_FALSE(login(answer).ok());
    }
}

TEST_F(AfterLoginTest, MembersAreStoredEvenWithoutToken)
{
    auto result = login(R"({"buOrgs": {"1": "Vision"}, "roleAccess": {"Orders": true},
                            "userDetails": "{\"id\": 7, \"userId\": \"u7\"}"})");
    ASSERT_TRUE(result.ok());
    EXPECT_FALSE(*result);
    EXPECT_EQ(test::keptList("orgId"), Json::parse(R"({"1": "Vision"})"));
    EXPECT_TRUE(test::session().logins().roleAccess().contains("Orders"));
    EXPECT_EQ(test::session().logins().userDetailsFormServer().at("ERP1").at("userId"), "u7");
}

TEST_F(AfterLoginTest, ClientSecuritySwitch)
{
    struct Case {
        const char* answer;
        bool disabled;
    };
    const Case cases[] = {
        {R"({"qorvaneDisableClientSecurity": "TRUE"})", true},
        {R"({"qorvaneDisableClientSecurity": true})", true},
        {R"({"qorvaneDisableClientSecurity": 1})", true},
        {R"({"qorvaneDisableClientSecurity": "yes"})", false},
        {R"({"qorvaneDisableClientSecurity": null})", false},
        {R"({})", false},
        {R"({"qorvaneDisableClientSecurity": "no", "userName": "AdMin"})", true},
        {R"({"roleDetails": {"ADMIN": {}}})", true},
        {R"({"roleDetails": "{\"clerk\": 1}", "userName": "bob"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        test::session().resetForTests();
        test::session().logins().rememberRoles(std::nullopt, std::nullopt, true);  // every answer recomputes it
        ASSERT_TRUE(login(c.answer).ok());
        EXPECT_EQ(test::session().logins().qorvaneDisableClientSecurity(), c.disabled);
    }
}

TEST_F(AfterLoginTest, RoleDetailsOfAnEarlierLoginStillCountForAdmin)
{
    ASSERT_TRUE(login(R"({"roleDetails": {"Admin": 1}, "roleAccess": {"A": 1}})").ok());
    ASSERT_TRUE(login(R"({"token": "t2"})").ok());
    EXPECT_TRUE(test::session().logins().qorvaneDisableClientSecurity());
    EXPECT_TRUE(test::session().logins().roleAccess().contains("A"));
}

TEST_F(AfterLoginTest, UnreadableOrganisationsKeepTheEarlierEntry)
{
    test::session().valueLists().keepValues("orgId", Json::parse(R"({"1": "Old"})"));
    auto result = login(R"({"buOrgs": "[1, 2]", "orgCodes": "{\"V1\": \"Vision\"}", "invOrgs": 4,
                            "roleAccess": "not json", "token": "t"})");
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(*result);
    EXPECT_EQ(test::keptList("orgId"), Json::parse(R"({"1": "Old"})"));
    EXPECT_EQ(test::keptList("organizationCode"), Json::parse(R"({"V1": "Vision"})"));
    EXPECT_FALSE(test::keptList("organizationId"));
    EXPECT_TRUE(test::session().logins().roleAccess().empty());
}

TEST_F(AfterLoginTest, UserDetailsTextThatIsNotJsonFailsAfterTheTokenIsStored)
{
    auto result = login(R"({"token": "t", "userDetails": "oops"})");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(test::session().logins().jwsToken().at("ERP1"), "t");
    EXPECT_FALSE(test::session().logins().userDetailsFormServer().contains("ERP1"));
}

}  // namespace
}  // namespace plexar
