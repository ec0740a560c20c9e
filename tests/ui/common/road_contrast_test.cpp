// The screens and states a user's road passes through read in every colour scheme, each
// measured as drawn: the catalogue, the home page's login and sessions, a module's
// navigator with its groups and its entries, a record form with a tab of lines and an
// empty one, the dialogs and the message window, and the browser sign-in as a page and as
// the dialog that asks to sign in again; and the cards of waiting and empty screens in
// each of the indexed colours.
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

#include "core/auth/oauth_test_support.h"
#include "core/backend/oauth2_client.h"
#include "core/backend/rest_service.h"
#include "core/definition/local_data_repository.h"
#include "core/session/indexed_colors.h"
#include "support/fake_http_server.h"
#include "support/screenshot.h"
#include "ui/common/message_sheet.h"
#include "ui/common/scheme_contrast.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/shell_colors.h"
#include "ui/common/snack_bar.h"
#include "ui/common/widgets/qor_expansion_tile.h"
#include "ui/dashboard_screens/module_dashboard.h"
#include "ui/dashboard_screens/module_navigator.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/dialogs/message_list_dialog.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/form_lines/form_lines_view.h"
#include "ui/form_lines/line_table_view.h"
#include "ui/form_screen/entity_form_screen.h"
#include "ui/field_widgets/rest_dialog.h"
#include "ui/form_screen/form_screen_fixture.h"
#include "ui/home/active_session_list.h"
#include "ui/home/auth_login.h"
#include "ui/home/home_page.h"
#include "ui/home/sign_in_again.h"
#include "ui/install/application_list_screen.h"
#include "ui/login/oauth_login_panel.h"
#include "ui/shell/full_page_card.h"

namespace plexar {
namespace {

// The laptop display the road was walked on.
constexpr QSize kLaptop(1280, 800);

class RoadContrast : public test::SchemeContrast {
protected:
    RoadContrast()
    {
        // The handler reads the order member when a request arrives, so a test that changes the
        // order before its form loads gets the changed record. Any other path, the token address
        // included, is answered with 404.
        server.setHandler([this](const test::RecordedRequest& request) -> test::FakeReply {
            if (request.path == "/orders/1")
                return {200, order.dump()};
            return {404, "{}"};
        });
        // Set before a test can call browserInstance, which writes this same port into the
        // redirect address. The two must agree for the browser's return to reach the listener.
        browser->port = test::freeLoopbackPort();
    }
    // The destructor's body runs before the members are destroyed, so the clients are cleared
    // while the server they may have called still exists.
    ~RoadContrast() override { test::restClients().clear(); }

    QString shotName(const QString& shot) const
    {
        // Both places are filled in one call: the shot "catalogue" in the scheme "Black" gives
        // road_contrast_catalogue_Black.
        return QStringLiteral("road_contrast_%1_%2").arg(shot, QString::fromStdString(scheme));
    }
    // The window's content measured whole once the worker has no more to hand it; kept as a
    // picture in the light default scheme and the dark one.
    void measureWindow(QWidget& content, const QString& shot)
    {
        // Loaded data can post further work, so the worker and the event queue are emptied several
        // times before the picture is taken. The measures read pixels at the widgets' present
        // positions, and a late layout change would part the two.
        settle();
        const QImage image = window.grab().toImage();
        // Texts and icons are looked for in the whole window, so that something laid over the
        // content is measured too; edges of controls are looked for in the content only.
        expectReadable(image, window);
        expectControlsVisible(image, content);
        if (scheme == kDefaultColorSchemeName || scheme == "Black")
            test::saveScreenshot(window, shotName(shot));
    }
    // The dialog the next call opens, measured on its own picture, then closed.
    void measureDialog(const QString& shot, const std::function<void()>& open)
    {
        bool seen = false;
        // Registered before open is called, because a modal dialog's exec does not return until
        // the dialog is closed; the measuring has to happen from inside that call.
        dialog_test::whenDialogOpens([&](QDialog& dialog) {
            settle();
            const QImage picture = dialog.grab().toImage();
            // The dialog is given as the pictured widget as well as the root. With the window in
            // its place, every area would come back empty, since a dialog is a window of its own,
            // and nothing would be measured.
            expectReadable(picture, dialog, dialog);
            expectControlsVisible(picture, dialog, &dialog);
            if (scheme == kDefaultColorSchemeName || scheme == "Black")
                test::saveScreenshot(dialog, shotName(shot));
            seen = true;
            // Ends the modal loop, so that the call to open returns.
            dialog.reject();
        });
        open();
        // Without this check a call that opened no dialog would pass with nothing measured.
        EXPECT_TRUE(seen) << shot.toStdString() << " in " << scheme;
    }

