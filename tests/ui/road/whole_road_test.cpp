// The road a new user walks, on screen: a fresh home, the catalogue, an instance made in
// the generic search and form screens, the login, a search, a record and one of its
// lines changed and saved, a new record, and logging out and in again; against the
// in-process SAP and Business Central services of the end-to-end tests, whose requests
// the test checks.
#include <algorithm>
#include <string_view>
#include <utility>

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QListView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/auth/oauth_test_support.h"
#include "core/definition/instance_secret_rows.h"
#include "core/form_model/form_navigator.h"
#include "core/services/secret_store.h"
#include "core/session/session.h"
#include "e2e/business_central_service.h"
#include "e2e/sap_service.h"
#include "e2e/service_now_service.h"
#include "session/local_data.h"
#include "support/screenshot.h"
#include "support/test_services.h"
#include "support/user_input.h"
#include "ui/common/app_bar.h"
#include "ui/common/message_sheet.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/snack_bar.h"
#include "ui/dashboard_screens/dashboard_navigation_list.h"
#include "ui/dashboard_screens/default_dashboard_erp.h"
#include "ui/dashboard_screens/module_dashboard.h"
#include "ui/dashboard_screens/module_navigation_list.h"
#include "ui/dashboard_screens/module_navigator.h"
#include "ui/dashboard_screens/tile_button.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/field_widgets/date_form_field.h"
#include "ui/field_widgets/field_fixture.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/form_screen/entity_form_screen.h"
#include "ui/form_screen/form_message_bar.h"
#include "ui/form_screen/single_record_view.h"
#include "ui/form_lines/form_lines_view.h"
#include "ui/form_lines/line_table_view.h"
#include "ui/home/active_session_list.h"
#include "ui/home/auth_login.h"
#include "ui/home/login_form.h"
#include "ui/home/program_fixture.h"
#include "ui/install/application_list_screen.h"
#include "ui/login/oauth_login_panel.h"
#include "ui/screen_navigation/menu_tap_action.h"
#include "ui/screen_navigation/rounded_box.h"
#include "ui/search_screen/entity_search_screen.h"
#include "ui/search_screen/search_criteria_form.h"
#include "ui/search_screen/search_result_screen.h"
#include "ui/search_screen/search_result_table_view.h"
#include "ui/settings/app_config_screen.h"
#include "ui/table/qorvane_table.h"

namespace plexar {
namespace {

class WholeRoad : public test::ProgramFixture {
protected:
    void shot(const QString& name) { test::saveScreenshot(*window, "road_" + road + "_" + name); }
    // Opens the window on the fresh home and installs the application of that code from
    // the catalogue it shows.
    void startAndInstall(const QString& code)
    {
        window = std::make_unique<MainWindow>(screens.on(*worker));
        window->resize(1200, 800);
        window->show();
        settle();
        shot("1_catalogue");
        install(code);
        shot("1_installed");
        closeMessage();
    }

