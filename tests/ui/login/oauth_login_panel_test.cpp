#include "ui/login/oauth_login_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "core/auth/oauth_test_support.h"
#include "core/session/session.h"
#include "core/util/base64.h"
#include "core/util/percent_encoding.h"
#include "support/screenshot.h"
#include "ui/common/core_worker.h"
#include "ui/dialogs/dialog_helpers.h"
#include "support/temp_dir.h"
#include "support/test_screens.h"
#include "support/test_services.h"

namespace plexar {
namespace {

class OAuthLoginPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        instance.id = 3;
        instance.instanceName = "Vision ERP";
        instance.type = EntityType::serviceNow;
        instance.authorizationType = AuthorizationType::OAuth2;
        instance.identifier = "client";
        instance.secret = "secret";
        instance.authorizationEndPoint = "https://idp.test/authorize";
        instance.tokenEndPoint = "https://idp.test/token";
        browser->port = test::freeLoopbackPort();
        instance.desktopRedirectUrl = "http://127.0.0.1:" + std::to_string(browser->port) + "/auth";
    }

    std::unique_ptr<OAuthLoginPanel> makePanel()
    {
        auto panel = std::make_unique<OAuthLoginPanel>(
            screens.on(worker), instance, [this](Session& session) {
                return OAuthLoginContext{
                    .transport = transport, .launcher = browser, .tlsFiles = {}, .log = session.services().log};
            });
        panel->resize(560, 320);
        panel->show();
        worker.drain();
        QApplication::processEvents();
        return panel;
    }

    static QString statusText(const QWidget& panel) { return dialog_test::labelTexts(panel).join("|"); }

    CoreWorker worker{test::session()};
    test::TestScreens screens;
    AppInstance instance;
    std::shared_ptr<test::BrowserDouble> browser = std::make_shared<test::BrowserDouble>();
    std::shared_ptr<test::RecordingTransport> transport = std::make_shared<test::RecordingTransport>(
        test::jsonReply(200, R"({"access_token": "AT", "token_type": "bearer"})"));
};

TEST_F(OAuthLoginPanelTest, LoginThroughTheBrowser)
{
    browser->redirectQuery = "code=abc&state={state}";
    auto panel = makePanel();
    test::saveScreenshot(*panel, "oauth_login_panel");
    // The page says what the user does, not what the program cannot.
    EXPECT_TRUE(statusText(*panel).contains("sign in with your web browser"));
    EXPECT_FALSE(statusText(*panel).contains("not available"));
    QSignalSpy loggedIn(panel.get(), &OAuthLoginPanel::loggedIn);
    auto* button = dialog_test::buttonLabelled(*panel, "Login to Vision ERP");
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_TRUE(statusText(*panel).contains("Login in progress."));
    ASSERT_TRUE(loggedIn.wait(5000));
    EXPECT_TRUE(statusText(*panel).contains("You are logged in!"));
    EXPECT_TRUE(test::session().logins().oAuthValues().contains(3));
    test::saveScreenshot(*panel, "oauth_login_panel_done");
}

TEST_F(OAuthLoginPanelTest, TheCoreWorkerStaysFreeWhileTheBrowserIsOpen)
{
    auto panel = makePanel();  // the browser never answers
    dialog_test::buttonLabelled(*panel, "Login to Vision ERP")->click();
    worker.drain();
    QApplication::processEvents();  // the wait for the browser begins
    ASSERT_FALSE(browser->launchedUrl.empty());

    QSemaphore ran;
    worker.post([&](Session&) { ran.release(); });
    EXPECT_TRUE(ran.tryAcquire(1, 5000));
    EXPECT_TRUE(statusText(*panel).contains(OAuthLoginPanel::kAskedForTheBrowser));
    // Should the browser never show, the address is at hand.
    EXPECT_TRUE(panel->addressField()->isVisible());
    EXPECT_EQ(panel->addressField()->text().toStdString(), browser->launchedUrl);
    test::saveScreenshot(*panel, "oauth_login_panel_waiting");
}

