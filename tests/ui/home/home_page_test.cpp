/*
 * Drives the started window as a user would: through the login page, the Sessions page, the
 * drawer, a restart and a start that fails. A typical test stores instances, calls start() and
 * signs in through the form's own fields. The result is then read from three places: the screen on
 * top of the navigator, the session's logins and the requests the in-process servers received.
 * Much of the work finishes on later turns of the event loop, so the tests wait on conditions or
 * signals before they check.
 */
#include "ui/home/home_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include "core/session/session.h"
#include "core/util/base64.h"
#include "e2e/service_now_service.h"
#include "support/keyringless_secrets.h"
#include "support/screenshot.h"
#include "support/test_services.h"
#include "ui/common/snack_bar.h"
#include "ui/dashboard_screens/default_dashboard_erp.h"
#include "ui/dashboard_screens/screen_title.h"
#include "ui/home/active_session_list.h"
#include "ui/home/home_fixture.h"
#include "ui/home/login_form.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/screen_navigation/primary_drawer.h"
#include "ui/settings/app_config_screen.h"
#include "ui/shell/full_page_card.h"

namespace plexar {
namespace {

// The helpers look up the page and its form anew on each call, because a test changes the top
// screen as it goes. A form or page kept from before navigator().replaceAll() must not be used
// after it.
class HomePageTest : public test::HomeFixture {
protected:
    // The home page on top; earlier ones may still wait for their deletion.
    HomePage* homePage() const
    {
        // After a push or replaceAll() the page is itself the top widget, while after start() it
        // sits inside the start-up controller. Both places are tried, and the search begins at the
        // top widget, not at the window.
        QWidget* top = window->navigator().top();
        auto* page = qobject_cast<HomePage*>(top);
        return page ? page : top->findChild<HomePage*>();
    }
    LoginForm& loginForm()
    {
        // The cast succeeds just while the login page is selected, so a test that went to the
        // Sessions page has to select the login page again first.
        LoginForm* form = qobject_cast<LoginForm*>(homePage()->body());
        EXPECT_TRUE(form);
        // The form fills itself after it is made. Reading its list of instances or choosing one
        // before loading ends could meet an unfinished list.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isLoading(); }, 5000));
        return *form;
    }
    static QStringList offeredNames(const LoginForm& form)
    {
        QStringList names;
        for (int index = 0; index < form.instanceBox()->count(); ++index)
            names << form.instanceBox()->itemText(index);
        return names;
    }
    // Signs in to the instance and waits for the answer; true when logged in.
    bool signIn(std::int64_t id, const QString& user, const QString& password)
    {
        LoginForm& form = loginForm();
        form.selectInstance(id);
        form.userNameField()->setText(user);
        form.passwordField()->setText(password);
        // wait() counts a signal that arrives while it is waiting, so this helper suits sign-ins
        // that are answered through the event loop. For one the form refuses at once, the tests
        // call form.signIn() themselves.
        QSignalSpy finished(&form, &LoginForm::loginFinished);
        form.signIn();
        EXPECT_TRUE(finished.wait(10000));
        // The first argument of the first signal is the result. The emptiness check comes first,
        // so a timeout gives false instead of reading from an empty list.
        return !finished.isEmpty() && finished.front().front().toBool();
    }
};

TEST_F(HomePageTest, ShowsTheInstanceAndLogsInToItsDashboard)
{
    const std::int64_t id = test::InstanceHome::addInstance(jwtInstance());
    ASSERT_EQ(start().outcome(), StartUpScreen::homePage);

    LoginForm& form = loginForm();
    ASSERT_EQ(form.instanceBox()->count(), 1);
    EXPECT_EQ(form.instanceBox()->itemText(0), "Oracle Test");
    form.selectInstance(id);
    form.userNameField()->setText("ann");
    test::saveScreenshot(*window, "home_page");

    EXPECT_TRUE(signIn(id, "ann", "secret"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<DefaultDashboardErp>() != nullptr; }, 5000));
    EXPECT_EQ(window->navigator().depth(), 2);  // an Oracle dashboard goes over the first page
    EXPECT_EQ(find<DefaultDashboardErp>()->route().instance.id, id);
    EXPECT_EQ(test::session().logins().activeSessions().size(), 1u);
    test::saveScreenshot(*window, "dashboard");
}

// An instance made or changed while the login page is out of sight (on the instance form,
// say) is offered as it stands when the page shows again, and on a new home page, without
// "Refresh List".
TEST_F(HomePageTest, InstancesMadeOrChangedElsewhereAreOfferedWithoutRefreshingTheList)
{
    const std::int64_t first = test::InstanceHome::addInstance(jwtInstance());
    start();
    ASSERT_EQ(offeredNames(loginForm()), QStringList{"Oracle Test"});

    // A bare widget is enough to cover the login page, and pop() then shows the same page again.
    window->navigator().push([] { return new QWidget; });
    test::TestInstance second = jwtInstance("Second Test");
    second.code = "ST";
    const std::int64_t made = test::InstanceHome::addInstance(second);
    // The row is changed directly in the database, so no screen takes part in the change. The new
    // name can reach the list just by the page reading it again.
    EXPECT_TRUE(test::localData().executeSQL("UPDATE app_instance SET instance_name = 'Renamed Test' WHERE id = ?", {first}));
    window->navigator().pop();
    EXPECT_EQ(offeredNames(loginForm()), (QStringList{"Renamed Test", "Second Test"}));
    loginForm().selectInstance(made);
    test::saveScreenshot(*window, "home_page_instances_offered");

    test::TestInstance third = jwtInstance("Third Test");
    third.code = "TT";
    test::InstanceHome::addInstance(third);
    // The third instance is added while the earlier home page is on top, and this push puts a
    // newly built page over it. The check below therefore reads the new page's list.
    window->navigator().push([&] { return new HomePage(screens.on(*worker)); });
    EXPECT_EQ(offeredNames(loginForm()), (QStringList{"Renamed Test", "Second Test", "Third Test"}));
}

TEST_F(HomePageTest, LoginOutcomesTellTheUserWhatHappened)
{
    const std::int64_t jwt = test::InstanceHome::addInstance(jwtInstance());
    test::TestInstance unreachable = jwtInstance("Offline");
    unreachable.code = "OFF";
    // Nothing answers at this port, so the attempt ends in a connection error, a different outcome
    // from the server's refusal of a wrong password.
    unreachable.loginUrl = "http://127.0.0.1:" + std::to_string(test::closedPort()) + "/login";
    const std::int64_t offline = test::InstanceHome::addInstance(unreachable);
    start();

    LoginForm& form = loginForm();
    form.selectInstance(jwt);
    form.userNameField()->setText("ann");
    // The password is still empty, and the form refuses within the call: the sheet and the field's
    // message are checked with no waiting in between.
    form.signIn();
    EXPECT_TRUE(sheetTexts().contains("Enter login credentials for the selected instance"));
    EXPECT_EQ(form.passwordCheck(), "Enter your password");

    // The fixture's server answers 401 to this password. A failed login leaves the page in place,
    // so the form reference from above stays good for the next attempt.
    EXPECT_FALSE(signIn(jwt, "ann", "wrong"));
    EXPECT_EQ(form.messageLine()->text(), "Wrong Credentials");

    EXPECT_FALSE(signIn(offline, "ann", "secret"));
    EXPECT_EQ(form.messageLine()->text(), "Connection Error : Make sure you are online");
    const QStringList sheets = sheetTexts();
    // Sheets from the earlier attempts may still be in the window, so one matching text among them
    // is enough. A failure prints the whole list.
    EXPECT_TRUE(std::any_of(sheets.begin(), sheets.end(),
                            [](const QString& text) { return text.startsWith("Unable to login  : "); }))
        << sheets.join(" | ").toStdString();
    EXPECT_TRUE(test::session().logins().activeSessions().empty());
}

// A desktop without a keyring: the start says that secrets are not kept; a login without
// a password is refused before anything is sent, and the password typed at login serves
// the session's requests.
TEST_F(HomePageTest, WithoutACredentialStoreTheTypedPasswordServesTheSession)
{
    // The store is exchanged before the instance is saved and the window started, so both work
    // without a keyring from the beginning.
    test::ScopedServices keyringless(
        [](CoreServices& core) { core.secrets = std::make_shared<test::KeyringlessSecretStore>(); });
    // This back-end has a server of its own, apart from the fixture's, and its own user and
    // password. Its list of requests therefore holds just the traffic for this instance.
    test::ServiceNowService service("integration.user", "Secr3t:pw");
    service.add("incident", {{"short_description", "Unable to connect to email"}});
    test::TestInstance desk;
    desk.name = "Service Desk";
    desk.code = "DESK";
    desk.type = "serviceNow";
    desk.authorizationType = "basic";
    desk.hostName = service.server.baseUrl();
    desk.userName = "integration.user";  // its password was kept by no store
    desk.applicationCode = "SERVICENOW";
    const std::int64_t id = test::InstanceHome::addInstance(desk);
    ASSERT_EQ(start().outcome(), StartUpScreen::homePage);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheetTexts().isEmpty(); }, 5000));
    EXPECT_EQ(sheetTexts(), QStringList{test::KeyringlessSecretStore::kWarning});
    test::saveScreenshot(*window, "home_page_secrets_not_kept");

    LoginForm& form = loginForm();
    form.selectInstance(id);
    EXPECT_EQ(form.userNameField()->text(), "integration.user");
    EXPECT_EQ(form.passwordField()->placeholderText(), "Enter your password");
    form.signIn();
    EXPECT_TRUE(sheetTexts().contains("Enter login credentials for the selected instance"));
    // The server has received nothing at all up to here, which shows that the refusal came from
    // the form and not from the back-end.
    EXPECT_TRUE(service.server.requests().empty());
    EXPECT_TRUE(test::session().logins().activeSessions().empty());

    EXPECT_TRUE(signIn(id, "integration.user", "Secr3t:pw"));
    std::optional<RestAnswer> read;
    // The lambda runs on the worker and writes to a local variable by reference. drain() must come
    // before the variable is read and before the test can leave this scope.
    worker->post([&](Session& session) {
        const auto instance = session.logins().getAppInstance(EntityType::serviceNow);
        if (instance)
            read = test::restClients().clientOf(*instance)
                       ->get(service.server.baseUrl() + "/api/now/table/incident");
    });
    worker->drain();
    // Three things are told apart: whether a request was made, whether it came back without an
    // error, and whether it holds a response. With no active instance the variable stays empty and
    // the message says "no request".
    ASSERT_TRUE(read && *read && **read) << (read && !*read ? read->error() : "no request");
    EXPECT_EQ((**read)->statusCode, 200) << (**read)->body;
    // The header proves that the typed password was used, as none was stored. The password
    // contains a colon itself, which is allowed because in Basic credentials the first colon ends
    // the user name.
    EXPECT_EQ(service.server.lastRequest().header("Authorization"),
              "Basic " + encodeBase64("integration.user:Secr3t:pw"));
}