    void install(const QString& code)
    {
        auto* catalogue = find<ApplicationListScreen>();
        ASSERT_TRUE(catalogue);
        dialog_test::whenDialogOpens(
            [](QDialog& dialog) { dialog_test::buttonLabelled(dialog, QStringLiteral("Yes"))->click(); });
        QTest::mouseClick(catalogue->actionButton(code), Qt::LeftButton);
        settle();
    }
    // Closes the sheet that tells how an action ended, as the user does.
    void closeMessage()
    {
        for (MessageSheet* sheet : window->findChildren<MessageSheet*>())
            if (sheet->isVisible() && sheet->closeButton())
                QTest::mouseClick(sheet->closeButton(), Qt::LeftButton);
        settle();
    }
    // The form's field of that name, scrolled into view as the user scrolls to it: the
    // form makes the cells of a section as they come into sight.
    GenericFormField* scrollTo(QWidget& form, const QString& name)
    {
        for (int page = 0; page < 20; ++page) {
            for (GenericFormField* field : form.findChildren<GenericFormField*>(name))
                if (field->isVisible())
                    return field;
            for (QScrollArea* area : form.findChildren<QScrollArea*>())
                if (area->isVisible())
                    area->verticalScrollBar()->setValue(area->verticalScrollBar()->value()
                                                        + area->verticalScrollBar()->pageStep());
            settle();
        }
        ADD_FAILURE() << "no field " << name.toStdString();
        return nullptr;
    }
    // A text typed into a search criterion is recorded as it is typed: no error shows
    // under the field.
    void expectCriterionRecorded(EntitySearchScreen& search, const std::string& name)
    {
        settle();
        const GenericFormField* criterion = search.criteriaForm()->criterion(name);
        ASSERT_TRUE(criterion) << name;
        EXPECT_EQ(criterion->fieldControl()->errorText().toStdString(), "") << name;
    }
    // The form tells, in one line, the record the service took.
    static void expectUpdateAnswered(const EntityFormScreen& record, const QString& line)
    {
        const auto* answer = record.findChild<FormMessageBar*>();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->message(), line);
    }
    // Back from the results to their search screen, then "Create New" from its menu: the
    // new record's form, switched to its detailed form; null when it did not open.
    EntityFormScreen* createNewFrom(SearchResultScreen& results, EntitySearchScreen& search)
    {
        QTest::mouseClick(results.findChild<AppBar*>()->backButton(), Qt::LeftButton);
        settle();
        if (window->navigator().top() != &search) {
            ADD_FAILURE() << "the back button did not return to the search screen";
            return nullptr;
        }
        chooseFromMenu(*search.menuButton(), "Create New");
        settle();
        auto* created = qobject_cast<EntityFormScreen*>(window->navigator().top());
        if (created)
            showDetailedForm(*created);
        return created;
    }
    // Saves the form with its Save button and shows what it then tells.
    void save(EntityFormScreen& form, const QString& shotName)
    {
        QTest::mouseClick(form.saveButton(), Qt::LeftButton);
        settle();
        shot(shotName);
    }
    // Clicks into the form's field of that name and types the text in place of what it
    // held, then leaves the field.
    void typeInto(QWidget& form, const QString& name, const QString& text)
    {
        GenericFormField* field = scrollTo(form, name);
        if (!field)
            return;
        QWidget* editor = field->findChild<QPlainTextEdit*>();
        if (!editor)
            editor = field->findChild<QLineEdit*>();
        ASSERT_TRUE(editor) << name.toStdString();
        test::scrollIntoView(*editor);
        settle();
        test::clickInto(*editor);
        ASSERT_EQ(QApplication::focusWidget(), editor) << name.toStdString() << " takes no click";
        test::typeIntoFocus(text);
        editor->clearFocus();
    }
    // Picks the choice of that value from the form's drop-down of that name, as the user
    // picks it; the list it offers is kept as a picture.
    void pickIn(QWidget& form, const QString& name, const QString& value)
    {
        GenericFormField* field = scrollTo(form, name);
        if (!field)
            return;
        auto* choices = field->findChild<QComboBox*>("fieldChoices");
        ASSERT_TRUE(choices) << name.toStdString() << " offers no choices";
        test::scrollIntoView(*choices);
        settle();
        test::clickInto(*choices);
        if (choices->view()->isVisible())
            test::saveScreenshot(*choices->view(), "road_" + road + "_2_choices_of_" + name);
        test::pickFromOpenList(*choices, value);
        settle();
        EXPECT_EQ(choices->currentData().toString(), value) << name.toStdString();
    }
    // Types the text into the cell of that row and column in the lines' table view of the
    // record's tab shown (its switch pressed when another view shows, which draws the tab
    // again), then moves on to the first cell, which commits it. The table typed into.
    void typeIntoLineCell(EntityFormScreen& record, int row, const QString& header, const QString& text)
    {
        for (QToolButton* toTable : shownLines(record)->switchButtons())
            if (toTable->objectName() == "viewDataInTabularFormat") {
                QTest::mouseClick(toTable, Qt::LeftButton);
                settle();
            }
        LineTableView* table = shownLines(record)->tableView();
        ASSERT_TRUE(table && table->isVisible());
        int column = 0;
        while (column < table->model()->columnCount()
               && table->model()->headerData(column, Qt::Horizontal).toString() != header)
            ++column;
        ASSERT_LT(column, table->model()->columnCount()) << header.toStdString();
        table->setCurrentIndex(table->model()->index(row, column));
        QTest::keyClick(table, Qt::Key_F2);
        auto* cellEditor = table->viewport()->findChild<QPlainTextEdit*>();
        ASSERT_TRUE(cellEditor);
        QTest::keyClick(cellEditor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cellEditor, text);
        QFocusEvent leaving(QEvent::FocusOut);  // the offscreen window moves no focus itself
        QApplication::sendEvent(cellEditor, &leaving);
        table->setCurrentIndex(table->model()->index(0, 0));
        settle();
    }
    static FormLinesView* shownLines(EntityFormScreen& record)
    {
        return record.tabs()->currentWidget()->findChild<FormLinesView*>();
    }
    // Clicks the visible button of the window that shows that text.
    void clickButton(const QString& text)
    {
        for (QAbstractButton* button : window->navigator().top()->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
                settle();
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    // Signs in to the one instance of the home page on top, as the user does.
    void signIn(const QString& shotName)
    {
        LoginForm* login = window->navigator().top()->findChild<LoginForm*>();
        ASSERT_TRUE(login);
        settle();
        ASSERT_FALSE(login->isLoading());
        ASSERT_EQ(login->instanceBox()->count(), 1);
        EXPECT_EQ(login->instanceBox()->itemText(0), "S/4HANA Cloud");
        login->instanceBox()->setFocus();
        QTest::keyClick(login->instanceBox(), Qt::Key_Down);  // picks the one instance
        settle();
        login->userNameField()->clear();
        QTest::keyClicks(login->userNameField(), QString::fromStdString(test::sap::kUser));
        login->passwordField()->clear();
        QTest::keyClicks(login->passwordField(), QString::fromStdString(test::sap::kPassword));
        shot(shotName);
        QTest::mouseClick(login->signInButton(), Qt::LeftButton);
        settle();
    }
    // Signs in to the one instance of the home page on top through the browser, whose
    // redirect hands the program the code it trades for `token`.
    void signInThroughBrowser(const std::string& token, EntityType type, const QString& homeShot,
                              const QString& browserShot)
    {
        LoginForm* login = window->navigator().top()->findChild<LoginForm*>();
        ASSERT_TRUE(login);
        settle();
        ASSERT_EQ(login->instanceBox()->count(), 1);
        login->instanceBox()->setFocus();
        QTest::keyClick(login->instanceBox(), Qt::Key_Down);
        settle();
        shot(homeShot);
        QTest::mouseClick(login->signInButton(), Qt::LeftButton);
        settle();
        auto* page = qobject_cast<AuthLogin*>(window->navigator().top());
        ASSERT_TRUE(page);
        shot(browserShot);
        QTest::mouseClick(page->panel()->findChild<QPushButton*>(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            settle();
            const auto instance = test::session().logins().getAppInstance(type);
            return !test::session().logins().activeSessions().empty() && instance && instance->token == token;
        }, 10000));
        settle();
    }
    // The same sign-in where the desktop's opener starts yet no browser shows: the page
    // waiting for the login offers the address, which the user opens in a browser by hand.
    void signInOpeningTheAddressByHand(const std::string& token, EntityType type)
    {
        LoginForm* login = window->navigator().top()->findChild<LoginForm*>();
        ASSERT_TRUE(login);
        settle();
        ASSERT_EQ(login->instanceBox()->count(), 1);
        login->instanceBox()->setFocus();
        QTest::keyClick(login->instanceBox(), Qt::Key_Down);
        settle();
        QTest::mouseClick(login->signInButton(), Qt::LeftButton);
        settle();
        auto* page = qobject_cast<AuthLogin*>(window->navigator().top());
        ASSERT_TRUE(page);
        const std::optional<std::string> redirect = std::exchange(browser->redirectQuery, std::nullopt);
        QTest::mouseClick(page->panel()->findChild<QPushButton*>(), Qt::LeftButton);
        QLineEdit* address = page->panel()->addressField();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            settle();
            return address->isVisible();
        }, 10000));
        ASSERT_EQ(address->text().toStdString(), browser->launchedUrl);
        QPushButton* copy = nullptr;
        for (QPushButton* button : page->panel()->findChildren<QPushButton*>())
            if (button->text() == "Copy Address" && button->isVisible())
                copy = button;
        ASSERT_TRUE(copy);
        QTest::mouseClick(copy, Qt::LeftButton);
        shot("3_waiting");
        browser->redirectQuery = redirect;
        browser->launch(QGuiApplication::clipboard()->text().toStdString());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            settle();
            const auto instance = test::session().logins().getAppInstance(type);
            return !test::session().logins().activeSessions().empty() && instance && instance->token == token;
        }, 10000));
        settle();
    }
    // Presses the back button of the screen on top (its bar's, or a form's) until the
    // screen on top is a `Screen`; false when no back button leads there.
    template <class Screen>
    bool backTo()
    {
        for (int step = 0; step < 8; ++step) {
            QWidget* top = window->navigator().top();
            if (qobject_cast<Screen*>(top) || (top && top->findChild<Screen*>()))
                return true;
            QAbstractButton* back = top ? top->findChild<QToolButton*>("formBack") : nullptr;
            if (!back || !back->isVisible())
                if (auto* bar = top ? top->findChild<AppBar*>() : nullptr; bar && bar->backVisible())
                    back = bar->backButton();
            if (!back)
                return false;
            QTest::mouseClick(back, Qt::LeftButton);
            settle();
        }
        return false;
    }
    // The Sessions page of the home page, reached back from the screen on top through the
    // dashboard's drawer; null when it did not open.
    ActiveSessionList* openSessionsPage()
    {
        if (!backTo<DefaultDashboardErp>())
            return nullptr;
        openDrawerEntry("Home Screen");
        clickButton("Sessions");
        return window->navigator().top()->findChild<ActiveSessionList*>();
    }
    // Logs the one session, of that instance, out on the Sessions page, then turns back to
    // the Login page.
    void logOutOnSessionsPage(const QString& instanceName)
    {
        auto* sessions = openSessionsPage();
        ASSERT_TRUE(sessions);
        ASSERT_EQ(sessions->rows().size(), 1);
        EXPECT_EQ(sessions->rows().front().first, instanceName);
        shot("7_sessions");
        QTest::mouseClick(sessions->findChild<QToolButton*>("removeSession"), Qt::LeftButton);
        settle();
        EXPECT_TRUE(sessions->rows().isEmpty());
        EXPECT_TRUE(test::session().logins().activeSessions().empty());
        shot("7_logged_out");
        clickButton("Login");
    }
    // Back from the search on top to the dashboard, the drawer of its menu button, and
    // there the company, as the search's message named it among the service's, typed into
    // the "D365bcCompanyName" field of the Settings screen and saved; then back to the
    // dashboard.
    void chooseCompany(const QString& company)
    {
        QTest::mouseClick(window->navigator().top()->findChild<AppBar*>()->backButton(), Qt::LeftButton);
        settle();
        ASSERT_TRUE(qobject_cast<DefaultDashboardErp*>(window->navigator().top()));
        openDrawerEntry("Settings");
        auto* settings = qobject_cast<AppConfigScreen*>(window->navigator().top());
        ASSERT_TRUE(settings);
        settle();
        typeInto(*settings, "D365bcCompanyName", company);
        settle();
        shot("3_company");
        QTest::mouseClick(settings->saveButton(), Qt::LeftButton);
        settle();
        QTest::mouseClick(settings->findChild<AppBar*>()->backButton(), Qt::LeftButton);
        settle();
    }
    // Makes the instance in the form that "Create New" of the drawer's "Application
    // Instance" opens, as the README's first steps tell: every field they name is there
    // to fill, the fixed values picked from their drop-downs, the others typed, and one
    // "Save" keeps every value.
    void createInstance(const std::vector<std::pair<const char*, QString>>& typed)
    {
        openDrawerEntry("Application Instance");
        shot("2_instances");
        auto* search = qobject_cast<EntitySearchScreen*>(window->navigator().top());
        ASSERT_TRUE(search);
        // A criterion typed and taken back again: the new instance starts empty.
        ASSERT_TRUE(search->field("instance_name"));
        QTest::keyClicks(search->field("instance_name"), "S/4");
        expectCriterionRecorded(*search, "instance_name");
        shot("2_instance_criterion");
        search->field("instance_name")->clear();
        chooseFromMenu(*search->menuButton(), "Create New");
        settle();
        shot("2_new_instance");
        auto* form = qobject_cast<EntityFormScreen*>(window->navigator().top());
        ASSERT_TRUE(form);
        for (const SingleRecordView* record : form->findChildren<SingleRecordView*>())
            EXPECT_FALSE(record->isVisible() && record->showsStepForm()) << "the form shows every field";
        for (const char* named : {"type", "instance_name", "instance_code", "rest_type_code", "sequence", "host_name",
                                  "base_api", "authorization_type", "user_name", "password", "login_url",
                                  "authorization_end_point", "token_end_point", "identifier", "secret", "auth_scopes",
                                  "desktop_redirect_url", "redirect_url", "application_code"})
            if (!scrollTo(*form, named))
                return;
        for (QScrollArea* area : form->findChildren<QScrollArea*>())
            area->verticalScrollBar()->setValue(0);
        settle();
        static const QStringList kPicked = {"type", "rest_type_code", "authorization_type", "application_code"};
        for (const auto& [name, text] : typed) {
            if (kPicked.contains(QString::fromLatin1(name)))
                pickIn(*form, name, text);
            else
                typeInto(*form, name, text);
        }
        for (const char* secret : {"password", "secret"}) {  // never shown in clear
            GenericFormField* field = scrollTo(*form, secret);
            ASSERT_TRUE(field && field->findChild<QLineEdit*>()) << secret;
            EXPECT_EQ(field->findChild<QLineEdit*>()->echoMode(), QLineEdit::Password) << secret;
            EXPECT_FALSE(field->findChild<QPlainTextEdit*>()) << secret;
        }
        shot("2_instance_typed");
        save(*form, "2_instance_saved");
        letSnackBarsExpire();
        const Json rows = *test::localData().runSQL("SELECT * FROM app_instance", {});
        ASSERT_EQ(rows.size(), 1u) << rows.dump();
        for (const auto& [name, text] : typed) {
            if (std::string_view(name) == "password" || std::string_view(name) == "secret")
                continue;  // kept in the secret store
            const Json& kept = rows[0][name];
            EXPECT_EQ(kept.is_string() ? kept.get<std::string>() : kept.dump(), text.toStdString()) << name;
        }
    }
    // What a few seconds do to the snack bars on screen; the road takes no real time.
    void letSnackBarsExpire()
    {
        for (SnackBar* bar : window->findChildren<SnackBar*>())
            bar->deleteLater();
        settle();
    }
    // The search screen of a menu path, reached as a user reaches it: on the dashboard
    // the tab of the module's group and the module's tile, then the path's entry in the
    // module's navigator. A window this wide opens the search in a dialog, where the road
    // runs it, opens a record of the results and closes it again; the rest of the road then
    // walks the search as a page, as a window up to 600 wide opens it, so that every later
    // screen is looked at on its own.
    EntitySearchScreen* openMenuPath(EntityType type, const QString& groupTab, const QString& module,
                                     const QString& pathLabel)
    {
        auto* dashboard = qobject_cast<DefaultDashboardErp*>(window->navigator().top());
        if (!dashboard || !dashboard->tabs())
            return nullptr;
        for (int index = 0; index < dashboard->tabs()->count(); ++index)
            if (dashboard->tabs()->tabText(index) == groupTab)
                dashboard->tabs()->setCurrentIndex(index);
        auto* modules = qobject_cast<DashboardNavigationList*>(dashboard->tabs()->currentWidget());
        if (!modules || dashboard->tabs()->tabText(dashboard->tabs()->currentIndex()) != groupTab)
            return nullptr;
        for (TileButton* tile : modules->moduleList()->buttons())
            if (tile->text() == module)
                QTest::mouseClick(tile, Qt::LeftButton);
        settle();
        auto* navigator = window->navigator().top()->findChild<ModuleNavigator*>();
        if (!navigator)
            return nullptr;
        // The bundled paths name no navigation group: they stand under "Unlabeled".
        for (QLabel* group : navigator->findChildren<QLabel*>("groupLabel"))
            if (group->text() == "Unlabeled")
                QTest::mouseClick(group, Qt::LeftButton);
        settle();
        shot("4_module");
        RoundedBox* entry = nullptr;
        for (RoundedBox* box : navigator->findChildren<RoundedBox*>())
            if (box->name() == pathLabel)
                entry = box;
        if (!entry)
            return nullptr;
        QString searchTitle;
        int rowsShown = -1;
        bool recordShown = false;
        dialog_test::whenDialogWithOpens<EntitySearchScreen>([&](QDialog& dialog, EntitySearchScreen& search) {
            settle();
            searchTitle = search.findChild<AppBar*>()->title();
            test::saveScreenshot(dialog, "road_" + road + "_4_search_dialog");
            // The results open over the search, not behind it on the window's screens.
            dialog_test::whenDialogWithOpens<SearchResultScreen>([&](QDialog& over, SearchResultScreen& results) {
                settle();
                rowsShown = results.list()->model()->rowCount();
                results.list()->setCurrentIndex(results.list()->model()->index(0, 0));
                QTest::keyClick(results.list(), Qt::Key_Return);
                settle();
                recordShown = results.rightPanel()->findChild<EntityFormScreen*>() != nullptr;
                test::saveScreenshot(over, "road_" + road + "_4_results_dialog");
                QTest::mouseClick(results.findChild<AppBar*>()->backButton(), Qt::LeftButton);
            });
            QTest::mouseClick(search.searchButton(), Qt::LeftButton);
            settle();
            QTest::mouseClick(search.findChild<AppBar*>()->backButton(), Qt::LeftButton);
        });
        QTest::mouseClick(entry, Qt::LeftButton);
        settle();
        EXPECT_EQ(searchTitle, pathLabel);
        EXPECT_GT(rowsShown, 0);
        EXPECT_TRUE(recordShown) << "a row opens its record beside the list";
        EXPECT_TRUE(qobject_cast<ModuleDashboard*>(window->navigator().top())) << "nothing was pushed behind";
        return openAsPage(type, pathLabel);
    }
    // The search screen of the application's menu path of that label, as its menu entry
    // opens it on a window up to 600 wide.
    EntitySearchScreen* openAsPage(EntityType type, const QString& pathLabel)
    {
        const auto paths = *test::localData().getRecordsAsObjectsFromSQLForMenu(
            "SELECT * FROM menu_path WHERE label = ? AND type = ?",
            {Json(pathLabel.toStdString()), Json(std::string(toValue(type)))});
        const auto instance = test::session().logins().getAppInstance(type);
        if (paths.size() != 1 || !instance)
            return nullptr;
        const auto path = std::make_shared<MenuPath>(paths.front());
        menuOnTapAction(
            screens.on(*worker),
            {.context = window->navigator().top(), .deviceWidth = 600, .isCloud = true, .appInstance = *instance},
            {.uriPath = path->pathUrl, .module = path->moduleName, .entityType = type, .menuPath = path});
        settle();
        return qobject_cast<EntitySearchScreen*>(window->navigator().top());
    }
    // Turns the results to the page whose one row shows `shown`.
    void turnPage(QToolButton& button, SearchResultScreen& results, const QString& shown, const QString& shotName)
    {
        QTest::mouseClick(&button, Qt::LeftButton);
        settle();
        ASSERT_EQ(results.list()->model()->rowCount(), 1);
        EXPECT_TRUE(results.list()->model()->index(0, 0).data().toString().contains(shown))
            << results.list()->model()->index(0, 0).data().toString().toStdString();
        shot(shotName);
    }
    // The page shown in the result screen's table view, then the card list again.
    void expectInTable(SearchResultScreen& results, const QString& orderNumber)
    {
        results.rebuildWithSearchResultDisplayType(SearchResultDisplayType::TABLE);
        settle();
        shot("4_results_table");
        ASSERT_TRUE(results.table() && results.table()->readOnlyTable());
        const QAbstractItemModel* model = results.table()->readOnlyTable()->dataView()->model();
        QStringList headers;
        for (int column = 0; column < model->columnCount(); ++column)
            headers << model->headerData(column, Qt::Horizontal).toString();
        const int orderColumn = int(headers.indexOf("Purchase Order"));
        ASSERT_GE(orderColumn, 0) << headers.join(",").toStdString();
        EXPECT_EQ(model->index(0, orderColumn).data().toString(), orderNumber);
        EXPECT_FALSE(headers.join(",").contains("Metadata")) << headers.join(",").toStdString();
        results.rebuildWithSearchResultDisplayType(SearchResultDisplayType::LIST);
        settle();
    }

    // The identity provider, at `tokenPath` of the fixture's server, hands out `token` for
    // the code the browser brings back; the browser the program launches is sent back to
    // the loopback port given, with that code.
    int signInServiceHandsOut(const std::string& token, const std::string& tokenPath)
    {
        server.setHandler([token, tokenPath](const test::RecordedRequest& request) {
            if (request.path != tokenPath || request.body.find("code=abc") == std::string::npos)
                return test::FakeReply{400, R"({"error":"invalid_grant"})"};
            return test::FakeReply{200, Json{{"access_token", token}, {"token_type", "Bearer"}}.dump()};
        });
        browser->port = test::freeLoopbackPort();
        browser->redirectQuery = "code=abc&state={state}";
        _launcher.emplace([browser = browser](CoreServices& core) { core.urlLauncher = browser; });
        return browser->port;
    }

    QString road;  // names the screenshots
    std::shared_ptr<test::BrowserDouble> browser = std::make_shared<test::BrowserDouble>();
    std::optional<test::ScopedServices> _launcher;  // the browser, once a road signs in through one
};