// No browser can be started and no store kept the client secret: the secret is typed,
// the address shows to be opened by hand, and the listener takes the redirect.
TEST_F(OAuthLoginPanelTest, WithoutABrowserTheAddressShowsAndTheLoginCompletes)
{
    instance.secret.reset();
    auto panel = std::make_unique<OAuthLoginPanel>(screens.on(worker), instance, [this](Session& session) {
        return OAuthLoginContext{.transport = transport,
                                 .launcher = std::make_shared<test::NoBrowser>(),
                                 .tlsFiles = {},
                                 .log = session.services().log};
    });
    panel->resize(640, 360);
    panel->show();
    worker.drain();
    QApplication::processEvents();
    ASSERT_TRUE(panel->secretField());
    EXPECT_EQ(panel->secretField()->echoMode(), QLineEdit::Password);
    auto* login = dialog_test::buttonLabelled(*panel, "Login to Vision ERP");
    login->click();
    EXPECT_TRUE(statusText(*panel).contains(OAuthLoginPanel::kTypeTheSecret)) << statusText(*panel).toStdString();

    QTest::keyClicks(panel->secretField(), "typed-secret");
    QSignalSpy loggedIn(panel.get(), &OAuthLoginPanel::loggedIn);
    login->click();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        worker.drain();
        return panel->addressField()->isVisible();
    }, 5000));
    const std::string address = panel->addressField()->text().toStdString();
    EXPECT_TRUE(address.starts_with("https://idp.test/authorize?")) << address;
    EXPECT_TRUE(panel->addressField()->isReadOnly());
    EXPECT_TRUE(statusText(*panel).contains("No browser could be started.")) << statusText(*panel).toStdString();
    QTest::mouseClick(dialog_test::buttonLabelled(*panel, "Copy Address"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), address);
    test::saveScreenshot(*panel, "oauth_login_panel_no_browser");

    // Opened by hand, the identity provider sends the browser back to the listener.
    browser->redirectQuery = "code=abc&state={state}";
    browser->launch(address);
    ASSERT_TRUE(loggedIn.wait(5000));
    EXPECT_EQ(browser->pageShown, RedirectListener::kReceivedPage);
    EXPECT_FALSE(panel->addressField()->isVisible());
    EXPECT_EQ(transport->header(0, "Authorization"), "Basic " + encodeBase64("client:typed-secret"));
}

// An opener that starts and then fails, or shows nothing: the page says what is known,
// that the system was asked to open the browser, and how to go on without one; nothing
// reaches the listener, and the login still waits.
TEST_F(OAuthLoginPanelTest, AStartedOpenerThatShowsNothingIsNotCalledAnOpenedBrowser)
{
    auto panel = makePanel();  // the opener takes the address and shows nothing
    dialog_test::buttonLabelled(*panel, "Login to Vision ERP")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        worker.drain();
        return panel->addressField()->isVisible();
    }, 5000));
    EXPECT_FALSE(browser->launchedUrl.empty());
    const QString texts = statusText(*panel);
    EXPECT_TRUE(texts.contains(OAuthLoginPanel::kAskedForTheBrowser)) << texts.toStdString();
    EXPECT_TRUE(texts.contains(OAuthLoginPanel::kIfNoBrowserShows)) << texts.toStdString();
    EXPECT_FALSE(texts.contains("popup")) << texts.toStdString();
    EXPECT_EQ(panel->addressField()->text().toStdString(), browser->launchedUrl);
    test::saveScreenshot(*panel, "oauth_login_panel_opener_shows_nothing");
}

// A browser kept from the user's files (a confined one): the system's opener takes the
// sign-in page, and the browser says it cannot open the file.
class BrowserKeptFromFiles final : public UrlLauncher {
public:
    explicit BrowserKeptFromFiles(std::shared_ptr<test::BrowserDouble> browser) : _browser(std::move(browser)) {}
    bool canLaunch(const std::string& url) override { return _browser->canLaunch(url); }
    bool launch(const std::string& url) override { return _browser->launch(url); }
    bool openFile(const std::filesystem::path& page) override
    {
        pages.push_back(page);
        return true;
    }

    std::vector<std::filesystem::path> pages;

private:
    std::shared_ptr<test::BrowserDouble> _browser;
};

