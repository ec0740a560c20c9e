// The README's road walked by keyboard alone, from the login page to saved changes: the
// instance picked and signed in to, the module's tile on the dashboard, the navigator's
// group and its menu path, the search in its dialog, a result opened beside the list, a
// line added in the record's lines table and saved with the Save button that Tab reaches
// from inside the table, then a line changed on a folded card and saved. No mouse event
// is sent. On each screen, Tab and Shift+Tab go round the same stops in reverse and every
// stop shows the focus; one road runs in the light scheme, the other in the dark one.
// One OData system (SAP) and one REST system (Oracle Cloud), against the in-process
// services of the end-to-end tests, each save checked on the service.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/session/session.h"
#include "e2e/bundled_application.h"
#include "e2e/oracle_cloud_service.h"
#include "e2e/sap_service.h"
#include "support/focus_walk.h"
#include "support/screenshot.h"
#include "support/settings_setup.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/screen_settings.h"
#include "ui/common/widgets/qor_expansion_tile.h"
#include "ui/dashboard_screens/default_dashboard_erp.h"
#include "ui/dashboard_screens/module_navigator.h"
#include "ui/dashboard_screens/tile_button.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/form_lines/form_lines_view.h"
#include "ui/form_lines/line_row_list.h"
#include "ui/form_lines/line_table_view.h"
#include "ui/form_screen/entity_form_screen.h"
#include "ui/form_screen/form_message_bar.h"
#include "ui/home/login_form.h"
#include "ui/home/main_window.h"
#include "ui/screen_navigation/rounded_box.h"
#include "ui/search_screen/entity_search_screen.h"
#include "ui/search_screen/search_result_screen.h"
#include "util/argb.h"
#include "util/value_text.h"

namespace plexar {
namespace {

using TypedCells = std::vector<std::pair<QString, QString>>;  // column header, text

// One system's road: where it is signed in to and what it finds, the tab of the record's
// lines, the line added in the table, and the line changed on its card.
struct KeyboardRoadCase {
    std::string name;
    std::string scheme;  // the colour scheme the road runs in
    QString module;      // the module's tile on the dashboard
    QString criterion;   // the search criterion typed, and its text
    QString criterionText;
    QString linesTab;
    TypedCells added;       // typed into the new row of the table
    int changedRow;         // the line changed on its card, folded once the added line is saved
    QString changedField;   // its field, and the text typed into it
    QString changedText;
};

void PrintTo(const KeyboardRoadCase& road, std::ostream* out)
{
    *out << road.name;
}

// Counts the mouse buttons pressed anywhere: the road sends none.
class MouseButtonCount final : public QObject {
public:
    MouseButtonCount() { qApp->installEventFilter(this); }
    ~MouseButtonCount() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick)
            ++count;
        return false;
    }
};

class KeyboardRoad : public ::testing::TestWithParam<KeyboardRoadCase> {
protected:
    void SetUp() override
    {
        const KeyboardRoadCase& road = GetParam();
        _application = std::make_unique<test::BundledApplication>(road.name == "Sap" ? "SAP" : "ORACLE");
        if (road.name == "Sap") {
            _sap = std::make_unique<test::sap::SapService>();
            _application->store({.name = "S/4HANA Cloud", .code = "S4", .type = "sapHanaCloud",
                                 .authorizationType = "basic", .hostName = _sap->server.baseUrl()});
        } else {
            _oracle = std::make_unique<test::OracleCloudService>();
            _application->store({.name = "Fusion Test", .code = "FUSION", .type = "oracleCloud",
                                 .authorizationType = "basic", .hostName = _oracle->server.baseUrl(),
                                 .baseApi = "11.13.18.05"});
        }
        test::session().prefs().setString("SelectedColorSchemeName", road.scheme);
        window = std::make_unique<MainWindow>(screens.on(worker));
        window->resize(1200, 800);
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        worker.drain();
        test::session().prefs().remove("SelectedColorSchemeName");
        screens.parts.settings().update(test::settingsWith({{"SelectedColorSchemeName", std::string(kDefaultColorSchemeName)}}));
    }

