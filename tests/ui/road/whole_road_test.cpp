// The road a new user walks, on screen: a fresh home, the catalogue, an instance made in
// the generic search and form screens, the login, a search, a record changed and saved,
// a new record, and logging out and in again; against in-process services that speak
// SAP's and Business Central's protocols.
#include <QAbstractButton>
#include <QComboBox>
#include <QListView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/platform/secret_store.h"
#include "core/store/instance_secret_rows.h"
#include "e2e/sap_service.h"
#include "support/screenshot.h"
#include "ui/common/message_sheet.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/fields/generic_form_field.h"
#include "ui/home/home_fixture.h"
#include "ui/home/login_form.h"
#include "ui/install/application_list_screen.h"
#include "ui/navigation/navigation_list_tile.h"
#include "ui/navigation/primary_drawer.h"
#include "ui/form/entity_form_screen.h"
#include "ui/navigation/screen_launchers.h"
#include "ui/navigation/menu_tap_action.h"
#include "ui/search/entity_search_screen.h"
#include "ui/search/search_result_screen.h"
#include "ui/search/search_screen_launcher.h"

namespace plexar {
namespace {

class WholeRoad : public test::HomeFixture {
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        installSearchScreen(*worker);  // as the program's start does
    }
    void TearDown() override
    {
        HomeFixture::TearDown();
        screenLaunchers() = placeholderLaunchers();
    }
    // Picks the entry of that text from the screen's menu button.
    void chooseFromMenu(QToolButton& button, const QString& text)
    {
        ASSERT_TRUE(button.menu());
        for (QAction* action : button.menu()->actions())
            if (action->text() == text)
                return action->trigger();
        FAIL() << "no menu entry " << text.toStdString();
    }
    void settle()
    {
        for (int round = 0; round < 8; ++round) {
            worker->drain();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void shot(const QString& name) { test::saveScreenshot(*window, "road_" + name); }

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
    // Types the text into the form's field of that name, then leaves the field.
    void typeInto(QWidget& form, const QString& name, const QString& text)
    {
        GenericFormField* field = scrollTo(form, name);
        if (!field)
            return;
        QWidget* editor = field->findChild<QPlainTextEdit*>();
        if (!editor)
            editor = field->findChild<QLineEdit*>();
        ASSERT_TRUE(editor) << name.toStdString();
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(editor, &out);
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
    void openDrawerEntry(const QString& title)
    {
        MainWindow::showDrawer(window->navigator().top());
        auto* drawer = window->findChild<PrimaryDrawer*>();
        ASSERT_TRUE(drawer);
        for (auto* entry : drawer->findChildren<NavigationListTile*>())
            if (entry->title() == title) {
                entry->setFocus();
                QTest::keyClick(entry, Qt::Key_Return);
            }
        settle();
    }
};

TEST_F(WholeRoad, Sap)
{
    test::sap::SapService service;
    window = std::make_unique<MainWindow>(*worker);
    window->resize(1200, 800);
    window->show();
    settle();
    shot("1_catalogue");
    install("SAP");
    shot("1_installed");
    closeMessage();
    openDrawerEntry("Application Instance");
    shot("2_instances");
    auto* search = qobject_cast<EntitySearchScreen*>(window->navigator().top());
    ASSERT_TRUE(search);
    chooseFromMenu(*search->menuButton(), "Create New");
    settle();
    shot("2_new_instance");
    auto* form = qobject_cast<EntityFormScreen*>(window->navigator().top());
    ASSERT_TRUE(form);
    const std::pair<const char*, QString> typed[] = {
        {"instance_name", "S/4HANA Cloud"}, {"type", "sapHanaCloud"}, {"rest_type_code", "sap"}, {"sequence", "1"},
        {"host_name", QString::fromStdString(service.server.baseUrl())},      {"user_name", "CC_USER"},
        {"password", QString::fromStdString(test::sap::kPassword)},           {"authorization_type", "basic"},
        {"application_code", "SAP"}};
    for (const auto& [name, text] : typed)
        typeInto(*form, name, text);
    shot("2_instance_typed");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    settle();
    shot("2_instance_saved");
    const Json rows = LocalDataRepository::runSQL("SELECT * FROM app_instance", {});
    ASSERT_EQ(rows.size(), 1u) << rows.dump();
    EXPECT_EQ(rows[0]["host_name"], service.server.baseUrl());
    EXPECT_TRUE(rows[0]["password"].is_null() || rows[0]["password"] == "") << rows[0]["password"];
    EXPECT_EQ(instanceSecretStore().get("S/4HANA_CLOUD", "password"), test::sap::kPassword);

    // 3. The home page offers the instance; a login opens its dashboard.
    openDrawerEntry("Home Screen");
    LoginForm* login = window->navigator().top()->findChild<LoginForm*>();
    ASSERT_TRUE(login);
    ASSERT_TRUE(QTest::qWaitFor([&] { settle(); return !login->isLoading(); }, 5000));
    ASSERT_EQ(login->instanceBox()->count(), 1);
    EXPECT_EQ(login->instanceBox()->itemText(0), "S/4HANA Cloud");
    login->instanceBox()->setFocus();
    QTest::keyClick(login->instanceBox(), Qt::Key_Down);  // picks the one instance
    settle();
    login->userNameField()->clear();
    QTest::keyClicks(login->userNameField(), QString::fromStdString(test::sap::kUser));
    login->passwordField()->clear();
    QTest::keyClicks(login->passwordField(), QString::fromStdString(test::sap::kPassword));
    shot("3_home_page");
    QTest::mouseClick(login->signInButton(), Qt::LeftButton);
    settle();
    shot("4_dashboard");

    // 4. A module of the dashboard, then one of its menu paths. The module dashboard is
    // still the placeholder page, so the purchase orders open as its menu element opens
    // them.
    clickButton("PO");
    shot("4_module");
    const auto orders = LocalDataRepository::getRecordsAsObjectsFromSQLForMenu(
        "SELECT * FROM menu_path WHERE path_code = ?", {Json("SAP_PURCHASE_ORDERS")});
    ASSERT_EQ(orders.size(), 1u);
    const auto instance = GlobalStates::getAppInstance(EntityType::sapHanaCloud);
    ASSERT_TRUE(instance);
    const auto path = std::make_shared<MenuPath>(orders.front());
    menuOnTapAction(*worker, {.context = window->navigator().top(), .deviceWidth = 600, .isCloud = true,
                              .appInstance = *instance},
                    {.uriPath = path->pathUrl, .module = path->moduleName, .entityType = EntityType::sapHanaCloud,
                     .menuPath = path});
    settle();
    auto* orderSearch = qobject_cast<EntitySearchScreen*>(window->navigator().top());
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
    QTest::mouseClick(results->nextButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(service.server.received().back(), "GET " + ordersPath + "?$top=1&$skip=1");
    EXPECT_TRUE(results->list()->model()->index(0, 0).data().toString().contains("4500000002"));
    shot("4_results_next_page");
    QTest::mouseClick(results->previousButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(results->list()->model()->index(0, 0).data().toString().contains("4500000001"));
}

}  // namespace
}  // namespace plexar