// The password field's hint for an instance with a kept password is whole in the field,
// beside its two icons, as is the hint without one.
TEST_F(HomePageTest, ThePasswordHintIsShownWhole)
{
    test::TestInstance kept = jwtInstance("Kept Password");
    kept.password = "kept";
    const std::int64_t withPassword = test::InstanceHome::addInstance(kept);
    const std::int64_t without = test::InstanceHome::addInstance(jwtInstance("No Password"));
    start();
    // The two instances lead to different hints, and each is measured in the same field after the
    // form has had a turn to update.
    for (const std::int64_t id : {withPassword, without}) {
        LoginForm& form = loginForm();
        form.selectInstance(id);
        QApplication::processEvents();
        QLineEdit* password = form.passwordField();
        // QLineEdit keeps its own function for filling a style option protected, so the parts that
        // matter for the contents rectangle are set by hand: the general state and the frame's
        // width.
        QStyleOptionFrame frame;
        frame.initFrom(password);
        frame.lineWidth = password->hasFrame() ? 1 : 0;
        const int contents = password->style()->subElementRect(QStyle::SE_LineEditContents, &frame, password).width();
        // Each icon takes its width and a margin; the text keeps two pixels on each side.
        const int icon = password->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, password);
        // With icons of 16 pixels each one takes 16 + 6 + 4 = 26, so two take 52, and the margins
        // of the text add 4. Contents 300 pixels wide then leave 244 for the hint.
        const int room = contents - 2 * (icon + 6 + icon / 4) - 4;
        EXPECT_LE(password->fontMetrics().horizontalAdvance(password->placeholderText()), room)
            << password->placeholderText().toStdString();
    }
    test::saveScreenshot(*window, "login_password_hint");
}

