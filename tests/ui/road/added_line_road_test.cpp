// A line added to an opened record on screen, as a user does it: the record opened from a
// search row, its lines tab clicked, "Add New Entity" chosen in a line's row menu, the new
// row typed into in the lines' table, the Save button clicked. The line is created once,
// under the record, with what was typed, and the form says it was saved. One OData system
// (SAP) and one REST system (Oracle Cloud), against the in-process services of the
// end-to-end tests. An order saved without lines offers "Add New Entity" on its empty lines
// tab, by mouse and by keyboard. The lines of a new order show the company typed into the
// order.
#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/form_model/form_navigator.h"
#include "e2e/finance_operations_service.h"
#include "e2e/oracle_cloud_service.h"
#include "e2e/sap_service.h"
#include "support/focus_walk.h"
#include "support/screenshot.h"
#include "support/user_input.h"
#include "ui/common/widgets/qor_expansion_tile.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/form_lines/form_lines_view.h"
#include "ui/form_lines/line_row_list.h"
#include "ui/form_lines/line_table_view.h"
#include "ui/road/record_form_road.h"
#include "util/value_text.h"

namespace plexar {
namespace {

using TypedCells = std::vector<std::pair<QString, QString>>;  // column header, text

class AddedLineRoad : public test::RecordFormRoad {
protected:
    static QStringList rowTitles(FormLinesView& lines)
    {
        QStringList titles;
        for (QorExpansionTile* panel : lines.listView()->panels())
            if (const auto* title = panel->header()->findChild<QLabel*>())
                titles << title->text();
        return titles;
    }

    // The lines shown as a table; each text typed into the cell of the row under its header,
    // the cell opened with a double click.
    void typeIntoRow(EntityFormScreen& screen, int row, const TypedCells& typed)
    {
        FormLinesView* lines = switchView(screen, QStringLiteral("viewDataInTabularFormat"));
        ASSERT_TRUE(lines);
        LineTableView* table = lines->tableView();
        ASSERT_TRUE(table && table->isVisible());
        const QAbstractItemModel* model = table->model();
        ASSERT_LT(row, model->rowCount());
        for (const auto& [header, text] : typed) {
            int column = 0;
            while (column < model->columnCount() && model->headerData(column, Qt::Horizontal).toString() != header)
                ++column;
            ASSERT_LT(column, model->columnCount()) << header.toStdString();
            const QModelIndex cell = model->index(row, column);
            table->scrollTo(cell);
            test::doubleClickInto(*table->viewport(), table->visualRect(cell).center());
            QPlainTextEdit* editor = nullptr;
            for (QPlainTextEdit* open : table->viewport()->findChildren<QPlainTextEdit*>())
                if (open->isVisible())
                    editor = open;
            ASSERT_TRUE(editor) << header.toStdString();
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, text);
            QFocusEvent leaving(QEvent::FocusOut);  // the offscreen window moves no focus itself
            QApplication::sendEvent(editor, &leaving);
            settle();
        }
    }

    // The text the field of that name shows in the list's panel of the line at `row`, the
    // panel opened with a click on its header where it is closed.
    QString panelText(FormLinesView& lines, int row, const QString& field)
    {
        QorExpansionTile* panel = lines.listView()->panels().value(row);
        if (!panel) {
            ADD_FAILURE() << "no line " << row;
            return {};
        }
        if (!panel->isOpen()) {
            test::clickInto(*panel->header());
            QTest::qWait(QorExpansionTile::kAnimationMs + 50);
            settle();
        }
        for (GenericFormField* shown : panel->findChildren<GenericFormField*>(field))
            if (const auto* text = shown->findChild<QPlainTextEdit*>())
                return text->toPlainText();
        ADD_FAILURE() << "no field " << field.toStdString() << " in line " << row;
        return {};
    }