// The local sign-in hands the browser a page of the program's data folder. Where the
// browser cannot open it, or the page cannot be written (its folder is open to others),
// the panel says so and offers the address to open by hand (the state it carries stands
// in this window and the clipboard alone), and the sign-in completes from there.
TEST_F(OAuthLoginPanelTest, ALocalSignInLeadsOnWhereItsPageCannotServe)
{
    instance.authorizationType = AuthorizationType::OAuth2Local;
    instance.instanceCode = "LOC";
    instance.hostName = "https://erp.test";
    test::session().logins().offerInstances(std::vector<AppInstance>{instance});
    const std::string answer = R"({"token": "T1", "userName": "ann"})";
    test::TempDir home;
    const auto openToOthers = home.path() / "open";
    std::filesystem::create_directory(openToOthers);
    std::filesystem::permissions(openToOthers, std::filesystem::perms::owner_all | std::filesystem::perms::others_read
                                                   | std::filesystem::perms::others_exec);
    struct Case {
        const char* name;
        std::filesystem::path pageFolder;
        QString says;
        const char* screenshot;
    };
    const Case cases[] = {
        {"a browser that cannot open the page", home.path() / "sign-in",
         QString::fromLatin1(OAuthLoginPanel::kIfNoSignInPageShows), "oauth_login_panel_local_page_not_opened"},
        {"a folder open to others", openToOthers,
         QStringLiteral("No browser was started: the sign-in page could not be written. The folder of the sign-in "
                        "page is not this user's alone: ")
             + QString::fromStdString(openToOthers.string()) + ". " + OAuthLoginPanel::kOpenTheAddress,
         "oauth_login_panel_local_folder_refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto confined = std::make_shared<BrowserKeptFromFiles>(browser);
        const auto service = std::make_shared<test::BearerService>("T1", test::jsonReply(200, "{}"));
        auto panel = std::make_unique<OAuthLoginPanel>(screens.on(worker), instance, [&](Session& session) {
            return OAuthLoginContext{.transport = service, .launcher = confined, .tlsFiles = {},
                                     .log = session.services().log, .pageFolder = c.pageFolder,
                                     .localListenerPort = browser->port};
        });
        panel->resize(640, 380);
        panel->show();
        worker.drain();
        QApplication::processEvents();
        QSignalSpy loggedIn(panel.get(), &OAuthLoginPanel::loggedIn);
        QTest::mouseClick(dialog_test::buttonLabelled(*panel, "Login to Vision ERP"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            worker.drain();
            return panel->addressField()->isVisible();
        }, 5000));
        EXPECT_TRUE(statusText(*panel).contains(c.says)) << statusText(*panel).toStdString();
        EXPECT_TRUE(browser->launchedUrl.empty()) << "the address stood on a command line";
        const std::string address = panel->addressField()->text().toStdString();
        EXPECT_TRUE(address.starts_with("https://idp.test/authorize?")) << address;
        QTest::mouseClick(dialog_test::buttonLabelled(*panel, "Copy Address"), Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), address);
        test::saveScreenshot(*panel, c.screenshot);

        // Opened by hand, the local server sends the browser on to the listener.
        browser->redirectQuery = "code=" + percentEncode(encodeBase64(answer)) + "&state={state}";
        browser->launch(address);
        browser->launchedUrl.clear();
        ASSERT_TRUE(loggedIn.wait(5000)) << statusText(*panel).toStdString();
        EXPECT_EQ(browser->pageShown, RedirectListener::kReceivedPage);
        EXPECT_EQ(confined->pages.empty(), c.pageFolder == openToOthers);
        browser->redirectQuery.reset();
    }
}

// The local sign-in server is on this computer, and a program of another user holds its
// port: the page says so plainly, and no browser is sent there.
TEST_F(OAuthLoginPanelTest, ALocalSignInServerPortOfAnotherUserIsSaidPlainly)
{
    instance.authorizationType = AuthorizationType::OAuth2Local;
    instance.authorizationEndPoint = "http://127.0.0.1:8080/authorize";
    test::TempDir home;
    const auto confined = std::make_shared<BrowserKeptFromFiles>(browser);
    const ListeningSocket held{{127, 0, 0, 1}, false, 8080, 65534};
    auto panel = std::make_unique<OAuthLoginPanel>(screens.on(worker), instance, [&](Session& session) {
        return OAuthLoginContext{.transport = transport, .launcher = confined, .tlsFiles = {},
                                 .log = session.services().log, .pageFolder = home.path() / "sign-in",
                                 .localListenerPort = browser->port,
                                 .listeningSockets = [held] { return Result<std::vector<ListeningSocket>>({held}); }};
    });
    panel->resize(640, 380);
    panel->show();
    worker.drain();
    QApplication::processEvents();
    QTest::mouseClick(dialog_test::buttonLabelled(*panel, "Login to Vision ERP"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        worker.drain();
        return statusText(*panel).contains("Unable to login");
    }, 5000));
    EXPECT_TRUE(statusText(*panel).contains(
        "The local sign-in server's port 127.0.0.1:8080 is held by a program of another user of this computer "
        "(user id 65534), which would receive the sign-in: the browser is not sent there."))
        << statusText(*panel).toStdString();
    EXPECT_TRUE(confined->pages.empty());
    EXPECT_TRUE(browser->launchedUrl.empty());
    EXPECT_FALSE(panel->addressField()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        worker.drain();
        return dialog_test::buttonLabelled(*panel, "Login to Vision ERP")->isEnabled();
    }, 5000)) << "the button serves again";
    test::saveScreenshot(*panel, "oauth_login_panel_local_port_of_another_user");
}