// "Sign in" on an instance signed in already leads back to its session, as its row on the
// Sessions page does, and says so over the dashboard: no second sign-in, nothing typed
// taken. Removing the session lets the user sign in again.
TEST_F(HomePageTest, SessionsAreListedASecondSignInOpensTheSessionAndRemoveAllowsItAgain)
{
    test::TestInstance basic = jwtInstance("Service Desk");
    basic.type = "serviceNow";
    basic.authorizationType = "basic";
    basic.userName = "ann";
    basic.password = "kept";
    basic.applicationCode = "SERVICENOW";
    const std::int64_t id = test::InstanceHome::addInstance(basic);
    start();

    LoginForm& form = loginForm();
    form.selectInstance(id);
    EXPECT_EQ(form.userNameField()->text(), "ann");
    EXPECT_TRUE(form.passwordField()->text().isEmpty());  // the stored password stays out of the field
    // An empty password is accepted because the instance has one stored. The login completes
    // without a request, as the next check shows.
    EXPECT_TRUE(signIn(id, "ann", ""));
    EXPECT_TRUE(server.requests().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<DefaultDashboardErp*>(window->navigator().top()); }, 5000));

    // Replacing the screens removes the dashboard but does not end the session, which is what the
    // second sign-in needs to find. The form reference from above ends here too.
    window->navigator().replaceAll([&] { return new HomePage(screens.on(*worker)); });
    // A password is typed on purpose, to show further down that it does not replace the stored
    // one. The form reports success although no new login is made.
    EXPECT_TRUE(signIn(id, "ann", "typed again"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto* dashboard = qobject_cast<DefaultDashboardErp*>(window->navigator().top());
            return dashboard && dashboard->route().instance.id == id;
        },
        5000));
    const auto notices = window->findChildren<SnackBar*>();
    // The count is asserted before front() is used, and exactly one notice also shows that the
    // first, ordinary sign-in left none behind.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.front()->text(), "Service Desk is signed in already: its dashboard opens. To sign in again, "
                                       "end its session on the Sessions page first.");
    EXPECT_TRUE(notices.front()->isVisible());
    test::saveScreenshot(*window, "second_sign_in_opens_the_session");
    EXPECT_TRUE(sheetTexts().isEmpty());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(test::session().logins().activeSessions().size(), 1u);
    EXPECT_EQ(test::session().logins().getLoginSession(EntityType::serviceNow)->password, "kept")
        << "the session goes on with the login it had";

    window->navigator().replaceAll([&] { return new HomePage(screens.on(*worker)); });
    HomePage* page = homePage();
    page->selectPage(HomePage::sessionsPage);
    auto* sessions = qobject_cast<ActiveSessionList*>(page->body());
    ASSERT_TRUE(sessions);
    // The header stays empty until the list has been read, so a text in it is the sign that the
    // rows can be checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sessions->headerText().isEmpty(); }, 5000));
    EXPECT_EQ(sessions->headerText(), "Active Sessions");
    ASSERT_EQ(sessions->rows().size(), 1);
    EXPECT_EQ(sessions->rows()[0], qMakePair(QString("Service Desk"), QString("Host %1 with user ann")
                                                                           .arg(QString::fromStdString(server.baseUrl()))));
    test::saveScreenshot(*window, "sessions_page");

    // The spy is made after the first listing has arrived, so the signal awaited below belongs to
    // the reading that follows the removal.
    QSignalSpy shown(sessions, &ActiveSessionList::sessionsShown);
    sessions->removeRow(0);
    ASSERT_TRUE(shown.wait(5000));
    EXPECT_EQ(sessions->headerText(), "No active sessions found");

    page->selectPage(HomePage::loginPage);
    // With the session removed, the stored password serves once more for an empty field, as in the
    // first sign-in.
    EXPECT_TRUE(signIn(id, "ann", ""));
}

