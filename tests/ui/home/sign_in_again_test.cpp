#include "ui/home/sign_in_again.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "core/auth/oauth_test_support.h"
#include "core/backend/oauth2_client.h"
#include "core/backend/rest_service.h"
#include "core/session/session.h"
#include "support/fake_http_server.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/common/message_sheet.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/login/oauth_login_panel.h"

namespace plexar {
namespace {

// A request of an OAuth2 instance whose sign-in has ended leads the user, over whatever is
// open, to sign in again; the browser (played by the test) completes it and the next
// request carries the new token.
class SignInAgainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.setHandler([](const test::RecordedRequest& request) {
            if (request.path == "/token")
                return test::FakeReply{200, R"({"access_token":"AT2","token_type":"bearer"})"};
            return test::FakeReply{200, R"({"value":[]})"};
        });
        browser->port = test::freeLoopbackPort();
        browser->redirectQuery = "code=abc&state={state}";
        instance.id = 3;
        instance.instanceName = "Vision ERP";
        instance.type = EntityType::serviceNow;
        instance.authorizationType = AuthorizationType::OAuth2;
        instance.hostName = server.baseUrl();
        instance.identifier = "client";
        instance.secret = "secret";
        instance.authorizationEndPoint = "https://idp.test/authorize";
        instance.tokenEndPoint = server.baseUrl() + "/token";
        instance.desktopRedirectUrl = "http://127.0.0.1:" + std::to_string(browser->port) + "/auth";
        test::session().logins().addActiveSession(instance);
        test::session().logins().keepOAuthClient(3, std::make_shared<FixedTokenClient>(std::nullopt));
        window.resize(900, 640);
        window.show();
    }
    void TearDown() override { test::restClients().clear(); }

    // Lets the worker and the screens exchange what they have queued, the dialog's layout
    // passes included.
    void settle()
    {
        for (int round = 0; round < 4; ++round) {
            worker.drain();
            QApplication::processEvents();
        }
    }
    // Every text of the dialog shows whole, inside it, and the dialog lies centred over
    // the program's window.
    void expectWholeOverTheWindow(const QDialog& dialog, const char* state) const
    {
        SCOPED_TRACE(state);
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
            EXPECT_TRUE(dialog.rect().contains(QRect(label->mapTo(&dialog, QPoint(0, 0)), label->size())))
                << label->text().toStdString();
        }
        EXPECT_TRUE(window.geometry().contains(dialog.geometry()));
        EXPECT_LE((dialog.geometry().center() - window.geometry().center()).manhattanLength(), 8);
    }

    // A search of the instance, as a screen would send it on the worker.
    void request()
    {
        worker.post([instance = instance, url = server.baseUrl() + "/api/now/table/incident"](Session& session) {
            (void)RestClients::of(session).clientOf(instance)->get(url);
        });
    }

    test::FakeHttpServer server;
    std::shared_ptr<test::BrowserDouble> browser = std::make_shared<test::BrowserDouble>();
    test::ScopedServices services{[this](CoreServices& core) { core.urlLauncher = browser; }};
    AppInstance instance;
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    QWidget window;
    SignInAgain prompt{screens.on(worker), &window};
};