    void settle()
    {
        for (int round = 0; round < 8; ++round) {
            worker.drainServingScreen();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // The window made the active one, as the desktop makes the window shown or clicked;
    // the offscreen platform hands the activation to no window once a menu closes.
    static void activate(QWidget& shown)
    {
        if (shown.isActiveWindow())
            return;
        shown.activateWindow();
        if (!QTest::qWaitForWindowActive(&shown))
            ADD_FAILURE() << shown.metaObject()->className() << " did not become active";
    }
    // A key pressed and let go on the control with the focus, as the keyboard sends it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) {
            ADD_FAILURE() << "no control has the focus for the key " << key;
            return;
        }
        QTest::keyClick(focused, key, modifiers);
        settle();
    }
    void typeKeys(const QString& text)
    {
        for (const QChar character : text) {
            if (QWidget* focused = QApplication::focusWidget())
                QTest::keyClicks(focused, QString(character));
        }
        settle();
    }
    // Tab (with `backwards`, Shift+Tab) until a control `wanted` takes has the focus.
    QWidget* tabTo(const std::function<bool(QWidget&)>& wanted, bool backwards = false)
    {
        return test::tabUntil(wanted, [this] { settle(); }, backwards);
    }
    template <class Control>
    Control* tabToA(const std::function<bool(Control&)>& wanted = {})
    {
        return qobject_cast<Control*>(tabTo([&wanted](QWidget& stop) {
            auto* control = qobject_cast<Control*>(&stop);
            return control && (!wanted || wanted(*control));
        }));
    }
    // Tab to the input of the field of that name, in `within`.
    QWidget* tabToField(const QWidget& within, const QString& name)
    {
        return tabTo([&](QWidget& stop) {
            for (const QWidget* up = &stop; up && up != &within; up = up->parentWidget())
                if (qobject_cast<const GenericFormField*>(up))
                    return up->objectName() == name && within.isAncestorOf(&stop);
            return false;
        });
    }
    // The focused menu button pressed with Space, and its entry of that text chosen with
    // the arrow keys and Return.
    void chooseByKeys(const QString& entry)
    {
        bool chosen = false;
        QWidget* window = QApplication::focusWidget()->window();
        QTimer::singleShot(0, [this, entry, &chosen] { pickInPopup(entry, 100, chosen); });
        press(Qt::Key_Space);
        EXPECT_TRUE(chosen) << "no menu entry " << entry.toStdString();
        activate(*window);
        settle();
    }
    void pickInPopup(const QString& entry, int tries, bool& chosen)
    {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup) {
            if (tries > 0)
                QTimer::singleShot(10, [this, entry, tries, &chosen] { pickInPopup(entry, tries - 1, chosen); });
            return;
        }
        for (int step = 0; step < popup->actions().size(); ++step) {
            QTest::keyClick(popup, Qt::Key_Down);
            if (popup->activeAction() && popup->activeAction()->text() == entry) {
                chosen = true;
                QTest::keyClick(popup, Qt::Key_Return);
                return;
            }
        }
        QTest::keyClick(popup, Qt::Key_Escape);
    }
    // Shift+Tab visits what Tab visits, in reverse, on the screen with the focus, and every
    // stop there shows the focus.
    void expectWalkedBothWays(const std::string& screen)
    {
        test::expectFocusWalkMirroredAndShown([this] { settle(); }, GetParam().name + " " + screen);
    }
    void shot(QWidget& shown, const QString& step)
    {
        test::saveScreenshot(shown, QStringLiteral("keyboard_road_%1_%2").arg(QString::fromStdString(GetParam().name), step));
    }

    // The instance picked on the login page, its user and password typed and "Sign in"
    // pressed, each reached by Tab.
    void signIn(const QString& user, const QString& password)
    {
        LoginForm* login = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            settle();
            login = window->findChild<LoginForm*>();
            return login && !login->isLoading() && login->instanceBox()->count() == 1;
        }, 10000)) << "the login page did not offer the instance";
        activate(*window);
        if (!QApplication::focusWidget())
            QTest::keyClick(window.get(), Qt::Key_Tab);  // the first key of a window without focus
        settle();
        expectWalkedBothWays("login");
        ASSERT_TRUE(tabTo([&](QWidget& stop) { return &stop == login->instanceBox(); }));
        press(Qt::Key_Down);
        ASSERT_EQ(login->instanceBox()->currentIndex(), 0);
        ASSERT_TRUE(tabTo([&](QWidget& stop) { return &stop == login->userNameField(); }));
        press(Qt::Key_A, Qt::ControlModifier);
        typeKeys(user);
        ASSERT_TRUE(tabTo([&](QWidget& stop) { return &stop == login->passwordField(); }));
        typeKeys(password);
        ASSERT_TRUE(tabTo([&](QWidget& stop) { return &stop == login->signInButton(); }));
        shot(*window, "1_login");
        press(Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            settle();
            return qobject_cast<DefaultDashboardErp*>(window->navigator().top()) != nullptr;
        }, 10000)) << "the dashboard did not open";
    }

    // On the dashboard, the tab of the module's group chosen with the arrow keys and the
    // module's tile pressed with Return; in its navigator, the group "Unlabeled" opened
    // with Return and the menu path's entry pressed with Return.
    void openPurchaseOrders()
    {
        auto* dashboard = qobject_cast<DefaultDashboardErp*>(window->navigator().top());
        ASSERT_TRUE(dashboard && dashboard->tabs());
        settle();
        auto* tabBar = qobject_cast<QTabBar*>(tabTo([](QWidget& stop) { return qobject_cast<QTabBar*>(&stop); }));
        ASSERT_TRUE(tabBar);
        const auto hasModule = [&] {
            for (const TileButton* tile : dashboard->tabs()->currentWidget()->findChildren<TileButton*>())
                if (tile->text() == GetParam().module)
                    return true;
            return false;
        };
        for (int step = 0; step < tabBar->count() && !hasModule(); ++step)
            press(Qt::Key_Right);
        ASSERT_TRUE(hasModule()) << "no tab of the dashboard holds the module";
        shot(*window, "2_dashboard");
        expectWalkedBothWays("dashboard");
        ASSERT_TRUE(tabToA<TileButton>([](TileButton& tile) { return tile.text() == GetParam().module; }));
        press(Qt::Key_Return);
        ModuleNavigator* navigator = window->navigator().top()->findChild<ModuleNavigator*>();
        ASSERT_TRUE(navigator) << "the module's navigator did not open";
        ASSERT_TRUE(tabToA<QLabel>([](QLabel& group) { return group.text() == "Unlabeled"; }));
        press(Qt::Key_Return);
        ASSERT_TRUE(tabToA<RoundedBox>([](RoundedBox& entry) { return entry.name() == "Purchase Orders"; }));
        shot(*window, "3_navigator");
        expectWalkedBothWays("navigator");
    }

    // In the search dialog, the criterion typed and "Search" pressed with Space; in the
    // results dialog, the first result opened with Return and `record` run on its form;
    // each dialog closed with Escape again.
    void searchAndOpen(const std::function<void(SearchResultScreen&, EntityFormScreen&)>& record)
    {
        bool searched = false;
        bool opened = false;
        dialog_test::whenDialogWithOpens<EntitySearchScreen>([&](QDialog& dialog, EntitySearchScreen& search) {
            activate(dialog);
            ASSERT_TRUE(QTest::qWaitFor([&] {
                settle();
                return search.criteriaForm() != nullptr;
            }, 10000));
            if (!QApplication::focusWidget() || !dialog.isAncestorOf(QApplication::focusWidget()))
                QTest::keyClick(&dialog, Qt::Key_Tab);
            settle();
            shot(dialog, "4_search");
            expectWalkedBothWays("search");
            ASSERT_TRUE(tabToField(search, GetParam().criterion));
            typeKeys(GetParam().criterionText);
            dialog_test::whenDialogWithOpens<SearchResultScreen>([&](QDialog& over, SearchResultScreen& results) {
                searched = true;
                activate(over);
                settle();
                if (!QApplication::focusWidget() || !over.isAncestorOf(QApplication::focusWidget()))
                    QTest::keyClick(&over, Qt::Key_Tab);
                settle();
                expectWalkedBothWays("results");
                ASSERT_TRUE(tabTo([&](QWidget& stop) { return &stop == results.list(); }));
                if (!results.list()->currentIndex().isValid())
                    press(Qt::Key_Home);
                press(Qt::Key_Return);
                auto* form = results.rightPanel()->findChild<EntityFormScreen*>();
                opened = form != nullptr;
                if (form) {
                    ASSERT_TRUE(QTest::qWaitFor([&] {
                        settle();
                        return form->tabs() != nullptr;
                    }, 10000));
                    record(results, *form);
                }
                if (QApplication::activeModalWidget() == &over) {
                    press(Qt::Key_Escape);
                    EXPECT_FALSE(over.isVisible()) << "Escape did not close the results";
                }
            });
            ASSERT_TRUE(tabTo([&](QWidget& stop) { return &stop == search.searchButton(); }));
            press(Qt::Key_Space);
            if (QApplication::activeModalWidget() == &dialog) {
                activate(dialog);
                press(Qt::Key_Escape);
            }
        });
        press(Qt::Key_Return);
        EXPECT_TRUE(searched) << "the search did not show its results";
        EXPECT_TRUE(opened) << "the result did not open beside the list";
    }

    // The record's tab of lines chosen on its tab bar with the arrow keys.
    FormLinesView* toLinesTab(EntityFormScreen& form)
    {
        QTabBar* bar = form.tabs()->tabBar();
        if (!tabTo([bar](QWidget& stop) { return &stop == bar; }))
            return nullptr;
        const auto onLines = [bar] {
            return bar->tabText(bar->currentIndex()).compare(GetParam().linesTab, Qt::CaseInsensitive) == 0;
        };
        for (int step = 0; step < bar->count() && !onLines(); ++step)
            press(Qt::Key_Right);
        EXPECT_TRUE(onLines()) << bar->tabText(bar->currentIndex()).toStdString();
        return form.tabs()->currentWidget()->findChild<FormLinesView*>();
    }
    // The view switch of that name reached by Tab and pressed with Space.
    FormLinesView* switchLinesTo(EntityFormScreen& form, const QString& name)
    {
        if (!tabToA<QToolButton>([&name](QToolButton& button) { return button.objectName() == name; }))
            return nullptr;
        press(Qt::Key_Space);
        return form.tabs()->currentWidget()->findChild<FormLinesView*>();
    }
    // The Save button reached by Tab and pressed with Space; the form says it saved.
    void saveByKeys(EntityFormScreen& form)
    {
        ASSERT_TRUE(tabTo([&form](QWidget& stop) { return &stop == form.saveButton(); }));
        press(Qt::Key_Space);
        const auto* bar = form.findChild<FormMessageBar*>();
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->color(), QColor::fromRgba(kSuccessGreen)) << bar->message().toStdString();
    }

    // In the lines table: the first row's menu button reached by Tab, "Add New Entity"
    // chosen from its menu, the cells of the new row typed into, Tab from cell to cell and
    // out of the table past its last cell, on to Save.
    void addLineInTheTable(QDialog& results, EntityFormScreen& form)
    {
        FormLinesView* lines = switchLinesTo(form, QStringLiteral("viewDataInTabularFormat"));
        ASSERT_TRUE(lines && lines->tableView()->isVisible());
        LineTableView* table = lines->tableView();
        const int rows = table->model()->rowCount();
        ASSERT_TRUE(tabTo([table](QWidget& stop) { return &stop == table->menuButton(0); }));
        expectWalkedBothWays("record with its lines table");
        chooseByKeys(QStringLiteral("Add New Entity"));
        table = form.tabs()->currentWidget()->findChild<FormLinesView*>()->tableView();
        ASSERT_EQ(table->model()->rowCount(), rows + 1);
        const QAbstractItemModel* model = table->model();
        for (int step = 0; step < model->columnCount(); ++step) {
            QWidget* focused = QApplication::focusWidget();
            if (!focused || !table->isAncestorOf(focused))
                break;
            ASSERT_EQ(table->currentIndex().row(), rows) << "Tab left the new row before the table";
            const QString header = model->headerData(table->currentIndex().column(), Qt::Horizontal).toString();
            for (const auto& [column, text] : GetParam().added)
                if (column == header) {
                    press(Qt::Key_A, Qt::ControlModifier);
                    typeKeys(text);
                }
            if (step == 0)
                shot(results, "6_row_added");
            press(Qt::Key_Tab);
        }
        EXPECT_FALSE(table->isAncestorOf(QApplication::focusWidget())) << "Tab past the last cell stays in the table";
        for (const auto& [column, text] : GetParam().added) {
            int at = 0;
            while (at < model->columnCount() && model->headerData(at, Qt::Horizontal).toString() != column)
                ++at;
            EXPECT_EQ(model->index(rows, at).data().toString(), text) << column.toStdString();
        }
        shot(results, "7_line_typed");
        saveByKeys(form);
        shot(results, "8_line_saved");
    }

    // In the list of the lines: the folded card of the changed line opened with Return on
    // its header, its field typed into, and Save reached by Tab.
    void changeLineOnItsCard(QDialog& results, EntityFormScreen& form)
    {
        FormLinesView* lines = toLinesTab(form);
        ASSERT_TRUE(lines);
        if (!lines->listView()->isVisible())
            lines = switchLinesTo(form, QStringLiteral("viewDataInListFormat"));
        ASSERT_TRUE(lines && lines->listView()->isVisible());
        QorExpansionTile* card = lines->listView()->panels().value(GetParam().changedRow);
        ASSERT_TRUE(card);
        ASSERT_FALSE(card->isOpen()) << "the line's card starts folded";
        ASSERT_TRUE(tabTo([card](QWidget& stop) { return &stop == card->header(); }));
        shot(results, "9_card_focused");
        press(Qt::Key_Return);
        ASSERT_TRUE(card->isOpen());
        QWidget* input = tabToField(*card, GetParam().changedField);
        ASSERT_TRUE(input);
        press(Qt::Key_A, Qt::ControlModifier);
        typeKeys(GetParam().changedText);
        shot(results, "10_card_changed");
        saveByKeys(form);
        shot(results, "11_card_saved");
    }

    CoreWorker worker{test::session()};
    test::TestScreens screens;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<test::BundledApplication> _application;
    std::unique_ptr<test::sap::SapService> _sap;
    std::unique_ptr<test::OracleCloudService> _oracle;
};