// The way back to work: a session's row on the Sessions page opens the dashboard of its
// instance, by a click or by Return, without signing in again; of two instances of one
// back-end, the requests then go to the one opened.
TEST_F(HomePageTest, AnActiveSessionsRowOpensItsDashboard)
{
    // The instances share the fake server and the type, and differ in name, code and user. Only so
    // can the test ask which of two sessions of one type is the current one.
    const auto desk = [&](const char* name, const char* code) {
        test::TestInstance instance = jwtInstance(name);
        instance.code = code;
        instance.type = "serviceNow";
        instance.authorizationType = "basic";
        instance.userName = std::string("user-") + code;
        instance.password = "kept";
        instance.applicationCode = "SERVICENOW";
        return test::InstanceHome::addInstance(instance);
    };
    const std::int64_t first = desk("Service Desk", "DESK");
    const std::int64_t second = desk("Second Desk", "DESK2");
    start();
    // The id is compared as well as the class, because a dashboard of the other instance would
    // otherwise pass.
    const auto dashboardOf = [&](std::int64_t id) {
        return QTest::qWaitFor(
            [&] {
                auto* dashboard = qobject_cast<DefaultDashboardErp*>(window->navigator().top());
                return dashboard && dashboard->route().instance.id == id;
            },
            5000);
    };
    EXPECT_TRUE(signIn(first, "user-DESK", ""));
    ASSERT_TRUE(dashboardOf(first));
    window->navigator().replaceAll([&] { return new HomePage(screens.on(*worker)); });
    EXPECT_TRUE(signIn(second, "user-DESK2", ""));
    ASSERT_TRUE(dashboardOf(second));
    // The login is asked for by type alone, so with two ServiceNow sessions the answer names the
    // one that requests of this type would use. After the two sign-ins that is the later one.
    const auto sessionOfType = [] {
        return test::session().logins().getLoginSession(EntityType::serviceNow)->instance->instanceName;
    };
    ASSERT_EQ(sessionOfType(), "Second Desk");

    struct Case {
        const char* name;
        int row;
        std::int64_t id;
        bool byKeyboard;
    };
    // The order of the cases matters. "Second Desk" is current at first, so the click on row 0 has
    // to switch to "Service Desk" and Return on row 1 has to switch back. In the reverse order the
    // first case would change nothing.
    for (const Case c : {Case{"click", 0, first, false}, Case{"return", 1, second, true}}) {
        SCOPED_TRACE(c.name);
        window->navigator().replaceAll([&] { return new HomePage(screens.on(*worker)); });
        HomePage* page = homePage();
        page->selectPage(HomePage::sessionsPage);
        auto* sessions = qobject_cast<ActiveSessionList*>(page->body());
        ASSERT_TRUE(sessions);
        // Both rows must be there before one is taken by its index, and they stand in the order of
        // the sign-ins.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sessions->rowWidgets().size() == 2; }, 5000));
        QWidget* row = sessions->rowWidgets()[c.row];
        if (c.byKeyboard) {
            row->setFocus();
            QTest::keyClick(row, Qt::Key_Return);
        } else {
            QCoreApplication::processEvents();  // rows added to a shown page appear on the next turn
            test::saveScreenshot(*window, "sessions_page_rows");
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
        }
        ASSERT_TRUE(dashboardOf(c.id));
        EXPECT_EQ(sessionOfType(), c.row == 0 ? "Service Desk" : "Second Desk");
        EXPECT_EQ(test::session().logins().activeSessions().size(), 2u) << "no login was made again";
    }
}

