/*
 * Drives an OAuth2 sign-in from the home page to the dashboard, with a browser double and a fake
 * token server standing in for the outside world. The fixture stores an instance whose token
 * address points at that server and whose redirect address uses the browser double's port. Each
 * test selects the instance in the login form, waits for the login page, lets the worker catch up
 * and then presses the page's button. The outcome is read from the navigator's top screen, the
 * session's logins and what the doubles recorded.
 */
#include <QLineEdit>
#include <QPushButton>

#include "core/auth/oauth_test_support.h"
#include "core/definition/instance_secret_rows.h"
#include "core/services/secret_store.h"
#include "core/session/session.h"
#include "core/definition/instance_secret_rows.h"
#include "session/local_data.h"
#include "support/screenshot.h"
#include "support/test_services.h"
#include "ui/common/snack_bar.h"
#include "ui/dashboard_screens/default_dashboard_erp.h"
#include "ui/home/auth_login.h"
#include "ui/home/home_fixture.h"
#include "ui/home/home_page.h"
#include "ui/home/login_form.h"
#include "ui/home/oauth_login_context.h"
#include "ui/login/oauth_login_panel.h"

namespace plexar {
namespace {

// An OAuth2 instance logs in from the home page: the browser (played by the test) answers
// the loopback listener and the fixture's server hands out the token.
class OAuthHomeLoginTest : public test::HomeFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the service override follows, and TearDown undoes the
        // two in the opposite order.
        HomeFixture::SetUp();
        browser->port = port;
        browser->redirectQuery = "code=abc&state={state}";
        services.emplace([this](CoreServices& core) { core.urlLauncher = browser; });
        // The handler ignores the path, so every request to this server gets the same token "AT".
        server.setHandler([](const test::RecordedRequest&) {
            return test::FakeReply{200, R"({"access_token":"AT","token_type":"bearer"})"};
        });
    }
    void TearDown() override
    {
        services.reset();
        HomeFixture::TearDown();
    }

    std::int64_t addOAuthInstance() const
    {
        // Starts from a JWT instance and turns it into an OAuth2 one before it is inserted.
        test::TestInstance instance = jwtInstance("Cloud ERP");
        instance.code = "CE";
        instance.authorizationType = "OAuth2";
        const std::int64_t id = test::InstanceHome::addInstance(instance);
        // The OAuth columns are written by a separate update, keyed by the id the insert returned.
        // The redirect address has to carry the same port as the browser double, or the answer
        // would not reach the listener.
        EXPECT_TRUE(test::localData().executeSQL(
            "UPDATE app_instance SET identifier = ?, authorization_end_point = ?, token_end_point = ?,"
            " desktop_redirect_url = ? WHERE id = ?",
            {Json("client"), Json("https://idp.test/authorize"), Json(server.baseUrl() + "/token"),
             Json("http://127.0.0.1:" + std::to_string(port) + "/auth"), Json(id)}));
        // Filed under "CE", the code given to the instance above.
        EXPECT_TRUE(test::localData().secrets().set("CE", "secret", "s3").ok());
        return id;
    }
    LoginForm& loginForm() const
    {
        // The home page may be the navigator's top widget itself or the current page of the
        // controller, so both are tried. The form is handed out only after waiting up to 5 seconds
        // for its loading to end, so that a selection is not made on a half-filled form.
        QWidget* top = window->navigator().top();
        auto* page = qobject_cast<HomePage*>(top);
        if (!page && controller())
            page = qobject_cast<HomePage*>(controller()->current());
        auto* form = page ? qobject_cast<LoginForm*>(page->body()) : nullptr;
        EXPECT_TRUE(form && QTest::qWaitFor([&] { return !form->isLoading(); }, 5000));
        return *form;
    }

    // Chosen when the fixture is constructed, so SetUp and addOAuthInstance share one value.
    int port = test::freeLoopbackPort();
    std::shared_ptr<test::BrowserDouble> browser = std::make_shared<test::BrowserDouble>();
    // Optional so that the override can begin in SetUp and end in TearDown, not with the fixture
    // object's own lifetime.
    std::optional<test::ScopedServices> services;
};