    // The order's header fields; its lists of lines are its tabs.
    static std::shared_ptr<const EntityDefinition> orderHeader()
    {
        // Only the four header fields are described here. The tabs the record test looks for come
        // from the lists in the order the server sends.
        auto made = std::make_shared<EntityDefinition>();
        made->entityType = EntityType::externalREST;
        made->entityPath = "orders";
        made->entityName = "Purchase Order";
        std::vector<MenuFormField> fields;
        for (const char* name : {"OrderNumber", "Supplier", "Status", "OrderDate"})
            fields.push_back(MenuFormField(name, {.fieldGroup = "DEFAULT"}));
        made->formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
        return made;
    }

    // The OAuth2 instance the browser signs in to.
    AppInstance browserInstance() const
    {
        AppInstance instance;
        // The sign-in test uses this id again, as 3, to keep a client for the instance and to find
        // its dialog; change them together.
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
        return instance;
    }

    test::FakeHttpServer server;
    // Must stay declared before browsers, whose function reads this member: members are
    // initialised in the order of their declaration.
    std::shared_ptr<test::BrowserDouble> browser = std::make_shared<test::BrowserDouble>();
    test::ScopedServices browsers{[this](CoreServices& core) { core.urlLauncher = browser; }};
    Json order = test::purchaseOrder();
};

TEST_F(RoadContrast, TheCatalogueAndTheHomePageAreReadableInEveryScheme)
{
    test::InstanceHome::addInstance({});  // one application installed, with its instance
    // Added once, ahead of the loop, so the sessions page has the same login to show in every
    // scheme.
    test::session().logins().addActiveSession(browserInstance());
    for (const ColorScheme& each : colorSchemes()) {
        QWidget* content = contentIn(each);
        auto* catalogue = new ApplicationListScreen(screens.on(worker), content);
        pictureOf(*content, kLaptop);
        // The catalogue is in no layout, and pictureOf resizes only the content and the window, so
        // the screen needs its size set by hand.
        catalogue->resize(kLaptop);
        // The applications arrive through the worker. The wait stops the test after five seconds,
        // since an empty catalogue would leave its cards unmeasured.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !catalogue->applications().empty(); }, 5000));
        measureWindow(*content, "catalogue");
        done(content, {"label", "button", "icon", "button boundary"});

        // The catalogue's content was deleted by done, so each page gets a fresh one in the same
        // scheme, and its kinds are counted from zero.
        for (const HomePage::Page page : {HomePage::loginPage, HomePage::sessionsPage}) {
            content = contentIn(each);
            auto* home = new HomePage(screens.on(worker), content);
            home->selectPage(page);
            home->resize(kLaptop);
            pictureOf(*content, kLaptop);
            measureWindow(*content, page == HomePage::loginPage ? "login" : "sessions");
            // The bottom bar lies on the page in the page's colour, in a dark scheme too.
            const QWidget* bar = home->findChild<QWidget*>("homeBottomBar");
            ASSERT_TRUE(bar);
            const QRect barArea = areaOf(*bar).adjusted(0, 2, 0, 0);  // below its dividing line
            // The colours are compared by name, written as #rrggbb, which leaves alpha out and
            // makes a failure print both colours.
            EXPECT_EQ(QColor(test::drawnBackground(window.grab().toImage(), barArea)).name().toStdString(),
                      QColor::fromRgba(shellColors(each).page).name().toStdString())
                << "the bottom bar in " << scheme;
            // The sessions page is not required to show a button drawn as a shape, so only the
            // login page must have counted a button boundary. One that does appear is still
            // measured.
            if (page == HomePage::sessionsPage) {
                ASSERT_TRUE(home->findChild<ActiveSessionList*>());
                done(content, {"label", "button", "icon"});
            } else {
                done(content, {"label", "button", "icon", "button boundary"});
            }
        }
    }
}

TEST_F(RoadContrast, AModulesNavigatorIsReadableInEveryScheme)
{
    // Empties the menu first, so the navigator is built from the six entries below and the first
    // group found is theirs.
    ASSERT_TRUE(test::localData().executeSQL("DELETE FROM menu_path"));
    // Each entry is its own parent: "receipts" is bound to both path columns, with "Open Receipts"
    // as its label. All six share one navigation group and one sequence number.
    for (const auto& [path, label] : {std::pair{"receipts", "Open Receipts"}, std::pair{"returns", "Open Returns"},
                                      std::pair{"suppliers", "Suppliers"}, std::pair{"items", "Catalogue Items"},
                                      std::pair{"orders", "Purchase Orders"}, std::pair{"invoices", "Invoices"}})
        ASSERT_TRUE(test::localData().executeSQL(
            "INSERT INTO menu_path (path_url, parent_path_url, type, module_name, module_api, label,"
            " navigation_group, icon, sequence) VALUES (?, ?, 'local', 'PO', 'po', ?, 'po_receipts', 'inbox', 10)",
            {Json(path), Json(path), Json(label)}));
    for (const ColorScheme& each : colorSchemes()) {
        for (const int width : {kLaptop.width(), 800}) {  // the groups beside their entries, and opened in place
            QWidget* content = contentIn(each);
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            auto* navigator = new ScreenNavigator;
            column->addWidget(navigator);
            pictureOf(*content, QSize(width, 700));
            auto* dashboard = qobject_cast<ModuleDashboard*>(
                navigator->push([&] { return new ModuleDashboard(screens.on(worker), {.module = "PO"}); }));
            // The navigator is there only after the worker's answers have been handled, hence the
            // settling before it is asserted.
            settle();
            ASSERT_TRUE(dashboard->navigator());
            // The two layouts build different widgets for a group: a label to click when wide, a
            // tile to open when narrow. In both cases the first group is opened so that its
            // entries are in the picture as well.
            if (width > ModuleNavigator::kWideFrom) {
                const auto labels = dashboard->findChildren<QLabel*>("groupLabel");
                ASSERT_FALSE(labels.isEmpty());
                QTest::mouseClick(labels.front(), Qt::LeftButton);
            } else {
                const auto tiles = dashboard->findChildren<QorExpansionTile*>("groupTile");
                ASSERT_FALSE(tiles.isEmpty());
                tiles.front()->toggle();
            }
            // The width is part of the name, giving navigator_1280 and navigator_800; otherwise
            // the second picture would replace the first.
            measureWindow(*content, QStringLiteral("navigator_%1").arg(width));
            done(content, {"label", "icon", "tab label", "tab icon"});
        }
    }
}

TEST_F(RoadContrast, ARecordsTabOfLinesAndAnEmptyTabAreReadableInEveryScheme)
{
    // The empty list is what gives the Notes tab with nothing in it. It is set before any form is
    // opened, because the server sends the order as it stands at the request.
    order["notes"] = Json::array();
    for (const ColorScheme& each : colorSchemes()) {
        QWidget* content = contentIn(each);
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        AppInstance instance;
        instance.type = EntityType::externalREST;
        instance.instanceCode = "EX";
        instance.hostName = server.baseUrl();
        instance.authorizationType = AuthorizationType::noAuth;
        auto* form = new EntityFormScreen(screens.on(worker),
                                          {.entityPath = server.baseUrl() + "/orders/1",
                                           .entityDefinition = orderHeader(),
                                           .appInstance = instance,
                                           .name = "Purchase Order"},
                                          {.isCloud = true, .deviceWidth = 1200});
        column->addWidget(form);
        pictureOf(*content, kLaptop);
        settle();
        ASSERT_TRUE(form->tabs());
        // Matches the start of a tab's text, so a title followed by more words is still found. It
        // selects the first match and returns true, or returns false and leaves the current tab
        // alone.
        const auto showTab = [&](const QString& title) {
            for (int index = 0; index < form->tabs()->count(); ++index)
                if (form->tabs()->tabText(index).startsWith(title))
                    return form->tabs()->setCurrentIndex(index), true;
            return false;
        };
        for (const QString& title : {QStringLiteral("Lines"), QStringLiteral("Notes")}) {
            ASSERT_TRUE(showTab(title)) << title.toStdString();
            measureWindow(*content, "record_" + title.toLower());
        }
        // The lines again as a table, the tab drawn anew.
        auto* lines = form->findChild<FormLinesView*>();
        ASSERT_TRUE(lines);
        // The loop above ended on Notes, and a click reaches the switch buttons properly only when
        // their tab is the one shown.
        showTab(QStringLiteral("Lines"));
        for (QToolButton* toTable : lines->switchButtons())
            if (toTable->objectName() == "viewDataInTabularFormat")
                QTest::mouseClick(toTable, Qt::LeftButton);
        settle();
        // Looked up again because the switch draws the tab anew, and the earlier pointer may
        // belong to a view that is gone.
        lines = form->findChild<FormLinesView*>();
        ASSERT_TRUE(lines);
        measureWindow(*content, "record_lines_table");
        ASSERT_TRUE(lines->tableView() && lines->tableView()->isVisible());
        // Cells are painted by the table and are not widgets, so the walk over child widgets in
        // measureWindow does not reach them.
        expectCellsReadable(window.grab().toImage(), *lines->tableView());
        // The words of the record's bar are buttons: each shows its edge on the bar.
        const QImage picture = window.grab().toImage();
        // measureWindow takes a tool button's edge only when the button is not auto-raised. Here
        // the two are picked by their text, so losing their shape fails the test and does not
        // quietly drop them from the measure.
        QStringList edged;
        for (const QToolButton* button : form->findChildren<QToolButton*>())
            if (button->isVisibleTo(&window) && (button->text() == "Save" || button->text() == "Expand All")) {
                edged << button->text();
                EXPECT_GE(test::drawnBoundaryContrast(picture, areaOf(*button)), kIconContrast)
                    << button->text().toStdString() << " in " << scheme;
            }
        // One Save and one Expand All are expected; a button that was hidden or renamed would
        // otherwise leave its check unrun.
        EXPECT_EQ(edged.size(), 2) << edged.join(", ").toStdString();
        done(content, {"label", "button", "icon", "tab label", "table header", "table cell", "button boundary"});
    }
}

// A list of values with its rows: the words, the inputs and each row's Select icon read in
// every scheme.
TEST_F(RoadContrast, AListOfValuesWithItsRowsIsReadableInEveryScheme)
{
    // The list's row names menu_path as its table, so the entry that defines the list sits in the
    // same table the list is pointed at.
    ASSERT_TRUE(test::localData().executeSQL(
        "INSERT INTO menu_path (path_url, type, module_name, module_api, path_code, rest_table_name, label)"
        " VALUES ('units_lov', 'local', 'm', 'a', 'UNITS', 'menu_path', 'Units of measure')"));
    for (const ColorScheme& each : colorSchemes()) {
        QWidget* content = contentIn(each);
        // Lives on the stack as a child of the window, not of the content, so deleting the content
        // in done leaves it alone; it goes at the end of the round.
        RestDialog dialog(screens.on(worker), "Unit", "Click on the value to select it", {},
                          {.menuFormField = MenuFormField("unit", {.selectPathCode = "UNITS",
                                                                   .selectPathCodeFieldName = "path_code"}),
                           .entityPath = "units_lov",
                           .entityType = EntityType::local},
                          &window);
        // Shown without exec, so the test goes on running and can press Search itself.
        dialog.show();
        settle();
        dialog.findChild<QPushButton*>("search")->click();
        settle();
        const QList<QToolButton*> selects = dialog.findChildren<QToolButton*>("select");
        ASSERT_FALSE(selects.isEmpty());
        const QImage picture = dialog.grab().toImage();
        expectReadable(picture, dialog, dialog);
        int shown = 0;
        // A row scrolled out of sight, even in part, has an empty area and is skipped; the count
        // below makes sure that at least two were measured.
        for (const QToolButton* select : selects)
            if (const QRect area = areaIn(dialog, *select); !area.isEmpty()) {
                ++shown;
                EXPECT_GE(test::drawnContrast(picture, area), kIconContrast) << "Select in " << scheme;
            }
        EXPECT_GT(shown, 1) << "the current row's Select and another are pictured";
        if (scheme == kDefaultColorSchemeName || scheme == "Black")
            test::saveScreenshot(dialog, shotName(QStringLiteral("list_of_values")));
        // The content stays empty in this test. The label and icon counts come from the dialog,
        // since every measure adds to the same map.
        done(content, {"label", "icon"});
    }
}

TEST_F(RoadContrast, TheDialogsAndTheMessageWindowAreReadableInEveryScheme)
{
    for (const ColorScheme& each : colorSchemes()) {
        QWidget* content = contentIn(each);
        auto* column = new QVBoxLayout(content);
        auto* sheet = new MessageSheet(withOpacity(each.headerBg, 0.8), false,
                                       QStringLiteral("Action is complete \nPurchase order PO-1001 saved"), false,
                                       screens.parts.look());
        // The stretch takes the free height and leaves the sheet at the bottom of the content.
        column->addStretch(1);
        column->addWidget(sheet);
        pictureOf(*content, QSize(900, 600));
        // Added after pictureOf, when the content already has its final size and is visible, so
        // that one picture holds both the sheet and the snack bar.
        customSnackBar(screens.parts.textStyles(), content, QStringLiteral("Document is successfully updated"),
                       toQColor(kSuccessGreen));
        measureWindow(*content, "sheet");

        measureDialog("message", [&] {
            QorDialog::showDialogMessage(&window, QStringLiteral("First, install an application."));
        });
        measureDialog("question", [&] {
            QorDialog::confirmAction(&window, QStringLiteral("Confirm Action"),
                                     QStringLiteral("Do you really want to Install SAP S/4HANA Cloud"));
        });
        measureDialog("list", [&] {
            QorDialog::showListMessage(&window, Json{{"OrderNumber", "PO-1001"}, {"Status", "Open"}}, each);
        });
        measureDialog("messages", [&] {
            const QStringList written{QStringLiteral("Saved"), QStringLiteral("Error in completing the last action.")};
            // exec blocks here until measureDialog's callback rejects the dialog; only then does
            // the lambda end and the dialog go out of scope.
            MessageListDialog messages(QStringLiteral("Messages"), written, QStringLiteral("No messages"), &window);
            messages.exec();
        });
        // The counts of the window and of the four dialogs are added together, so a kind is
        // satisfied if any one of them showed it.
        done(content, {"label", "button", "text", "button boundary"});
    }
}

// The cards a screen shows while it waits or when it has nothing (the dashboard's
// "Preparing the application", a failed query's card) take any of the indexed colours: on
// a card of that colour, and on the page in it, their words and icons read.
TEST_F(RoadContrast, TheCardsOfEveryIndexedColourAreReadableInEveryScheme)
{
    // Two cards share a row 1000 wide and 300 high, so each has 500 by 300; the device details are
    // made for that size, not for the window's.
    const DeviceDetails small = DeviceDetails::forWindow(500, 300);
    for (const ColorScheme& each : colorSchemes()) {
        for (int index = 0; index < static_cast<int>(genericColors.size()); ++index) {
            QWidget* content = contentIn(each);
            auto* row = new QHBoxLayout(content);
            row->setContentsMargins(0, 0, 0, 0);
            // Puts both forms side by side in one picture: first the coloured card without an icon
            // of its own, then the plain one with the error icon.
            for (const bool plain : {false, true})
                row->addWidget(new FullPageCard({.message = QStringLiteral("Preparing the application"),
                                                 .icon = plain ? std::optional(QStringLiteral("error")) : std::nullopt,
                                                 .colorIndex = index,
                                                 .plainCard = plain},
                                                small));
            pictureOf(*content, QSize(1000, 300));
            // The index keeps the pictures of the colours apart, as card_0, card_1 and so on.
            measureWindow(*content, QStringLiteral("card_%1").arg(index));
            done(content, {"label"});
        }
    }
}

TEST_F(RoadContrast, TheBrowserSignInIsReadableInEveryScheme)
{
    const AppInstance instance = browserInstance();
    // One login serves every scheme; what changes from round to round is the page and the dialog
    // built on it.
    test::session().logins().addActiveSession(instance);
    for (const ColorScheme& each : colorSchemes()) {
        QWidget* content = contentIn(each);
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        auto* page = new AuthLogin(screens.on(worker), instance);
        column->addWidget(page);
        pictureOf(*content, QSize(900, 600));
        measureWindow(*content, "sign_in_page");
        // While the browser is open: the waiting words, the address and its copy button.
        browser->launchedUrl.clear();
        settle();
        QTest::mouseClick(page->panel()->findChild<QPushButton*>(), Qt::LeftButton);
        // The launched address was emptied just before the click, so an address left from the
        // previous scheme cannot end this wait. Settling inside the condition lets the work
        // started by the click go on between checks.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            settle();
            return !browser->launchedUrl.empty();
        }, 5000));
        measureWindow(*content, "sign_in_waiting");
        // The input kind can only be met if a field with text in it was measured, which ties this
        // check to the waiting state and its address.
        done(content, {"label", "button", "input", "button boundary"});