// The drawer opens from the menu button of the login page and of a dashboard, and a click
// on an entry opens its screen every time: the press and the release reach the window
// with a turn of the event loop between them, as on a real display.
TEST_F(HomePageTest, AClickOnADrawerEntryOpensItsScreenFromTheLoginPageAndADashboard)
{
    // An instance without authorization lets the dashboard rounds sign in with any text as the
    // password.
    test::TestInstance open = jwtInstance();
    open.authorizationType = "noAuth";
    const std::int64_t id = test::InstanceHome::addInstance(open);
    start();
    const auto clickEntry = [&](const QString& title) {
        // The button is looked for under the top screen, because screens further down or waiting
        // for deletion can have a menu button of the same name.
        auto* menu = window->navigator().top()->findChild<QToolButton*>("openDrawer");
        ASSERT_TRUE(menu && menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton);
        auto* drawer = window->findChild<PrimaryDrawer*>();
        ASSERT_TRUE(drawer && drawer->isVisible());
        NavigationListTile* entry = nullptr;
        for (NavigationListTile* tile : drawer->findChildren<NavigationListTile*>())
            if (tile->title() == title)
                entry = tile;
        ASSERT_TRUE(entry);
        // The point is turned into window coordinates because the press and release go to the
        // native window, and Qt itself then finds the widget under them. Sent straight to the
        // entry, they would reach it even if something covered it.
        const QPoint at = entry->mapTo(window.get(), entry->rect().center());
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at);
        // processEvents() does not carry out deferred deletions here, so they are sent explicitly.
        // If the press made the drawer delete itself, the entry would be gone before the release
        // and the click would be lost, which this step brings to light.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at);
        // Work on the worker can post results to the window, and handling those can start more
        // work. Three rounds let such a chain run out before the screen is checked.
        for (int round = 0; round < 3; ++round) {
            worker->drain();
            QCoreApplication::processEvents();
        }
        // A closed drawer may still be waiting for its deletion. Sending it now lets the caller
        // check that no drawer is left in the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto topClass = [&] { return QString(window->navigator().top()->metaObject()->className()); };
    struct Case {
        const char* entry;
        const char* opens;
    };
    const Case cases[] = {{"Application Instance", "plexar::EntitySearchScreen"},
                          {"Navigation Menus", "plexar::EntitySearchScreen"},
                          {"Settings", "plexar::AppConfigScreen"},
                          {"Home Screen", "plexar::HomePage"}};
    // Four entries from two starting places make eight rounds, each from a fresh home page. The
    // session made in the first dashboard round lives on, so the later sign-ins there lead back to
    // it.
    for (const bool onDashboard : {false, true}) {
        for (const Case c : cases) {
            SCOPED_TRACE(std::string(c.entry) + (onDashboard ? " from a dashboard" : " from the login page"));
            window->navigator().replaceAll([&] { return new HomePage(screens.on(*worker)); });
            if (onDashboard) {
                EXPECT_TRUE(signIn(id, "ann", "x"));
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return qobject_cast<DefaultDashboardErp*>(window->navigator().top()); }, 5000));
            }
            // The class name alone would not show that "Home Screen" did anything on the login
            // page, since the screen before and after is a HomePage. The pointer tells the two
            // apart.
            QWidget* before = window->navigator().top();
            clickEntry(QString::fromUtf8(c.entry));
            if (c.entry == std::string("Settings") && onDashboard)
                test::saveScreenshot(*window, "dashboard_drawer_settings");
            EXPECT_FALSE(window->findChild<PrimaryDrawer*>());
            EXPECT_NE(window->navigator().top(), before);
            EXPECT_EQ(topClass(), c.opens);
        }
    }
}

