/*
 * Checks how a link to a form becomes a request to open it, and how that request gets its form
 * bloc. prepareFormLink takes the path given in the link or else builds one from the entity
 * definition, the host of the stored login and the user ids in the login answer. It also chooses
 * the first event and the dialog title, or returns an error for an unusable path. formBlocOf then
 * supplies the bloc, which must start without changed values. The tests share one session, so
 * login state has to be set up before a request is prepared.
 */
#include <gtest/gtest.h>

#include "form/form_header_bloc.h"
#include "navigation/form_link_path.h"
#include "navigation/form_link_request.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"

namespace plexar {
namespace {

constexpr const char* kHost = "https://erp.example.com";

class FormLinkTest : public ::testing::Test {
protected:

    // Logs in to a ServiceNow instance of code "SN1" whose login answer holds `userDetails`.
    static void logIn(std::optional<Json> userDetails)
    {
        AppInstance instance;
        instance.type = EntityType::serviceNow;
        instance.instanceCode = "SN1";
        instance.hostName = kHost;
        // The login is stored under its type but the user details under the instance code, so the
        // code given here must match the one in the instance.
        test::session().logins().storeLoginSession(EntityType::serviceNow, {"ann", "pw", instance});
        // Nothing is stored when no details are passed, which stands for a login without an answer
        // to read ids from.
        if (userDetails)
            test::session().logins().keepUserDetails("SN1", *userDetails);
    }

    // The link has no pathUrl of its own, so the path is built from entityPath unless a test sets
    // one.
    static FormLink linkTo(const std::string& entityPath)
    {
        FormLink link;
        link.entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
            {.entityPath = entityPath, .entityType = EntityType::serviceNow, .entityName = "Users"}));
        return link;
    }
};

TEST_F(FormLinkTest, PathIsFilledWithTheUserIdsOfTheLoginAnswer)
{
    struct Case {
        const char* name;
        const char* entityPath;
        std::optional<Json> userDetails;
        std::string url;
    };
    const std::string host = std::string(kHost) + "/";
    // One kind of placeholder is filled for each path. When the answer holds a userId, each
    // {{userId}} is replaced and {{id}} stays, as in users/u7/{{id}}; otherwise {{id}} takes the
    // id. A placeholder without a value is left in the URL and is not an error.
    const Case cases[] = {
        {"id only", "users/{{id}}", Json{{"id", 42}}, host + "users/42"},
        {"user id wins and id stays", "users/{{userId}}/{{id}}", Json{{"userId", "u7"}, {"id", 42}},
         host + "users/u7/{{id}}"},
        {"every placeholder", "a/{{userId}}/b/{{userId}}", Json{{"userId", 5}}, host + "a/5/b/5"},
        {"missing id stays", "users/{{id}}", Json{{"name", "x"}}, host + "users/{{id}}"},
        {"no login answer", "users/{{userId}}", std::nullopt, host + "users/{{userId}}"},
        {"user record with placeholder", "QvSecUser/{{id}}", Json{{"id", 42}}, host + "QvSecUser/42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the login and user details of the case before, since a case without details would
        // otherwise see old ones.
        test::session().resetForTests();
        logIn(c.userDetails);
        auto request = prepareFormLink(test::session().settings(), test::session().logins(), linkTo(c.entityPath));
        ASSERT_TRUE(request.ok());
        EXPECT_EQ(request->entityPath, c.url);
    }
}

TEST_F(FormLinkTest, WithoutLoginTheFormOpensOnAnEmptyPath)
{
    auto request = prepareFormLink(test::session().settings(), test::session().logins(), linkTo("users/{{id}}"));
    ASSERT_TRUE(request.ok());
    // No login means no host to put before the path; the result is an empty path in a valid
    // request, so callers cannot rely on ok() to tell that there is somewhere to fetch from.
    EXPECT_EQ(request->entityPath, "");
}

TEST_F(FormLinkTest, UserRecordWithoutPlaceholderIsAnInvalidPath)
{
    logIn(Json{{"id", 42}});
    // An absent path and the text "null" are treated alike: both fall back to the entity path,
    // which for QvSecUser is refused unless it has a placeholder to fill.
    for (const std::optional<std::string>& given : {std::optional<std::string>{}, std::optional<std::string>{"null"}}) {
        FormLink link = linkTo("QvSecUser");
        link.pathUrl = given;
        auto request = prepareFormLink(test::session().settings(), test::session().logins(), link);
        ASSERT_FALSE(request.ok());
        EXPECT_EQ(request.error(), "Invalid path configuration. Contact your admin");
    }
}

TEST_F(FormLinkTest, GivenPathIsKeptAndOnlyCreateModeOpensANewRecord)
{
    struct Case {
        std::optional<FormViewMode> mode;
        FormOpenEvent event;
    };
    const Case cases[] = {{FormViewMode::create, FormOpenEvent::create},
                          {FormViewMode::update, FormOpenEvent::fetch},
                          {FormViewMode::readOnly, FormOpenEvent::fetch},
                          {std::nullopt, FormOpenEvent::fetch}};
    for (const Case& c : cases) {
        // This entity path would be refused if it were used, so the request succeeding shows that
        // a given path skips that check. It also stays free of any host or placeholder work.
        FormLink link = linkTo("QvSecUser");
        link.pathUrl = "https://elsewhere/x/1";
        link.formViewMode = c.mode;
        auto request = prepareFormLink(test::session().settings(), test::session().logins(), link);
        ASSERT_TRUE(request.ok());
        EXPECT_EQ(request->entityPath, "https://elsewhere/x/1");
        // A link without a mode fetches, as update and readOnly do.
        EXPECT_EQ(request->firstEvent, c.event);
        EXPECT_FALSE(request->openInScreenFlag);
    }
}

TEST_F(FormLinkTest, DialogIsTitledByTheEntityNameElseForm)
{
    FormLink link = linkTo("users");
    EXPECT_EQ(prepareFormLink(test::session().settings(), test::session().logins(), link)->dialogTitle(), "Users");
    // The link shares its definition, so removing the name here affects the next request prepared
    // from the same link.
    test::editable(link.entityDefinition).entityName.reset();
    EXPECT_EQ(prepareFormLink(test::session().settings(), test::session().logins(), link)->dialogTitle(), "Form");
}

// What one form left changed is not taken into the next form opened, prepared or not.
TEST_F(FormLinkTest, AnOpenedFormStartsWithNoChangedValues)
{
    const FormOpenRequest request = *prepareFormLink(test::session().settings(), test::session().logins(), linkTo("users"));
    const std::shared_ptr<FormHeaderBloc> prepared = formBlocOf(test::session(), request, true);
    // The copy differs from the first request just in carrying the prepared bloc, so the loop
    // covers both ways of opening a form.
    FormOpenRequest withPrepared = request;
    withPrepared.bloc = prepared;
    for (const FormOpenRequest& opened : {request, withPrepared}) {
        // Set again on each pass, because opening the prepared bloc clears these values.
        prepared->formHeaderService().formHeader->changedFields = Json{{"short_description", "left by the last form"}};
        const auto bloc = formBlocOf(test::session(), opened, true);
        EXPECT_EQ(bloc->formHeaderService().formHeader->changedFields, Json::object());
        // The prepared bloc is handed back when the request carries it; otherwise a different one
        // must be returned.
        EXPECT_EQ(bloc == prepared, opened.bloc != nullptr);
    }
}

}  // namespace
}  // namespace plexar