        // A request whose sign-in has ended asks to sign in again, then shows the login.
        content = contentIn(each);
        SignInAgain prompt(screens.on(worker), &window);
        // A client that has no token to give stands in for a sign-in that has ended. It is kept
        // under the instance's id, so the request below meets it.
        test::session().logins().keepOAuthClient(3, std::make_shared<FixedTokenClient>(std::nullopt));
        // The instance and the address are captured by value because the job runs later on the
        // worker. The answer is dropped: the request matters only for the prompt it brings up.
        worker.post([instance, url = server.baseUrl() + "/api/now/table/incident"](Session& session) {
            (void)RestClients::of(session).clientOf(instance)->get(url);
        });
        QDialog* dialog = nullptr;
        // The condition also stores the dialog, so once the wait succeeds the pointer is set;
        // until then dialogOf gives null and the wait goes on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = prompt.dialogOf(3)); }, 5000));
        settle();
        expectReadable(dialog->grab().toImage(), *dialog, *dialog);
        // The same dialog turns from the question to the login, so it is measured once before the
        // click and once after.
        dialog_test::buttonLabelled(*dialog, "Sign In Again")->click();
        settle();
        expectReadable(dialog->grab().toImage(), *dialog, *dialog);
        if (scheme == kDefaultColorSchemeName || scheme == "Black")
            test::saveScreenshot(*dialog, shotName(QStringLiteral("sign_in_again")));
        dialog->reject();
        settle();
        // Drops the clients made for this round, so the next scheme's request starts without them.
        test::restClients().clear();
        done(content, {"label", "button"});
    }
}

}  // namespace
}  // namespace plexar
