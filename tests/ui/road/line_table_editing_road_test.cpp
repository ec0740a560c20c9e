// The lines of an opened record edited in their table as a user edits a spreadsheet, by
// mouse and keyboard: a click chooses a cell and typing replaces its text, Tab goes on to
// the next cell open for typing, Escape gives the edit up, the row menu is offered by a
// button before each row and as its context menu, a row added opens for typing, and the
// list and the table show the same lines. One OData system (SAP) and one REST system
// (Oracle Cloud), against the in-process services of the end-to-end tests, each save
// checked on the service.
#include <QAbstractItemModel>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "e2e/oracle_cloud_service.h"
#include "e2e/sap_service.h"
#include "support/screenshot.h"
#include "ui/common/widgets/qor_expansion_tile.h"
#include "ui/field_widgets/text_field_with_scanner.h"
#include "ui/form_lines/line_table_view.h"
#include "ui/road/record_form_road.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// One system's record with lines: the tab of its lines, the headers of a text and of a
// number column next to each other, a configured-hidden column, and the column of an item
// (typed where the form offers no organisation to choose, it is kept as typed).
struct LinesRoad {
    std::string name;
    QString tab;
    QString textColumn;
    QString numberColumn;  // the column after `textColumn` that takes typing
    QString hiddenColumn;  // none: nothing is hidden
    QString numberHeld;    // the number of the first line before it is typed into
    QString itemColumn;    // the item's column (none: the lines have none)
};

class LineTableRoad : public test::RecordFormRoad, public ::testing::WithParamInterface<LinesRoad> {
protected:
    // The record of the road opened on screen, its lines tab clicked.
    void open()
    {
        const LinesRoad& road = GetParam();
        if (road.name == "Sap") {
            _sap = std::make_unique<test::sap::SapService>();
            _application = std::make_unique<test::BundledApplication>("SAP");
            const AppInstance instance = logInToSap(*_application, _sap->server.baseUrl());
            screen = openFound(*_application, instance, "SAP_PURCHASE_ORDERS", {{"Supplier", "17300001"}});
        } else {
            _oracle = std::make_unique<test::OracleCloudService>();
            _application = std::make_unique<test::BundledApplication>("ORACLE");
            const AppInstance instance = logInToOracle(*_application, _oracle->server.baseUrl());
            screen = openFound(*_application, instance, "ORA_PURCHASE_ORDERS", {{"OrderNumber", "US164"}});
        }
        ASSERT_TRUE(screen);
        ASSERT_TRUE(clickTab(*screen, road.tab));
    }

    // The first line as the service holds it, each value as text.
    Json firstLineHeld() const
    {
        if (_sap)
            for (const test::sap::Row& item : _sap->set("API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrderItem").rows)
                if (item.data.value("PurchaseOrder", "") == "4500000001")
                    return item.data;
        return _oracle ? _oracle->children("purchaseOrders", "300100", "lines").at(0) : Json();
    }
    const test::ServiceServer& server() const { return _sap ? _sap->server : _oracle->server; }

    LineTableView* table()
    {
        FormLinesView* lines = shownLines(*screen);
        return lines ? lines->tableView() : nullptr;
    }
    int column(const QString& header)
    {
        const QAbstractItemModel* model = table()->model();
        for (int at = 0; at < model->columnCount(); ++at)
            if (model->headerData(at, Qt::Horizontal).toString() == header)
                return at;
        ADD_FAILURE() << "no column " << header.toStdString();
        return -1;
    }
    QString cellText(int row, const QString& header)
    {
        return table()->model()->index(row, column(header)).data().toString();
    }
    // A click on the cell, as a user chooses it.
    void clickCell(int row, const QString& header)
    {
        LineTableView* shown = table();
        const QModelIndex cell = shown->model()->index(row, column(header));
        shown->scrollTo(cell);
        QApplication::setActiveWindow(shown->window());
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, shown->visualRect(cell).center());
        settle();
    }
    // Keys as a user types them: each to the widget that has the focus then.
    void typeKeys(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(character));
        settle();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        settle();
    }
    // The open cell editor's text; a test failure without one.
    QString editedText()
    {
        auto* input = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
        if (!input || !table()->viewport()->isAncestorOf(input)) {
            ADD_FAILURE() << "no cell of the table is being typed into";
            return {};
        }
        return input->toPlainText();
    }
    QModelIndex editedCell() { return table()->currentIndex(); }
    // The texts of the text fields of the list's panel at `row`.
    QStringList panelTexts(int row)
    {
        QStringList texts;
        FormLinesView* lines = shownLines(*screen);
        QorExpansionTile* panel = lines->listView()->panels().at(row);
        for (const TextFieldWithScanner* field : panel->findChildren<TextFieldWithScanner*>())
            texts << field->text();
        return texts;
    }
    void shot(const QString& step)
    {
        test::saveScreenshot(*screen,
                             QStringLiteral("line_table_%1_%2").arg(QString::fromStdString(GetParam().name), step));
    }

    std::unique_ptr<EntityFormScreen> screen;