TEST_F(OAuthHomeLoginTest, OpensTheLoginPageAndRecordsTheSessionOnlyOnceTheBrowserAnswered)
{
    const std::int64_t id = addOAuthInstance();
    start();
    LoginForm& form = loginForm();
    form.selectInstance(id);
    EXPECT_FALSE(form.userNameField()->isVisibleTo(&form));
    form.signIn();
    form.signIn();  // pressed again before the worker answers: still one sign-in page

    AuthLogin* page = nullptr;
    // The lambda assigns page on each poll: it stays null until the login page is on top, and the
    // wait ends with the pointer ready for use.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (page = qobject_cast<AuthLogin*>(window->navigator().top())); }, 5000));
    EXPECT_TRUE(sheetTexts().isEmpty()) << sheetTexts().join(" | ").toStdString();
    EXPECT_FALSE(
        test::session().logins().getLoginSession(EntityType::oracleCloud));  // nothing changes before the login
    worker->drain();  // the listener is bound
    QCoreApplication::processEvents();
    // Home page plus one login page make 2; a second page from the repeated signIn would make 3.
    EXPECT_EQ(window->navigator().depth(), 2);
    test::saveScreenshot(*window, "oauth_login_page");

    QPushButton* button = page->panel()->findChild<QPushButton*>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), "Login to Cloud ERP");
    button->click();

    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<DefaultDashboardErp*>(window->navigator().top()); }, 10000))
        << browser->launchedUrl;
    EXPECT_EQ(window->navigator().depth(), 2);  // the login page gave way to the dashboard
    EXPECT_EQ(browser->pageShown, RedirectListener::kReceivedPage);
    // Asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(test::session().logins().activeSessions().size(), 1u);
    EXPECT_EQ(std::get<AppInstance>(test::session().logins().activeSessions()[0]).token, "AT");
    const auto session = test::session().logins().getLoginSession(EntityType::oracleCloud);
    ASSERT_TRUE(session && session->instance);
    EXPECT_EQ(session->instance->id, id);
    EXPECT_EQ(session->instance->token, "AT");
    // The browser login passes no user name through the form, so the session holds none.
    EXPECT_FALSE(session->username);
}

// Signed in already, "Sign in" resumes the session as it does for every other kind of
// instance: its dashboard opens at once with the notice, the browser is not asked again,
// and the session keeps its token.
TEST_F(OAuthHomeLoginTest, ASecondSignInResumesTheSessionWithoutTheBrowser)
{
    const std::int64_t id = addOAuthInstance();
    start();
    loginForm().selectInstance(id);
    QTest::mouseClick(loginForm().signInButton(), Qt::LeftButton);
    AuthLogin* page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (page = qobject_cast<AuthLogin*>(window->navigator().top())); }, 5000));
    worker->drain();
    QCoreApplication::processEvents();
    QTest::mouseClick(page->panel()->findChild<QPushButton*>(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<DefaultDashboardErp*>(window->navigator().top()); }, 10000));
    // Cleared so that a later launch would leave a non-empty address behind.
    browser->launchedUrl.clear();
    // The baseline for the check below: an equal count at the end means the second sign-in asked
    // for no token.
    const std::size_t tokenRequests = server.requests().size();

    // Replaces the whole stack with a new home page, so the dashboard of the first login cannot
    // satisfy the wait below.
    window->navigator().replaceAll([&] { return new HomePage(screens.on(*worker)); });
    LoginForm& form = loginForm();
    form.selectInstance(id);
    QTest::mouseClick(form.signInButton(), Qt::LeftButton);
    DefaultDashboardErp* dashboard = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (dashboard = qobject_cast<DefaultDashboardErp*>(window->navigator().top())); }, 5000))
        << "the browser sign-in opened again: " << qobject_cast<AuthLogin*>(window->navigator().top());
    EXPECT_EQ(dashboard->route().instance.id, id);
    const auto notices = window->findChildren<SnackBar*>();
    // Exactly one notice must exist before front() is read.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.front()->text(), "Cloud ERP is signed in already: its dashboard opens. To sign in again, end "
                                       "its session on the Sessions page first.");
    test::saveScreenshot(*window, "oauth_second_sign_in_opens_the_session");
    EXPECT_EQ(browser->launchedUrl, "");
    EXPECT_EQ(server.requests().size(), tokenRequests);
    EXPECT_EQ(test::session().logins().activeSessions().size(), 1u);
    EXPECT_EQ(test::session().logins().getLoginSession(EntityType::oracleCloud)->instance->token, "AT");
}

}  // namespace
}  // namespace plexar