// After a failed attempt the page listens again at once. A stray request, the late answer
// of the failed attempt, or one more of either while the next attempt waits are each
// answered that they were not taken; the next attempt takes its own answer.
TEST_F(OAuthLoginPanelTest, AStrayOrLateAnswerDoesNotSpoilTheNextAttempt)
{
    browser->redirectQuery = "state={state}&error=%3Cb%3Eaccess_denied%3C%2Fb%3E";
    auto panel = makePanel();
    auto* login = dialog_test::buttonLabelled(*panel, "Login to Vision ERP");
    login->click();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        worker.drain();
        return login->isEnabled();
    }, 5000));
    // The answer's words, quoted and as they came: never read as markup.
    EXPECT_TRUE(statusText(*panel).contains(
        "Unable to login : Authorization refused. The provider's answer said: \"<b>access_denied</b>\""))
        << statusText(*panel).toStdString();
    for (const QLabel* label : panel->findChildren<QLabel*>()) {
        if (label->text().startsWith("Unable to login")) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
    test::saveScreenshot(*panel, "oauth_login_panel_failed_attempt");
    const std::string failedState = test::queryValue(browser->launchedUrl, "state");
    httplib::Client local("127.0.0.1", browser->port);
    const auto notTaken = [&](const std::string& query) {
        const auto page = local.Get("/auth?" + query);
        ASSERT_TRUE(page) << query;
        EXPECT_EQ(page->status, 400) << query;
        EXPECT_EQ(page->body, RedirectListener::kNotTakenPage) << query;
    };
    notTaken("code=x");
    notTaken("code=late&state=" + percentEncode(failedState));

    browser->redirectQuery = "code=abc&state={state}";
    browser->onLaunch = [&] {
        notTaken("code=x");
        notTaken("code=late&state=" + percentEncode(failedState));
    };
    QSignalSpy loggedIn(panel.get(), &OAuthLoginPanel::loggedIn);
    login->click();
    ASSERT_TRUE(loggedIn.wait(5000)) << statusText(*panel).toStdString();
    EXPECT_EQ(browser->pageShown, RedirectListener::kReceivedPage);
    ASSERT_EQ(transport->requests.size(), 1u) << "only the answer of its own attempt is exchanged";
    EXPECT_NE(transport->requests[0].body->find("code=abc"), std::string::npos);
}

// The port is taken when the panel opens: a press says so; once the other program lets
// the port go, the next press binds it and the login goes on, without leaving the page.
// Another program listening on the port, on 127.0.0.1 or, for a redirect to "localhost",
// on ::1 (where a browser may go first), leaves the login at "Invalid Port" until it is
// freed; then the browser's answer is taken on the address it went to.
TEST_F(OAuthLoginPanelTest, BusyPortShowsInvalidPortUntilItIsFreed)
{
    struct Case {
        std::string redirectHost;
        int heldFamily;
        std::string browserHost;
    };
    for (const Case& c : {Case{"127.0.0.1", AF_INET, "127.0.0.1"}, Case{"localhost", AF_INET6, "::1"}}) {
        SCOPED_TRACE(c.redirectHost);
        if (c.heldFamily == AF_INET6 && !test::hasIpv6Loopback())
            continue;  // no ::1 on this machine
        browser->port = test::freeLoopbackPort();
        browser->host = c.browserHost;
        browser->launchedUrl.clear();
        instance.desktopRedirectUrl = "http://" + c.redirectHost + ":" + std::to_string(browser->port) + "/auth";
        auto other = std::make_optional<test::HeldPort>(browser->port, c.heldFamily);
        ASSERT_TRUE(other->held);
        browser->redirectQuery = "code=abc&state={state}";
        auto panel = makePanel();
        auto* login = dialog_test::buttonLabelled(*panel, "Login to Vision ERP");
        for (int press = 0; press < 2; ++press) {
            QStringList dialogTexts;
            dialog_test::whenDialogOpens([&](QDialog& dialog) {
                dialogTexts = dialog_test::labelTexts(dialog);
                dialogTexts << dialog.windowTitle();
                dialog.reject();
            });
            login->click();
            ASSERT_TRUE(QTest::qWaitFor([&] {
                worker.drain();
                return !dialogTexts.isEmpty();
            }, 5000));
            EXPECT_TRUE(dialogTexts.join("|").contains("another program may be using port " +
                                                      QString::number(browser->port) + " of this computer"))
                << dialogTexts.join("|").toStdString();
            EXPECT_TRUE(dialogTexts.join("|").contains("Invalid Port")) << dialogTexts.join("|").toStdString();
            EXPECT_TRUE(browser->launchedUrl.empty());
        }

        other.reset();
        QSignalSpy loggedIn(panel.get(), &OAuthLoginPanel::loggedIn);
        login->click();
        ASSERT_TRUE(loggedIn.wait(5000)) << statusText(*panel).toStdString();
        EXPECT_EQ(browser->pageShown, RedirectListener::kReceivedPage);
    }
}

}  // namespace
}  // namespace plexar