private:
    std::unique_ptr<test::sap::SapService> _sap;
    std::unique_ptr<test::OracleCloudService> _oracle;
    std::unique_ptr<test::BundledApplication> _application;
};

void PrintTo(const LinesRoad& road, std::ostream* out)
{
    *out << road.name;
}

// Typing into a chosen cell replaces its text, Tab goes on typing in the next cell, Enter
// ends the edit, Escape gives one up; the list then shows what the table shows, and the
// save sends it, and nothing given up.
TEST_P(LineTableRoad, CellsAreTypedIntoAsInASpreadsheetAndTheListAndTheSaveAgree)
{
    const LinesRoad& road = GetParam();
    open();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(switchView(*screen, QStringLiteral("viewDataInTabularFormat")));
    if (!road.hiddenColumn.isEmpty()) {
        // Its header is the column's only trace: it is not shown.
        const QAbstractItemModel* model = table()->model();
        for (int at = 0; at < model->columnCount(); ++at) {
            if (model->headerData(at, Qt::Horizontal).toString() == road.hiddenColumn) {
                EXPECT_TRUE(table()->isColumnHidden(at)) << road.hiddenColumn.toStdString();
            }
        }
    }
    ASSERT_EQ(cellText(0, road.numberColumn), road.numberHeld);

    clickCell(0, road.textColumn);
    typeKeys(QStringLiteral("Ergonomic"));
    EXPECT_EQ(editedText(), "Ergonomic") << "the first key opened the cell and replaced its text";
    press(Qt::Key_Tab);
    EXPECT_EQ(editedCell().column(), column(road.numberColumn)) << "Tab went on to the next cell";
    typeKeys(QStringLiteral("14"));
    EXPECT_EQ(editedText(), "14") << "the keys after Tab are typed into the next cell";
    shot("1_typed");
    press(Qt::Key_Return);
    EXPECT_EQ(cellText(0, road.textColumn), "Ergonomic");
    EXPECT_EQ(cellText(0, road.numberColumn), "14");

    // Typed again and given up: the cell and its line keep what they held.
    clickCell(0, road.numberColumn);
    typeKeys(QStringLiteral("99"));
    EXPECT_EQ(editedText(), "99");
    press(Qt::Key_Escape);
    EXPECT_EQ(cellText(0, road.numberColumn), "14");
    shot("2_given_up");
    if (!road.itemColumn.isEmpty()) {
        // The form offers no organisation to choose: the item typed is kept, and sent.
        clickCell(0, road.itemColumn);
        typeKeys(QStringLiteral("CM-1001"));
        press(Qt::Key_Return);
        EXPECT_EQ(cellText(0, road.itemColumn), "CM-1001");
    }

    // The list shows the lines as the table left them.
    ASSERT_TRUE(switchView(*screen, QStringLiteral("viewDataInListFormat")));
    const QStringList listed = panelTexts(0);
    EXPECT_TRUE(listed.contains("14")) << listed.join(" | ").toStdString();
    EXPECT_TRUE(listed.contains("Ergonomic")) << listed.join(" | ").toStdString();
    EXPECT_FALSE(listed.contains("99")) << listed.join(" | ").toStdString();
    shot("3_list");

    const std::size_t before = server().requests().size();
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    settle();
    expectSaidSaved(*screen);
    const Json held = firstLineHeld();
    EXPECT_EQ(textForm(held.value(road.name == "Sap" ? "OrderQuantity" : "Quantity", Json())), "14") << held.dump();
    EXPECT_EQ(held.dump().find("Ergonomic") != std::string::npos, true) << held.dump();
    if (!road.itemColumn.isEmpty()) {
        EXPECT_EQ(textForm(held.value(road.itemColumn.toStdString(), Json())), "CM-1001") << held.dump();
    }
    const auto sent = server().requests();
    for (std::size_t at = before; at < sent.size(); ++at)
        EXPECT_EQ(sent[at].body.find("99"), std::string::npos) << sent[at].body;
    shot("4_saved");
}