TEST_F(HomePageTest, ARestartKeepsTheSchemeAndTheSessions)
{
    test::TestInstance open = jwtInstance();
    open.authorizationType = "noAuth";
    const std::int64_t id = test::InstanceHome::addInstance(open);
    // The preferences are written before start(), as the scheme and the limit are checked right
    // after it. The limit is kept as text, "25", and comes back as the number 25.
    prefs.setString("SelectedColorSchemeName", "Red");
    prefs.setString("SearchResultLimit", "25");
    start();
    EXPECT_EQ(screens.parts.settings().colorScheme().name, "Red");
    EXPECT_EQ(test::session().settings().perPage(), 25);
    EXPECT_TRUE(signIn(id, "ann", "x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<DefaultDashboardErp>() != nullptr; }, 5000));

    // The spy must exist before the restart is asked for. After the signal the start-up decision
    // is made afresh, so the outcome is awaited a second time.
    QSignalSpy restarted(window.get(), &MainWindow::restarted);
    find<DefaultDashboardErp>()->screenTitle()->restartApplication();
    ASSERT_TRUE(restarted.wait(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller() && controller()->outcome(); }, 5000));
    EXPECT_EQ(controller()->outcome(), StartUpScreen::homePage);
    // A depth of 1 shows that the dashboard did not survive the restart, while the checks below
    // show that the scheme and the login did.
    EXPECT_EQ(window->navigator().depth(), 1);
    EXPECT_EQ(screens.parts.settings().colorScheme().name, "Red");
    EXPECT_EQ(test::session().logins().activeSessions().size(), 1u);
}

// Started without its assets folder, the program cannot make its database: the failure
// card says which file it could not load and where it looked for it.
TEST_F(HomePageTest, ADatabaseThatCannotOpenShowsTheFailureCardWithTheFileItLookedFor)
{
    // The folder is named but never created, and the same path is used below to build the file
    // name expected in the message.
    const std::filesystem::path assets = home.home / "no-assets";
    // The database has to be exchanged before start(), because opening it is the step that must
    // fail here.
    const test::ScopedServices services(
        [&](CoreServices& core) { core.database = test::databaseIn(home.home.path(), assets); });
    EXPECT_EQ(start().outcome(), StartUpScreen::failureCard);
    auto* card = qobject_cast<FullPageCard*>(controller()->current());
    ASSERT_TRUE(card && card->messageLabel());
    const QString text = card->messageLabel()->text();
    EXPECT_TRUE(text.startsWith("No default elements found for this screen.\n\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("assets/init/qorvane_erp.txt")) << text.toStdString();
    // The check above would hold for a bare relative name. This one asks for the full path, which
    // runs through "no-assets" and then "assets/init", so the user can see which folder was
    // searched.
    EXPECT_TRUE(text.contains(QString::fromStdString((assets / "assets/init/qorvane_erp.txt").string())))
        << text.toStdString();
    window->resize(1000, 700);
    test::saveScreenshot(*window, "start_without_assets");
}

}  // namespace
}  // namespace plexar