    // An order made without lines through "Create New" of the menu path's search, its
    // fields typed and saved, then found by `key` and opened on screen with its lines tab
    // clicked; none when it was not made.
    std::unique_ptr<EntityFormScreen> savedWithoutLines(test::BundledApplication& application,
                                                        const AppInstance& instance, const std::string& pathCode,
                                                        const std::map<std::string, std::string>& order,
                                                        const std::string& key, const QString& linesTab)
    {
        const MenuPath path = application.menuPath(pathCode);
        test::SearchRoad road(instance, path, test::BundledApplication::openMenuPath(path));
        const std::shared_ptr<FormHeaderBloc> form = road.createNew();
        if (!form)
            return nullptr;
        test::drawForm(*form);
        for (const auto& [field, text] : order)
            test::typeInto(form->formHeaderService().formHeader, field, text);
        const FormHeaderPtr saved = test::pressSave(*form);
        const Json made = saved->formData ? saved->formData->value(key, Json()) : Json();
        if (made.is_null()) {
            ADD_FAILURE() << "the order was not made: " << saved->statusMessage.value_or("");
            return nullptr;
        }
        auto screen = openFound(application, instance, pathCode, {{key, textForm(made)}});
        if (!screen)
            return nullptr;
        QTabBar* bar = screen->tabs()->tabBar();
        for (int index = 0; index < bar->count(); ++index)
            if (bar->tabText(index).compare(linesTab, Qt::CaseInsensitive) == 0)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        settle();
        return screen;
    }

    // The "Add New Entity" of the shown tab, below its words that it has no lines.
    static QPushButton* firstLineButton(EntityFormScreen& screen)
    {
        auto* button = screen.tabs()->currentWidget()->findChild<QPushButton*>("addFirstLine");
        if (!button) {
            ADD_FAILURE() << "the tab offers no first line";
            return nullptr;
        }
        for (const QLabel* words : screen.tabs()->currentWidget()->findChildren<QLabel*>())
            if (words->text().startsWith("No elements defined for "))
                return button;
        ADD_FAILURE() << "the tab does not say that it has no lines";
        return button;
    }

    static constexpr const char* kFinanceToken = "fo-access-token";

    // The form Create New of the Finance and Operations orders' search opens, shown at
    // 1200 x 800 on the service signed in with kFinanceToken; none when it does not open.
    std::unique_ptr<EntityFormScreen> newFinanceOrder(test::BundledApplication& application,
                                                      test::FinanceOperationsService& service)
    {
        const AppInstance instance = application.logInWithToken(
            {.name = "Contoso FO", .code = "FO", .type = "msDynamics", .authorizationType = "OAuth2",
             .hostName = service.server.baseUrl()},
            kFinanceToken);
        const MenuPath path = application.menuPath("D365_PURCHASE_ORDERS");
        test::SearchRoad road(instance, path, test::BundledApplication::openMenuPath(path));
        const auto request = road.session.newRecord(test::session(), {});
        if (!request) {
            ADD_FAILURE() << request.error();
            return nullptr;
        }
        auto screen = std::make_unique<EntityFormScreen>(
            screens.on(worker), *request, EntityFormScreen::Options{.isCloud = true, .deviceWidth = 1200});
        screen->resize(1200, 800);
        screen->show();
        return screen;
    }

    // The record's lines tab clicked, a line added by the first row's menu and typed into,
    // the Save button clicked; the road's pictures saved as `road` 1 (added) and 2 (saved).
    void addLineAndSave(EntityFormScreen& screen, const QString& tab, const TypedCells& typed, const QString& road)
    {
        FormLinesView* lines = clickTab(screen, tab);
        ASSERT_TRUE(lines);
        const int before = static_cast<int>(lines->listView()->panels().size());
        chooseFromRowMenu(*lines, 0, "Add New Entity");
        lines = shownLines(screen);
        ASSERT_TRUE(lines);
        const QStringList titles = rowTitles(*lines);
        ASSERT_EQ(titles.size(), before + 1) << titles.join(" / ").toStdString();
        EXPECT_FALSE(titles.join(" / ").contains("NewElement")) << titles.join(" / ").toStdString();
        typeIntoRow(screen, before, typed);
        test::saveScreenshot(screen, "line_added_" + road + "_1_added");
        QTest::mouseClick(screen.saveButton(), Qt::LeftButton);
        settle();
        if (clickTab(screen, tab))
            typeIntoRow(screen, 0, {});
        test::saveScreenshot(screen, "line_added_" + road + "_2_saved");
    }
};

TEST_F(AddedLineRoad, AnItemAddedToAnOpenSapPurchaseOrderIsCreatedUnderIt)
{
    test::sap::SapService service;
    test::BundledApplication application("SAP");
    const AppInstance instance = logInToSap(application, service.server.baseUrl());
    auto screen = openFound(application, instance, "SAP_PURCHASE_ORDERS", {{"Supplier", "17300001"}});
    ASSERT_TRUE(screen);
    const std::string items = "API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrderItem";
    const std::size_t before = service.set(items).rows.size();

    addLineAndSave(*screen, "Purchase Order Item", {{"Material", "TG12"}, {"Quantity", "4"}, {"Plant", "1710"}},
                   "sap");

    expectSaidSaved(*screen);
    ASSERT_EQ(service.set(items).rows.size(), before + 1);
    const Json made = service.set(items).rows.back().data;
    EXPECT_EQ(made, (Json{{"Material", "TG12"}, {"OrderQuantity", "4"}, {"Plant", "1710"},
                          {"PurchaseOrder", "4500000001"}, {"PurchaseOrderItem", "30"}}));
    EXPECT_EQ(service.server.unserved(), std::vector<std::string>{});
}

TEST_F(AddedLineRoad, ALineAddedToAnOpenOraclePurchaseOrderIsCreatedUnderIt)
{
    test::OracleCloudService service;
    test::BundledApplication application("ORACLE");
    const AppInstance instance = logInToOracle(application, service.server.baseUrl());
    auto screen = openFound(application, instance, "ORA_PURCHASE_ORDERS", {{"OrderNumber", "US164"}});
    ASSERT_TRUE(screen);

    addLineAndSave(*screen, "LINES", {{"Line", "2"}, {"Description", "Desk lamp"}, {"Quantity", "6"}}, "oracle");

    expectSaidSaved(*screen);
    const Json lines = service.children("purchaseOrders", "300100", "lines");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], (Json{{"LineNumber", 2}, {"Description", "Desk lamp"}, {"Quantity", 6}, {"POLineId", 3}}));
    EXPECT_EQ(service.server.unserved(), std::vector<std::string>{});
}