// The row menu is there in the table, behind the button before the row and as the row's
// context menu, with the entries of the list's; a row it adds opens for typing, and so
// does a card the list adds.
TEST_P(LineTableRoad, TheTableOffersTheRowMenuAndARowAddedOpensForTyping)
{
    const LinesRoad& road = GetParam();
    open();
    ASSERT_FALSE(HasFatalFailure());
    FormLinesView* lines = shownLines(*screen);
    ASSERT_TRUE(lines);
    QToolButton* listButton = lines->listView()->menuButton(0);
    ASSERT_TRUE(listButton);
    EXPECT_FALSE(listButton->icon().isNull()) << "the button shows its icon, not only the style's arrow";
    QStringList listEntries;
    for (QAction* entry : listButton->menu()->actions())
        listEntries << entry->text();

    // The list adds a card: it opens, the focus in it.
    const int rows = static_cast<int>(lines->listView()->panels().size());
    chooseFromRowMenu(*lines, 0, QStringLiteral("Add New Entity"));
    lines = shownLines(*screen);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->listView()->panels().size(), rows + 1);
    QorExpansionTile* added = lines->listView()->panels().back();
    EXPECT_TRUE(added->isOpen());
    EXPECT_TRUE(QApplication::focusWidget() && added->isAncestorOf(QApplication::focusWidget()))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "no focus");
    shot("5_card_added");

    ASSERT_TRUE(switchView(*screen, QStringLiteral("viewDataInTabularFormat")));
    QToolButton* tableButton = table()->menuButton(0);
    ASSERT_TRUE(tableButton);
    QStringList tableEntries;
    for (QAction* entry : tableButton->menu()->actions())
        tableEntries << entry->text();
    EXPECT_EQ(tableEntries, listEntries);

    // The context menu of a row offers the same entries.
    const QRect rowCell = table()->visualRect(table()->model()->index(0, column(road.textColumn)));
    QContextMenuEvent asked(QContextMenuEvent::Mouse, rowCell.center(),
                            table()->viewport()->mapToGlobal(rowCell.center()));
    QApplication::sendEvent(table()->viewport(), &asked);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(popup);
    QStringList contextEntries;
    for (QAction* entry : popup->actions())
        contextEntries << entry->text();
    popup->close();
    settle();
    EXPECT_EQ(contextEntries, listEntries);

    // The table adds a row: its first cell open for typing takes the keys at once.
    chooseFromMenu(*tableButton, QStringLiteral("Add New Entity"));
    ASSERT_TRUE(table() && table()->isVisible()) << "the tab stays a table";
    const int last = table()->model()->rowCount() - 1;
    ASSERT_EQ(last, rows + 1);
    EXPECT_EQ(editedCell().row(), last);
    typeKeys(QStringLiteral("7"));
    EXPECT_EQ(editedText(), "7");
    shot("6_row_added");
}

INSTANTIATE_TEST_SUITE_P(Systems, LineTableRoad,
                         ::testing::Values(LinesRoad{"Sap", "Purchase Order Item", "Text", "Quantity", "", "5", ""},
                                           LinesRoad{"Oracle", "LINES", "Description", "Quantity", "Line Id", "5",
                                                     "Item"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace plexar