TEST_F(SignInAgainTest, TheEndedSignInIsToldAndTheUserSignsInAgainWhereTheyWere)
{
    request();
    request();  // a second refusal of the same sign-in opens no second dialog
    QDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = prompt.dialogOf(3)); }, 5000));
    worker.drain();
    QApplication::processEvents();
    EXPECT_EQ(window.findChildren<QDialog*>().size(), 1);
    const QString texts = dialog_test::labelTexts(*dialog).join("|");
    EXPECT_TRUE(texts.contains("The sign-in to Vision ERP has ended: its login left no access token."))
        << texts.toStdString();
    EXPECT_TRUE(texts.contains(SignInAgain::kWhatStays));
    test::saveScreenshot(*dialog, "sign_in_again");
    EXPECT_TRUE(server.requests().empty());

    // What failed told of it too: on the form's message bar, in a sheet over the window.
    const std::string ended =
        "The sign-in to Vision ERP has ended: its login left no access token. Sign in again to go on.";
    worker.post([ended](Session& session) { session.formMessages().show(ended, 0xFF1565C0); });
    auto* sheet = new MessageSheet(QColor(0x1565C0), false, QString::fromStdString(ended), true, screens.parts.look());
    sheet->setParent(&window);
    QObject::connect(sheet, &MessageSheet::closeRequested, sheet, &QObject::deleteLater);
    QPointer<MessageSheet> told(sheet);

    QSignalSpy signedIn(&prompt, &SignInAgain::signedIn);
    dialog_test::buttonLabelled(*dialog, "Sign In Again")->click();
    auto* panel = dialog->findChild<OAuthLoginPanel*>();
    ASSERT_NE(panel, nullptr);
    worker.drain();  // the listener is bound
    QApplication::processEvents();
    const QPushButton* notNow = dialog_test::buttonLabelled(*dialog, "Not Now");
    EXPECT_TRUE(!notNow || !notNow->isVisible()) << "the question gave way to the login";
    test::saveScreenshot(*dialog, "sign_in_again_login");
    dialog_test::buttonLabelled(*panel, "Login to Vision ERP")->click();
    ASSERT_TRUE(signedIn.wait(10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !prompt.dialogOf(3); }, 5000)) << "the dialog closes";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(told) << "the sheet of the ended sign-in stays";
    std::string barText = "unread";
    worker.post([&barText](Session& session) { barText = session.formMessages().text(); });
    worker.drain();
    EXPECT_EQ(barText, "") << "the message bar still tells of the ended sign-in";

    request();
    worker.drain();
    ASSERT_EQ(server.requests().size(), 2u);  // the token request, then the search
    EXPECT_EQ(server.requests()[1].header("authorization"), "Bearer AT2");
    EXPECT_EQ(test::session().logins().activeSessions().size(), 1u);
}

// The desktop's opener starts and exits with an error: the launch reports success, yet no
// browser shows. While the login waits the dialog offers the address to open by hand, at
// once, every line of it whole, over the program's window as it grows; opened by hand,
// the sign-in completes.
TEST_F(SignInAgainTest, WhenTheOpenerShowsNoBrowserTheDialogOffersTheAddressWholeOverTheWindow)
{
    browser->redirectQuery.reset();  // the opener starts, fails, and nothing reaches the listener
    request();
    QDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = prompt.dialogOf(3)); }, 5000));
    settle();
    expectWholeOverTheWindow(*dialog, "the question");
    dialog_test::buttonLabelled(*dialog, "Sign In Again")->click();
    settle();
    expectWholeOverTheWindow(*dialog, "the login");
    dialog_test::buttonLabelled(*dialog, "Login to Vision ERP")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        worker.drain();
        return !browser->launchedUrl.empty();
    }, 5000));
    settle();

    const QString texts = dialog_test::labelTexts(*dialog).join("|");
    EXPECT_TRUE(texts.contains(QString::fromLatin1(OAuthLoginPanel::kAskedForTheBrowser))) << texts.toStdString();
    EXPECT_FALSE(texts.contains("popup")) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromLatin1(OAuthLoginPanel::kIfNoBrowserShows))) << texts.toStdString();
    auto* panel = dialog->findChild<OAuthLoginPanel*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->addressField()->isVisible()) << "the address shows while the login waits";
    EXPECT_EQ(panel->addressField()->text().toStdString(), browser->launchedUrl);
    QPushButton* copy = dialog_test::buttonLabelled(*dialog, "Copy Address");
    ASSERT_TRUE(copy && copy->isVisible());
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), browser->launchedUrl);
    test::saveScreenshot(*dialog, "sign_in_again_in_progress");
    expectWholeOverTheWindow(*dialog, "the waiting login");

    // Opened by hand, the identity provider sends that browser back to the listener.
    QSignalSpy signedIn(&prompt, &SignInAgain::signedIn);
    browser->redirectQuery = "code=abc&state={state}";
    browser->launch(panel->addressField()->text().toStdString());
    ASSERT_TRUE(signedIn.wait(10000));
    EXPECT_EQ(browser->pageShown, RedirectListener::kReceivedPage);
}

TEST_F(SignInAgainTest, NotNowClosesTheDialogAndTheNextRefusalAsksAgain)
{
    request();
    QDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = prompt.dialogOf(3)); }, 5000));
    dialog_test::buttonLabelled(*dialog, "Not Now")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompt.dialogOf(3); }, 5000));
    request();
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompt.dialogOf(3) != nullptr; }, 5000));
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace plexar