// A new SAP order saved without items, opened: its items tab says it has none and offers
// "Add New Entity"; clicked, it shows the first item, which is typed into and created
// once, under the order, by the next Save.
TEST_F(AddedLineRoad, AFirstItemIsAddedByMouseToASapOrderSavedWithoutItems)
{
    test::sap::SapService service;
    test::BundledApplication application("SAP");
    const AppInstance instance = logInToSap(application, service.server.baseUrl());
    const std::string items = "API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrderItem";
    const std::size_t before = service.set(items).rows.size();
    auto screen = savedWithoutLines(application, instance, "SAP_PURCHASE_ORDERS",
                                    {{"CompanyCode", "1710"}, {"PurchaseOrderType", "NB"}, {"Supplier", "17300002"}},
                                    "PurchaseOrder", "Purchase Order Item");
    ASSERT_TRUE(screen);
    QPushButton* add = firstLineButton(*screen);
    ASSERT_TRUE(add);
    test::saveScreenshot(*screen, "first_line_sap_1_none");

    test::clickInto(*add);
    settle();
    FormLinesView* lines = shownLines(*screen);
    ASSERT_TRUE(lines);
    EXPECT_EQ(rowTitles(*lines), QStringList{"LineSeq 1 - New line"});
    test::saveScreenshot(*screen, "first_line_sap_2_added");
    typeIntoRow(*screen, 0, {{"Material", "TG12"}, {"Quantity", "4"}, {"Plant", "1710"}});
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    settle();

    expectSaidSaved(*screen);
    ASSERT_EQ(service.set(items).rows.size(), before + 1);
    const Json made = service.set(items).rows.back().data;
    EXPECT_EQ(made.value("Material", Json()), "TG12") << made.dump();
    EXPECT_EQ(made.value("PurchaseOrderItem", Json()), "10") << made.dump();
    EXPECT_EQ(service.server.unserved(), std::vector<std::string>{});
}

// The same on an Oracle Cloud order, by keyboard: Tab from the tab bar reaches "Add New
// Entity" and Space presses it; the keyboard goes on in the line it added.
TEST_F(AddedLineRoad, AFirstLineIsAddedByKeyboardToAnOracleOrderSavedWithoutLines)
{
    test::OracleCloudService service;
    test::BundledApplication application("ORACLE");
    const AppInstance instance = logInToOracle(application, service.server.baseUrl());
    auto screen = savedWithoutLines(application, instance, "ORA_PURCHASE_ORDERS",
                                    {{"ProcurementBU", "Vision Operations"}, {"Supplier", "Lee Supplies"}},
                                    "OrderNumber", "LINES");
    ASSERT_TRUE(screen);
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    screen->tabs()->tabBar()->setFocus(Qt::TabFocusReason);
    settle();
    QWidget* add = test::tabUntil([](QWidget& stop) { return stop.objectName() == "addFirstLine"; }, [this] { settle(); });
    ASSERT_TRUE(add);
    test::saveScreenshot(*screen, "first_line_oracle_1_none");

    QTest::keyClick(add, Qt::Key_Space);
    settle();
    FormLinesView* lines = shownLines(*screen);
    ASSERT_TRUE(lines);
    EXPECT_EQ(rowTitles(*lines), QStringList{"LineSeq 1 - New line"});
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused && lines->isAncestorOf(focused))
        << "the keyboard is on " << test::focusStopName(focused).toStdString();
    test::saveScreenshot(*screen, "first_line_oracle_2_added");
}