TEST_P(KeyboardRoad, FromTheLoginPageToSavedLinesByKeyboardAlone)
{
    MouseButtonCount mouse;
    if (_sap)
        signIn(QString::fromStdString(test::sap::kUser), QString::fromStdString(test::sap::kPassword));
    else
        signIn(QStringLiteral("casey.brown"), QStringLiteral("Welcome1"));
    ASSERT_FALSE(HasFatalFailure());
    openPurchaseOrders();
    ASSERT_FALSE(HasFatalFailure());

    const std::string sapItems = "API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrderItem";
    const std::size_t sapItemsBefore = _sap ? _sap->set(sapItems).rows.size() : 0;
    searchAndOpen([&](SearchResultScreen& results, EntityFormScreen& form) {
        auto* dialog = qobject_cast<QDialog*>(results.window());
        ASSERT_TRUE(dialog);
        shot(*dialog, "5_record");
        ASSERT_TRUE(toLinesTab(form));
        addLineInTheTable(*dialog, form);
        ASSERT_FALSE(HasFatalFailure());
        changeLineOnItsCard(*dialog, form);
    });

    if (_sap) {
        const auto& items = _sap->set(sapItems).rows;
        ASSERT_EQ(items.size(), sapItemsBefore + 1);
        EXPECT_EQ(items.back().data, (Json{{"Material", "TG12"}, {"OrderQuantity", "4"}, {"Plant", "1710"},
                                           {"PurchaseOrder", "4500000001"}, {"PurchaseOrderItem", "30"}}));
        const auto* changed = _sap->find(sapItems, "(PurchaseOrder='4500000001',PurchaseOrderItem='20')");
        ASSERT_TRUE(changed);
        EXPECT_EQ(changed->data["OrderQuantity"], "7");
        EXPECT_EQ(_sap->server.unserved(), std::vector<std::string>{});
    } else {
        const Json lines = _oracle->children("purchaseOrders", "300100", "lines");
        ASSERT_EQ(lines.size(), 2u) << lines.dump();
        EXPECT_EQ(lines[1], (Json{{"LineNumber", 2}, {"Description", "Desk lamp"}, {"Quantity", 6}, {"POLineId", 3}}));
        EXPECT_EQ(lines[0].value("Description", ""), "Ergonomic desktop");
        EXPECT_EQ(_oracle->server.unserved(), std::vector<std::string>{});
    }
    EXPECT_EQ(mouse.count, 0) << "the road pressed a mouse button";
}

INSTANTIATE_TEST_SUITE_P(
    Systems, KeyboardRoad,
    ::testing::Values(
        KeyboardRoadCase{"Sap", "DarkBlue", "Purchasing", "Supplier", "17300001", "Purchase Order Item",
                         {{"Material", "TG12"}, {"Quantity", "4"}, {"Plant", "1710"}}, 1, "OrderQuantity", "7"},
        KeyboardRoadCase{"Oracle", "Black", "Procurement", "OrderNumber", "US164", "LINES",
                         {{"Line", "2"}, {"Description", "Desk lamp"}, {"Quantity", "6"}}, 0, "Description",
                         "Ergonomic desktop"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace plexar