TEST_F(WholeRoad, SapFromAFreshInstallToSavedChangesAndASecondLogin)
{
    test::sap::SapService service;
    road = "sap";
    // 1. and 2.: the catalogue installs the application; the instance is made on screen,
    // its password kept in the secret store only.
    startAndInstall("SAP");
    createInstance({{"instance_name", "S/4HANA Cloud"}, {"type", "sapHanaCloud"}, {"rest_type_code", "sap"},
                    {"sequence", "1"}, {"host_name", QString::fromStdString(service.server.baseUrl())},
                    {"user_name", "CC_USER"}, {"password", QString::fromStdString(test::sap::kPassword)},
                    {"authorization_type", "basic"}, {"application_code", "SAP"}});
    const Json rows = (*test::localData().runSQL("SELECT * FROM app_instance", {}));
    ASSERT_EQ(rows.size(), 1u) << rows.dump();
    EXPECT_EQ(rows[0]["host_name"], service.server.baseUrl());
    EXPECT_TRUE(rows[0]["password"].is_null() || rows[0]["password"] == "") << rows[0]["password"];
    EXPECT_EQ(test::localData().secrets().get("S/4HANA_CLOUD", "password"), test::sap::kPassword);

    // 3. Back on the login page, which offers the instance; a login opens its dashboard.
    ASSERT_TRUE(backTo<LoginForm>());
    signIn("3_home_page");
    shot("4_dashboard");

    // 4. One of the application's menu paths.
    auto* orderSearch = openMenuPath(EntityType::sapHanaCloud, "SCM", "Purchasing", "Purchase Orders");
    ASSERT_TRUE(orderSearch);
    orderSearch->perPageField()->selectAll();
    QTest::keyClicks(orderSearch->perPageField(), "1");
    shot("4_search_form");
    QTest::mouseClick(orderSearch->searchButton(), Qt::LeftButton);
    settle();
    const std::string ordersPath = std::string(test::sap::kRoot) + "API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder";
    EXPECT_EQ(service.server.received().back(), "GET " + ordersPath + "?$top=1");
    auto* results = qobject_cast<SearchResultScreen*>(window->navigator().top());
    ASSERT_TRUE(results);
    ASSERT_EQ(results->list()->model()->rowCount(), 1);
    EXPECT_TRUE(results->list()->model()->index(0, 0).data().toString().contains("4500000001"));
    shot("4_results");
    turnPage(*results->nextButton(), *results, "4500000002", "4_results_next_page");
    EXPECT_EQ(service.server.received().back(), "GET " + ordersPath + "?$top=1&$skip=1");
    turnPage(*results->previousButton(), *results, "4500000001", "4_results_previous_page");
    EXPECT_FALSE(results->list()->model()->index(0, 0).data().toString().contains("__metadata"));
    expectInTable(*results, "4500000001");

    // 5. The record opened from its row, beside the list.
    results->list()->setFocus();
    results->list()->setCurrentIndex(results->list()->model()->index(0, 0));
    QTest::keyClick(results->list(), Qt::Key_Return);
    settle();
    shot("5_record");
    auto* record = results->rightPanel()->findChild<EntityFormScreen*>();
    ASSERT_TRUE(record);
    ASSERT_EQ(record->tabs()->tabText(1), "Purchase Order Item");

    // A supplier number longer than the service takes is refused: the message bar tells
    // the service's words first, on its one line, and keeps the whole message at hand.
    typeInto(*record, "Supplier", "ABCDEFGHIJKL");
    save(*record, "5_refused");
    const FormMessageBar* refusal = nullptr;
    for (const FormMessageBar* bar : record->findChildren<FormMessageBar*>())
        if (bar->isVisible())
            refusal = bar;
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->shownLine().startsWith("Value 'ABCDEFGHIJKL' is not a valid String(10) (Bad Request)"))
        << refusal->shownLine().toStdString();
    EXPECT_TRUE(refusal->message().endsWith("Error in completing the last action."))
        << refusal->message().toStdString();
    EXPECT_EQ(refusal->color().rgba(), kFailureDeepOrange);
    EXPECT_EQ(service.find("API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder", "('4500000001')")->data["Supplier"],
              "17300001");

    // A header field and one line's quantity changed, in the lines' table, and saved; the
    // order date, shown as a date, picked anew.
    typeInto(*record, "Supplier", "17300002");
    GenericFormField* orderDate = scrollTo(*record, "PurchaseOrderDate");
    auto* dateControl = orderDate ? qobject_cast<DateFormField*>(orderDate->fieldControl()) : nullptr;
    ASSERT_TRUE(dateControl);
    EXPECT_EQ(dateControl->lineEdit()->text(), "2024-05-01");
    dialog_test::whenDialogOpens([](QDialog& dialog) {
        dialog.findChild<QCalendarWidget*>()->setSelectedDate(QDate(2024, 5, 15));
        dialog.accept();
    });
    QTest::mouseClick(dateControl->dateButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(dateControl->lineEdit()->text(), "2024-05-15");
    shot("5_header_changed");
    record->tabs()->setCurrentIndex(1);
    settle();
    shot("5_lines");
    auto* lines = record->tabs()->currentWidget()->findChild<FormLinesView*>();
    ASSERT_TRUE(lines);
    typeIntoLineCell(*record, 1, "Quantity", "7");
    LineTableView* table = shownLines(*record)->tableView();
    for (int column = 0; column < table->model()->columnCount(); ++column)
        EXPECT_FALSE(table->model()->headerData(column, Qt::Horizontal).toString().contains("Metadata")) << column;
    shot("5_line_changed");
    const std::size_t before = service.server.requests().size();
    save(*record, "5_saved");
    // Each change: the token fetched with a read of the record, then the change with the
    // token, the session's cookies and the version it was read in.
    const std::string item = "API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrderItem";
    const std::pair<std::string, std::string> changes[] = {
        {ordersPath + "('4500000001')",
         R"({"Supplier":"17300002","PurchaseOrderDate":"/Date(1715731200000)/"})"},
        {std::string(test::sap::kRoot) + item + "(PurchaseOrder='4500000001',PurchaseOrderItem='20')",
         R"({"OrderQuantity":"7"})"}};
    // The record is then read again: its line changed.
    const auto sent = service.server.requests();
    ASSERT_GT(sent.size(), before + 4);
    EXPECT_EQ(sent[before + 4].method, "GET");
    for (std::size_t change = 0; change < 2; ++change) {
        const test::RecordedRequest& fetch = sent[before + 2 * change];
        const test::RecordedRequest& patch = sent[before + 2 * change + 1];
        EXPECT_EQ(fetch.method + " " + fetch.path, "GET " + changes[change].first);
        EXPECT_EQ(fetch.header("x-csrf-token"), "fetch");
        EXPECT_EQ(patch.method + " " + patch.path, "PATCH " + changes[change].first);
        EXPECT_EQ(patch.body, changes[change].second);
        EXPECT_EQ(patch.header("x-csrf-token"), test::sap::kToken);
        EXPECT_EQ(patch.header("cookie"), test::sap::kSessionCookie + "; " + test::sap::kClientCookie);
        EXPECT_EQ(patch.header("if-match"), "W/\"datetimeoffset'2024-05-01T10:00:00.1234567Z'\"");
    }
    const auto* savedOrder = service.find("API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder", "('4500000001')");
    EXPECT_EQ(savedOrder->data["Supplier"], "17300002");
    EXPECT_EQ(savedOrder->data["PurchaseOrderDate"], "/Date(1715731200000)/");
    EXPECT_EQ(service.find(item, "(PurchaseOrder='4500000001',PurchaseOrderItem='20')")->data["OrderQuantity"], "7");
    expectUpdateAnswered(*record, "Saved: Purchase Order 4500000001, 1 line changed");

    // 6. A new purchase order from the search screen's menu, saved with POST.
    auto* created = createNewFrom(*results, *orderSearch);
    ASSERT_TRUE(created);
    const std::pair<const char*, QString> order[] = {
        {"CompanyCode", "1710"}, {"PurchaseOrderType", "NB"}, {"Supplier", "17400001"}, {"DocumentCurrency", "EUR"}};
    for (const auto& [name, text] : order)
        typeInto(*created, name, text);
    shot("6_new_record");
    const std::size_t beforeCreate = service.server.requests().size();
    save(*created, "6_created");
    // The token fetched, the order posted, then read back as the service holds it, and its
    // items tab read from it.
    const auto creates = service.server.requests();
    ASSERT_EQ(creates.size(), beforeCreate + 4);
    EXPECT_EQ(creates[beforeCreate].header("x-csrf-token"), "fetch");
    const test::RecordedRequest& post = creates[beforeCreate + 1];
    const std::string madeNumber =
        service.set("API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder").rows.back().data.value("PurchaseOrder", "");
    const std::string madeOrder = ordersPath + "('" + madeNumber + "')";
    EXPECT_EQ(creates[beforeCreate + 2].method + " " + creates[beforeCreate + 2].path, "GET " + madeOrder);
    EXPECT_EQ(creates[beforeCreate + 3].path, madeOrder + "/to_PurchaseOrderItem");
    EXPECT_EQ(post.method + " " + post.path, "POST " + ordersPath);
    EXPECT_EQ(post.body, R"({"CompanyCode":"1710","PurchaseOrderType":"NB","Supplier":"17400001","DocumentCurrency":"EUR"})");
    EXPECT_EQ(post.header("x-csrf-token"), test::sap::kToken);
    EXPECT_EQ(service.set("API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder").rows.size(), 3u);
    const auto* createdAnswer = created->findChild<FormMessageBar*>();
    ASSERT_TRUE(createdAnswer);
    EXPECT_EQ(createdAnswer->message(), "Created: Purchase Order " + QString::fromStdString(madeNumber));

    // Found again by its supplier.
    QTest::mouseClick(created->findChild<QToolButton*>("formBack"), Qt::LeftButton);
    settle();
    ASSERT_EQ(window->navigator().top(), orderSearch);
    ASSERT_TRUE(orderSearch->field("Supplier"));
    QTest::keyClicks(orderSearch->field("Supplier"), "17400001");
    expectCriterionRecorded(*orderSearch, "Supplier");
    QTest::mouseClick(orderSearch->searchButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(queryParameters(service.server.lastRequest())["$filter"], "( Supplier eq  '17400001'  )");
    auto* found = qobject_cast<SearchResultScreen*>(window->navigator().top());
    ASSERT_TRUE(found);
    ASSERT_EQ(found->list()->model()->rowCount(), 1);
    const QString foundRow = found->list()->model()->index(0, 0).data().toString();
    EXPECT_FALSE(foundRow.contains("4500000001") || foundRow.contains("4500000002")) << foundRow.toStdString();
    shot("6_found");

    // This back-end deletes nothing: asked to, the screen says so and nothing is sent.
    const std::size_t beforeDelete = service.server.requests().size();
    dialog_test::whenDialogOpens(
        [](QDialog& dialog) { dialog_test::buttonLabelled(dialog, QStringLiteral("Yes"))->click(); });
    found->runRowAction(0, FormAction::delete_, "Delete");
    settle();
    shot("6_not_deleted");
    EXPECT_EQ(service.server.requests().size(), beforeDelete);
    EXPECT_EQ(service.set("API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder").rows.size(), 3u);
    QStringList told;
    for (MessageSheet* sheet : window->findChildren<MessageSheet*>())
        told << sheet->text();
    EXPECT_TRUE(told.join("|").contains("This back-end does not delete records")) << told.join("|").toStdString();
    closeMessage();

    // 7. Logged out on the sessions page of the home page, then logged in again.
    logOutOnSessionsPage("S/4HANA Cloud");
    signIn("7_login_again");
    EXPECT_EQ(test::session().logins().activeSessions().size(), 1u);
    EXPECT_EQ(test::session().logins().getAppInstance(EntityType::sapHanaCloud)->instanceName, "S/4HANA Cloud");
    shot("7_dashboard_again");
}

TEST_F(WholeRoad, BusinessCentralFromAFreshInstallToSavedChanges)
{
    namespace bc = test::business_central;
    bc::BusinessCentralService service;
    road = "bc";
    // The orders carry their dates, as the service's do.
    for (const bc::Row& order : service.records("purchaseOrders"))
        service.find(bc::kCompanyId, "purchaseOrders", order.data["id"])->data["orderDate"] = "2024-01-15";
    const int port = signInServiceHandsOut(bc::kToken, "/token");

    startAndInstall("D365BC");
    createInstance({{"instance_name", "Business Central"}, {"type", "msDynamicsBusiness"},
                    {"rest_type_code", "d365bc"}, {"sequence", "1"},
                    {"host_name", QString::fromStdString(service.server.baseUrl() + bc::kRoot)},
                    {"authorization_type", "OAuth2"}, {"authorization_end_point", "https://idp.test/authorize"},
                    {"token_end_point", QString::fromStdString(server.baseUrl() + "/token")},
                    {"identifier", "plexar-client"}, {"secret", "client-secret"},
                    {"auth_scopes", "https://api.businesscentral.dynamics.com/.default"},
                    {"desktop_redirect_url", QString("http://127.0.0.1:%1/auth").arg(port)},
                    {"application_code", "D365BC"}});
    const Json rows = (*test::localData().runSQL("SELECT * FROM app_instance", {}));
    ASSERT_EQ(rows.size(), 1u) << rows.dump();
    EXPECT_TRUE(rows[0]["secret"].is_null() || rows[0]["secret"] == "") << rows[0]["secret"];
    EXPECT_EQ(test::localData().secrets().get("BUSINESS_CENTRAL", "secret"), "client-secret");

    // 3. Back on the login page; the login goes through the browser, and the token comes
    // back to the program.
    ASSERT_TRUE(backTo<LoginForm>());
    signInThroughBrowser(bc::kToken, EntityType::msDynamicsBusiness, "3_home_page", "3_browser_login");
    EXPECT_EQ(test::queryValue(browser->launchedUrl, "scope"), "https://api.businesscentral.dynamics.com/.default");
    shot("4_dashboard");

    // The start value of the company is not the service's: a search says which setting to
    // choose and what the service has. The company is picked from the service's list on the
    // Settings screen.
    auto* firstSearch = openAsPage(EntityType::msDynamicsBusiness, "Purchase Orders");
    ASSERT_TRUE(firstSearch);
    const std::size_t beforeSearch = service.server.requests().size();
    QTest::mouseClick(firstSearch->searchButton(), Qt::LeftButton);
    settle();
    shot("3_no_company");
    const QString told = sheetTexts().join("|");
    EXPECT_TRUE(told.contains("The Business Central company D365bcCompanyName \"CRONUS UK Ltd.\" is not one of the "
                              "service's companies")) << told.toStdString();
    EXPECT_TRUE(told.contains("\"CRONUS USA, Inc.\", \"My Company\"")) << told.toStdString();
    const auto noCompany = service.server.requests();
    ASSERT_EQ(noCompany.size(), beforeSearch + 1);
    EXPECT_EQ(noCompany.back().path, bc::kRoot + "/companies") << "no purchase order is asked for";
    closeMessage();
    chooseCompany(QString::fromStdString(bc::kCompanyName));
    EXPECT_EQ(prefs.getString("D365bcCompanyName"), bc::kCompanyName);

    // 4. The purchase orders of the company, a page at a time.
    auto* orderSearch = openMenuPath(EntityType::msDynamicsBusiness, "SCM", "Purchasing", "Purchase Orders");
    ASSERT_TRUE(orderSearch);
    orderSearch->perPageField()->selectAll();
    QTest::keyClicks(orderSearch->perPageField(), "1");
    QTest::mouseClick(orderSearch->searchButton(), Qt::LeftButton);
    settle();
    const test::RecordedRequest read = service.server.lastRequest();
    EXPECT_EQ(read.path, bc::kRoot + "/purchaseOrders");
    EXPECT_EQ(queryParameters(read)["company"], "'" + bc::kCompanyName + "'");
    EXPECT_EQ(queryParameters(read)["$top"], "1");
    EXPECT_EQ(read.header("authorization"), "Bearer " + bc::kToken);
    auto* results = qobject_cast<SearchResultScreen*>(window->navigator().top());
    ASSERT_TRUE(results);
    ASSERT_EQ(results->list()->model()->rowCount(), 1);
    EXPECT_TRUE(results->list()->model()->index(0, 0).data().toString().contains("106001"));
    shot("4_results");
    turnPage(*results->nextButton(), *results, "106002", "4_results_next_page");
    const test::RecordedRequest nextPage = service.server.lastRequest();
    EXPECT_EQ(nextPage.path, bc::kRoot + "/purchaseOrders");
    EXPECT_EQ(queryParameters(nextPage)["$top"], "1");
    EXPECT_EQ(queryParameters(nextPage)["$skip"], "1");
    EXPECT_EQ(queryParameters(nextPage)["company"], "'" + bc::kCompanyName + "'");
    turnPage(*results->previousButton(), *results, "106001", "4_results_previous_page");

    // 5. The order opened from its row; a header field and one line changed, each saved in
    // the version it was read in.
    results->list()->setCurrentIndex(results->list()->model()->index(0, 0));
    QTest::keyClick(results->list(), Qt::Key_Return);
    settle();
    auto* record = results->rightPanel()->findChild<EntityFormScreen*>();
    ASSERT_TRUE(record);
    shot("5_record");
    // The order's lines, read under the order, on the tab its child menu path titles.
    ASSERT_EQ(record->tabs()->tabText(1), "Lines");
    record->tabs()->setCurrentIndex(1);
    settle();
    shot("5_lines");
    auto* lines = record->tabs()->currentWidget()->findChild<FormLinesView*>();
    ASSERT_TRUE(lines);
    const std::string order = service.server.lastRequest().path;
    ASSERT_EQ(order.substr(order.rfind('/')), "/purchaseOrderLines");
    const std::string orderId = order.substr(order.rfind('(') + 1, 36);
    const std::vector<bc::Row> orderLines = service.linesOf(bc::kCompanyId, orderId);
    ASSERT_EQ(orderLines.size(), 2u);
    // The second line's quantity changed in the lines' table, the vendor on the header.
    typeIntoLineCell(*record, 1, "Quantity", "7");
    shot("5_line_changed");
    record->tabs()->setCurrentIndex(0);
    settle();
    typeInto(*record, "vendorNumber", "30000");
    // The order date typed, as its text shows it.
    typeInto(*record, "orderDate", "2025-05-01");
    const std::size_t before = service.server.requests().size();
    save(*record, "5_saved");
    // Each change: in the version the record was opened in, read nothing before, with the
    // bearer token, at its address in the company.
    const std::string company = bc::kRoot + "/companies(" + bc::kCompanyId + ")";
    const std::string line = order + "(" + orderLines[1].data["id"].get<std::string>() + ")";
    const std::tuple<std::string, std::string, std::string> changes[] = {
        {company + "/purchaseOrders(" + orderId + ")", R"({"vendorNumber":"30000","orderDate":"2025-05-01"})",
         bc::etagOf({service.find(bc::kCompanyId, "purchaseOrders", orderId)->data, 1})},
        {line, R"({"quantity":7})", bc::etagOf(orderLines[1])}};
    // The record is then read again: its line changed.
    const auto sent = service.server.requests();
    ASSERT_GT(sent.size(), before + 2);
    EXPECT_EQ(sent[before + 2].method, "GET");
    for (std::size_t change = 0; change < 2; ++change) {
        const auto& [path, body, version] = changes[change];
        const test::RecordedRequest& patch = sent[before + change];
        EXPECT_EQ(patch.method + " " + patch.path, "PATCH " + path);
        EXPECT_EQ(patch.body, body);
        EXPECT_EQ(patch.header("authorization"), "Bearer " + bc::kToken);
        EXPECT_EQ(patch.header("if-match"), version);
    }
    EXPECT_EQ(service.find(bc::kCompanyId, "purchaseOrders", orderId)->data["vendorNumber"], "30000");
    EXPECT_EQ(service.find(bc::kCompanyId, "purchaseOrders", orderId)->data["orderDate"], "2025-05-01");
    EXPECT_EQ(service.linesOf(bc::kCompanyId, orderId)[1].data["quantity"], 7);
    expectUpdateAnswered(*record, "Saved: Number 106001, 1 line changed");

    // 6. A new order with one line: the header created first, with POST in the company;
    // its line, typed on the Lines tab afterwards, is added under the order.
    auto* created = createNewFrom(*results, *orderSearch);
    ASSERT_TRUE(created);
    typeInto(*created, "vendorNumber", "20000");
    shot("6_new_record");
    // The order has no line yet: the empty line of its tab is no line, nothing is asked
    // about it and it is not sent.
    const std::size_t beforeCreate = service.server.requests().size();
    save(*created, "6_created");
    EXPECT_FALSE(QApplication::activeModalWidget());
    const auto creates = service.server.requests();
    const auto posted = std::find_if(creates.begin() + long(beforeCreate), creates.end(),
                                     [](const test::RecordedRequest& sent) { return sent.method == "POST"; });
    ASSERT_NE(posted, creates.end());
    const test::RecordedRequest post = *posted;
    EXPECT_EQ(post.method + " " + post.path, "POST " + bc::kRoot + "/purchaseOrders");
    EXPECT_EQ(queryParameters(post)["company"], "'" + bc::kCompanyName + "'");
    EXPECT_EQ(Json::parse(post.body, nullptr, false).value("vendorNumber", ""), "20000") << post.body;
    EXPECT_EQ(post.body.find("LINES"), std::string::npos) << post.body;  // the untouched line is not sent
    ASSERT_EQ(service.count("purchaseOrders"), 3u);
    const std::string newOrderId = service.records("purchaseOrders").back().data["id"];

    created->tabs()->setCurrentIndex(1);
    settle();
    auto* newLines = created->tabs()->currentWidget()->findChild<FormLinesView*>();
    ASSERT_TRUE(newLines);
    typeIntoLineCell(*created, 0, "No.", "1896-S");
    typeIntoLineCell(*created, 0, "Quantity", "3");
    shot("6_line_typed");
    const std::size_t beforeLine = service.server.requests().size();
    save(*created, "6_line_created");
    const auto lineSaves = service.server.requests();
    const std::string newOrderLines = company + "/purchaseOrders(" + newOrderId + ")/purchaseOrderLines";
    const auto linePost = std::find_if(lineSaves.begin() + long(beforeLine), lineSaves.end(),
                                       [](const test::RecordedRequest& sent) { return sent.method == "POST"; });
    ASSERT_NE(linePost, lineSaves.end());
    EXPECT_EQ(linePost->path, newOrderLines);
    EXPECT_EQ(linePost->body, R"({"lineObjectNumber":"1896-S","quantity":3})");
    EXPECT_EQ(linePost->header("authorization"), "Bearer " + bc::kToken);
    ASSERT_EQ(service.linesOf(bc::kCompanyId, newOrderId).size(), 1u);
    EXPECT_EQ(service.linesOf(bc::kCompanyId, newOrderId)[0].data["quantity"], 3);
    EXPECT_TRUE(service.server.unserved().empty()) << service.server.unserved().front();
    // The order existed already: the save names it and tells the line it added.
    const std::string newNumber = service.records("purchaseOrders").back().data["number"];
    expectUpdateAnswered(*created, QString::fromStdString("Saved: Number " + newNumber + ", 1 line added"));

    // Found again by its number, which the service gave it.
    QTest::mouseClick(created->findChild<QToolButton*>("formBack"), Qt::LeftButton);
    settle();
    ASSERT_EQ(window->navigator().top(), orderSearch);
    ASSERT_TRUE(orderSearch->field("number"));
    QTest::keyClicks(orderSearch->field("number"), "106003");
    expectCriterionRecorded(*orderSearch, "number");
    QTest::mouseClick(orderSearch->searchButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(queryParameters(service.server.lastRequest())["$filter"], "( number eq  '106003'  )");
    auto* found = qobject_cast<SearchResultScreen*>(window->navigator().top());
    ASSERT_TRUE(found);
    ASSERT_EQ(found->list()->model()->rowCount(), 1);
    EXPECT_TRUE(found->list()->model()->index(0, 0).data().toString().contains("106003"));
    shot("6_found");

    // Deleted from its result row, in the version it was read in.
    const std::string newOrderVersion = bc::etagOf(service.records("purchaseOrders").back());
    dialog_test::whenDialogOpens(
        [](QDialog& dialog) { dialog_test::buttonLabelled(dialog, QStringLiteral("Yes"))->click(); });
    found->runRowAction(0, FormAction::delete_, "Delete");
    settle();
    const test::RecordedRequest removal = service.server.lastRequest();
    EXPECT_EQ(removal.method + " " + removal.path, "DELETE " + company + "/purchaseOrders(" + newOrderId + ")");
    EXPECT_EQ(removal.header("if-match"), newOrderVersion);
    EXPECT_EQ(service.count("purchaseOrders"), 2u);
    shot("6_deleted");
    closeMessage();

    // 7. Logged out on the sessions page, then logged in again through the browser.
    logOutOnSessionsPage("Business Central");
    const auto tokenRequests = [&] {
        const auto sent = server.requests();
        return std::ranges::count_if(sent, [](const test::RecordedRequest& r) { return r.path == "/token"; });
    };
    ASSERT_EQ(tokenRequests(), 1);
    signInThroughBrowser(bc::kToken, EntityType::msDynamicsBusiness, "7_login_again", "7_browser_login_again");
    EXPECT_EQ(tokenRequests(), 2);
    EXPECT_EQ(test::session().logins().activeSessions().size(), 1u);
    EXPECT_EQ(test::session().logins().getAppInstance(EntityType::msDynamicsBusiness)->instanceName,
              "Business Central");
    shot("7_dashboard_again");
}

// A second system signed in through the browser, from the README's first steps: every
// value of the instance picked or typed as they name it, the browser showing nothing so
// the address the login offers is opened by hand, the results opened by a double-click, a change saved with the token of the sign-in, and the session's row on
// the Sessions page leading back to its dashboard.
TEST_F(WholeRoad, ServiceNowThroughTheBrowserFromAFreshInstallToASavedChange)
{
    const std::string token = "sn-access-token";
    test::ServiceNowService service("integration.user", "not used");
    service.server.requireAuthorization("Bearer " + token);
    const Json abel = service.reference("sys_user", service.add("sys_user", {{"name", "Abel Tuter"}}));
    const std::string email = service.add("incident", {{"short_description", "Unable to connect to email"},
                                                      {"caller_id", abel}, {"priority", "1"}, {"state", "1"}});
    service.add("incident", {{"short_description", "Printer jams on floor 3"}, {"caller_id", abel},
                             {"priority", "3"}, {"state", "2"}});
    road = "sn";
    const int port = signInServiceHandsOut(token, "/oauth_token.do");

    startAndInstall("SERVICENOW");
    auto* login = window->navigator().top()->findChild<LoginForm*>();
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->noInstanceHint()->isVisible()) << "the login page says where an instance is made";
    createInstance({{"instance_name", "Service Desk"}, {"type", "serviceNow"}, {"rest_type_code", "servicenow"},
                    {"sequence", "1"}, {"host_name", QString::fromStdString(service.server.baseUrl())},
                    {"authorization_type", "OAuth2"},
                    {"authorization_end_point", "https://desk.service-now.example/oauth_auth.do"},
                    {"token_end_point", QString::fromStdString(server.baseUrl() + "/oauth_token.do")},
                    {"identifier", "plexar-client"}, {"secret", "client-secret"},
                    {"desktop_redirect_url", QString("http://127.0.0.1:%1/auth").arg(port)},
                    {"application_code", "SERVICENOW"}});
    const Json rows = *test::localData().runSQL("SELECT type, rest_type_code, authorization_type, application_code "
                                                "FROM app_instance", {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (Json{{"type", "serviceNow"}, {"rest_type_code", "servicenow"},
                             {"authorization_type", "OAuth2"}, {"application_code", "SERVICENOW"}}));

    ASSERT_TRUE(backTo<LoginForm>());
    signInOpeningTheAddressByHand(token, EntityType::serviceNow);
    EXPECT_EQ(test::queryValue("&" + browser->launchedUrl.substr(browser->launchedUrl.find('?') + 1), "client_id"),
              "plexar-client");
    shot("4_dashboard");

    auto* incidents = openMenuPath(EntityType::serviceNow, "SER", "Service Desk", "Incidents");
    ASSERT_TRUE(incidents);
    QTest::mouseClick(incidents->searchButton(), Qt::LeftButton);
    settle();
    auto* results = qobject_cast<SearchResultScreen*>(window->navigator().top());
    ASSERT_TRUE(results);
    ASSERT_EQ(results->list()->model()->rowCount(), 2);
    shot("4_results");
    // A result opens on a double-click.
    const QRect first = results->list()->visualRect(results->list()->model()->index(0, 0));
    test::doubleClickInto(*results->list()->viewport(), first.center());
    settle();
    auto* record = results->rightPanel()->findChild<EntityFormScreen*>();
    shot("5_record");
    ASSERT_TRUE(record);
    typeInto(*record, "short_description", "Unable to connect to email on the laptop");
    save(*record, "5_saved");
    const test::RecordedRequest patch = service.server.lastRequest();
    EXPECT_EQ(patch.method + " " + patch.path, "PATCH /api/now/table/incident/" + email);
    EXPECT_EQ(patch.body, R"({"short_description":"Unable to connect to email on the laptop"})");
    EXPECT_EQ(patch.header("Authorization"), "Bearer " + token);
    EXPECT_EQ(service.records("incident").front()["short_description"], "Unable to connect to email on the laptop");
    expectUpdateAnswered(*record, "Saved: Number INC0010002");

    // Back to work from the Sessions page: the session's row opens its dashboard.
    auto* sessions = openSessionsPage();
    ASSERT_TRUE(sessions);
    ASSERT_EQ(sessions->rowWidgets().size(), 1);
    shot("7_sessions");
    QTest::mouseClick(sessions->rowWidgets().front(), Qt::LeftButton);
    settle();
    auto* again = qobject_cast<DefaultDashboardErp*>(window->navigator().top());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->route().instance.instanceName, "Service Desk");
    shot("7_dashboard_again");
}

}  // namespace
}  // namespace plexar