// A new Finance and Operations order: the company typed into the order, then its lines tab
// clicked. The line the tab starts with shows that company, as does a line added after it,
// which is titled as a new line.
TEST_F(AddedLineRoad, EveryLineOfANewFinanceOrderShowsTheCompanyTypedIntoIt)
{
    test::FinanceOperationsService service(kFinanceToken);
    test::BundledApplication application("D365");
    const std::unique_ptr<EntityFormScreen> made = newFinanceOrder(application, service);
    ASSERT_TRUE(made);
    EntityFormScreen& screen = *made;
    settle();

    QPlainTextEdit* input = nullptr;  // the company's, on the step of "Basics" shown
    for (GenericFormField* company : screen.findChildren<GenericFormField*>("dataAreaId"))
        if (company->isVisible())
            input = company->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(input);
    test::clickInto(*input);
    test::typeIntoFocus(QStringLiteral("usmf"));
    settle();

    FormLinesView* lines = clickTab(screen, "LINES");
    ASSERT_TRUE(lines);
    EXPECT_EQ(panelText(*lines, 0, "dataAreaId"), "usmf");
    test::saveScreenshot(screen, "new_order_lines_1_company");

    chooseFromRowMenu(*lines, 0, "Add New Entity");
    lines = shownLines(screen);
    ASSERT_TRUE(lines);
    EXPECT_EQ(rowTitles(*lines).value(1), "LineSeq 2 - New line") << rowTitles(*lines).join(" / ").toStdString();
    EXPECT_EQ(panelText(*lines, 0, "dataAreaId"), "usmf");
    EXPECT_EQ(panelText(*lines, 1, "dataAreaId"), "usmf");
    test::saveScreenshot(screen, "new_order_lines_2_added");
    EXPECT_EQ(service.server.unserved(), std::vector<std::string>{});
}

// A new Finance and Operations order, its tabs chosen by keys on the tab bar: the arrow
// keys and Ctrl+Tab choose the lines tab, which is drawn anew, and the keyboard stays on
// the tab bar, from which the next arrow key goes on.
TEST_F(AddedLineRoad, ANewOrdersLinesTabChosenByKeysKeepsTheKeyboardOnTheTabBar)
{
    test::FinanceOperationsService service(kFinanceToken);
    test::BundledApplication application("D365");
    const std::unique_ptr<EntityFormScreen> made = newFinanceOrder(application, service);
    ASSERT_TRUE(made);
    EntityFormScreen& screen = *made;
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    settle();
    int linesTab = -1;
    for (int index = 0; index < screen.tabs()->count(); ++index)
        if (screen.tabs()->tabText(index).compare("LINES", Qt::CaseInsensitive) == 0)
            linesTab = index;
    ASSERT_GT(linesTab, 0);

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Step step : {Step{Qt::Key_Right, Qt::NoModifier}, Step{Qt::Key_Tab, Qt::ControlModifier}}) {
        screen.tabs()->setCurrentIndex(linesTab - 1);
        settle();
        screen.tabs()->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(screen.tabs()->tabBar(), step.key, step.modifiers);
        settle();
        EXPECT_EQ(screen.tabs()->currentIndex(), linesTab) << step.key;
        EXPECT_TRUE(screen.tabs()->currentWidget()->findChild<FormLinesView*>()) << step.key;
        EXPECT_EQ(QApplication::focusWidget(), screen.tabs()->tabBar())
            << step.key << ": the focus is on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    }
    QTest::keyClick(screen.tabs()->tabBar(), Qt::Key_Left);
    settle();
    EXPECT_EQ(screen.tabs()->currentIndex(), linesTab - 1);
}

}  // namespace
}  // namespace plexar
