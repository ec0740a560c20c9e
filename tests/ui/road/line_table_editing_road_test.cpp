// The lines of an opened record edited in their table as a user edits a spreadsheet, by
// mouse and keyboard: a click chooses a cell and typing replaces its text, Tab goes on to
// the next cell open for typing, Escape gives the edit up, the row menu is offered by a
// button before each row and as its context menu, a row added opens for typing, and the
// list and the table show the same lines. One OData system (SAP) and one REST system
// (Oracle Cloud), against the in-process services of the end-to-end tests, each save
// checked on the service.
#include <QAbstractItemModel>
#include <QContextMenuEvent>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "e2e/oracle_cloud_service.h"
#include "e2e/sap_service.h"
#include "support/focus_walk.h"
#include "support/screenshot.h"
#include "support/user_input.h"
#include "ui/common/screen_navigator.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/common/widgets/qor_expansion_tile.h"
#include "ui/field_widgets/generic_form_field.h"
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
    // Where the keyboard is, as the table's stops are named: "menu <row>" on a row's menu
    // button, "<row>:<header>" on a cell (also while it is typed into), "out" elsewhere.
    QString place()
    {
        QWidget* focused = QApplication::focusWidget();
        LineTableView* shown = table();
        if (!focused || !(focused == shown || shown->isAncestorOf(focused)))
            return QStringLiteral("out");
        for (int row = 0; row < shown->model()->rowCount(); ++row)
            if (shown->menuButton(row) == focused)
                return QStringLiteral("menu %1").arg(row);
        const QModelIndex current = shown->currentIndex();
        return QStringLiteral("%1:%2").arg(current.row()).arg(
            shown->model()->headerData(current.column(), Qt::Horizontal).toString());
    }
    // The table's stops in reading order: each row's menu button, then its cells open for
    // typing.
    QStringList stops()
    {
        QStringList named;
        const QAbstractItemModel* model = table()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (table()->menuButton(row))
                named << QStringLiteral("menu %1").arg(row);
            for (int at = 0; at < model->columnCount(); ++at)
                if (!table()->isColumnHidden(at) && (model->flags(model->index(row, at)) & Qt::ItemIsEditable))
                    named << QStringLiteral("%1:%2").arg(row).arg(model->headerData(at, Qt::Horizontal).toString());
        }
        return named;
    }
    // The places Tab (or Shift+Tab) goes through, from where the keyboard is, `presses` times.
    QStringList placesAfter(int presses, Qt::KeyboardModifiers modifiers = {})
    {
        QStringList places;
        for (int step = 0; step < presses; ++step) {
            press(Qt::Key_Tab, modifiers);
            places << place();
        }
        return places;
    }
    // A cell of the table is open for typing: its field control is shown in it.
    bool editing()
    {
        for (const GenericFormField* editor : table()->viewport()->findChildren<GenericFormField*>())
            if (editor->isVisible())
                return true;
        return false;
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

// A question asked over a cell being typed into (the record's back arrow) hands the cell's
// text to its line; "Keep Editing" goes back to the cell, and Escape then ends the edit
// with the cell showing what its line holds: what Save sends is what the cell shows.
TEST_P(LineTableRoad, EscapeAfterKeepEditingLeavesTheCellShowingWhatTheSaveSends)
{
    const LinesRoad& road = GetParam();
    open();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(switchView(*screen, QStringLiteral("viewDataInTabularFormat")));
    // The record on a page of its own above another, as the program shows it.
    ScreenNavigator pages;
    pages.resize(1200, 800);
    pages.push([] { return new QWidget; });
    pages.push([this] { return screen.get(); });
    const auto giveBack = qScopeGuard([&] {
        pages.removeWidget(screen.get());
        screen->setParent(nullptr);
    });
    pages.show();
    settle();

    clickCell(0, road.numberColumn);
    typeKeys(QStringLiteral("9"));
    ASSERT_EQ(editedText(), "9");
    QStringList asked;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QPushButton* keep = question ? dialog_test::buttonLabelled(*question, QStringLiteral("Keep Editing")) : nullptr;
        if (!keep)
            return;
        asked << dialog_test::labelTexts(*question).join(" / ");
        QTest::mouseClick(keep, Qt::LeftButton);
    });
    watch.start(0);
    test::clickInto(*screen->findChild<QToolButton*>(QStringLiteral("formBack")));
    settle();
    watch.stop();
    ASSERT_EQ(asked.size(), 1);
    QApplication::setActiveWindow(screen->window());
    EXPECT_EQ(editedText(), "9") << "Keep Editing went back to the cell being typed into";
    press(Qt::Key_Escape);
    const QString shown = cellText(0, road.numberColumn);
    shot("escaped_after_keep_editing");

    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    settle();
    expectSaidSaved(*screen);
    const Json held = firstLineHeld();
    EXPECT_EQ(QString::fromStdString(textForm(held.value(road.name == "Sap" ? "OrderQuantity" : "Quantity", Json()))),
              shown)
        << held.dump();
    EXPECT_EQ(cellText(0, road.numberColumn), shown);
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

// The table is no trap: Tab goes from stop to stop (each row's menu button, then its cells
// open for typing) and, past the last, leaves the table for the control after it, also from
// a cell being typed into, whose text is kept; Shift+Tab comes back the same way and leaves
// before the first; Ctrl+Tab and Ctrl+Shift+Tab leave at once. Escape ends the edit of a
// cell, and the record, in the dialog the results show it in, stays open.
TEST_P(LineTableRoad, TabLeavesTheTableAfterItsLastStopAndCtrlTabAtOnce)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(switchView(*screen, QStringLiteral("viewDataInTabularFormat")));
    const QStringList inside = stops();
    ASSERT_GT(inside.size(), 3) << inside.join(", ").toStdString();
    QApplication::setActiveWindow(screen.get());
    table()->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(place(), inside.front()) << "entered with Tab, the table starts at its first stop";

    QStringList reached{place()};
    reached += placesAfter(int(inside.size()));
    EXPECT_EQ(reached.join(", ").toStdString(), (inside + QStringList{"out"}).join(", ").toStdString());
    QWidget* after = QApplication::focusWidget();
    ASSERT_TRUE(after && screen->isAncestorOf(after));
    QStringList back = placesAfter(int(inside.size()) + 1, Qt::ShiftModifier);
    QStringList reversed = inside;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(back.join(", ").toStdString(), (reversed + QStringList{"out"}).join(", ").toStdString());
    QWidget* before = QApplication::focusWidget();
    ASSERT_TRUE(before && before != after);

    // Ctrl+Tab and Ctrl+Shift+Tab leave at once, from a cell or from a menu button.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_NE(place(), "out");
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), after) << place().toStdString();
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(place(), inside.back());
    press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before) << place().toStdString();

    // From the last cell being typed into, Tab leaves, and the cell keeps what was typed.
    press(Qt::Key_Tab);
    ASSERT_EQ(place(), inside.front());
    press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), after) << place().toStdString();
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(place(), inside.back());
    const QString lastHeader = inside.back().section(':', 1);
    const int lastRow = inside.back().section(':', 0, 0).toInt();
    typeKeys(QStringLiteral("8"));
    ASSERT_TRUE(editing());
    press(Qt::Key_Tab);
    EXPECT_FALSE(editing());
    EXPECT_EQ(QApplication::focusWidget(), after) << place().toStdString();
    EXPECT_EQ(cellText(lastRow, lastHeader), "8");

    // From a cell being typed into, Ctrl+Tab leaves at once and keeps what was typed.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    const QString typedInto = place();
    ASSERT_NE(typedInto, "out");
    ASSERT_FALSE(typedInto.startsWith("menu"));
    typeKeys(QStringLiteral("9"));
    ASSERT_TRUE(editing());
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_FALSE(editing());
    EXPECT_EQ(QApplication::focusWidget(), after) << place().toStdString();
    EXPECT_EQ(cellText(typedInto.section(':', 0, 0).toInt(), typedInto.section(':', 1)), "9");
    shot("7_left_by_keys");

    // In the dialog the results show a record in, Escape ends the edit and nothing more.
    QDialog dialog;
    auto* column = new QVBoxLayout(&dialog);
    screen->setParent(&dialog);
    const auto giveBack = qScopeGuard([this] { screen->setParent(nullptr); });
    column->addWidget(screen.get());
    dialog.resize(1200, 800);
    bool closed = false;
    QObject::connect(&dialog, &QDialog::finished, [&closed] { closed = true; });
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    settle();
    table()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    ASSERT_FALSE(place().startsWith("menu"));
    const QString given = place();
    const QString held = cellText(given.section(':', 0, 0).toInt(), given.section(':', 1));
    typeKeys(QStringLiteral("77"));
    ASSERT_TRUE(editing());
    press(Qt::Key_Escape);
    EXPECT_FALSE(editing());
    EXPECT_FALSE(closed) << "Escape in a cell closed the record's dialog";
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(place(), given);
    EXPECT_EQ(cellText(given.section(':', 0, 0).toInt(), given.section(':', 1)), held);
}

// A line's card folds and opens by keys on its header, which Tab reaches; "Expand All",
// pressed by key on the tab of the lines, opens every card there and stays on that tab.
TEST_P(LineTableRoad, CardsOpenByKeysAndExpandAllOpensEveryCardOfTheTab)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    QApplication::setActiveWindow(screen.get());
    const int linesTab = screen->tabs()->currentIndex();
    ASSERT_GT(linesTab, 0);
    screen->tabs()->tabBar()->setFocus(Qt::TabFocusReason);
    const QList<QorExpansionTile*> cards = shownLines(*screen)->listView()->panels();
    ASSERT_FALSE(cards.isEmpty());
    for (QorExpansionTile* card : cards) {
        ASSERT_TRUE(test::tabUntil([card](QWidget& stop) { return &stop == card->header(); }, [this] { settle(); }));
        const bool wasOpen = card->isOpen();
        press(Qt::Key_Return);
        EXPECT_NE(card->isOpen(), wasOpen);
        if (card->isOpen())
            press(Qt::Key_Space);
        EXPECT_FALSE(card->isOpen());
    }
    shot("8_cards_folded");

    screen->expandButton()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    EXPECT_EQ(screen->tabs()->currentIndex(), linesTab) << "Expand All stays on the tab it was chosen on";
    FormLinesView* lines = shownLines(*screen);
    ASSERT_TRUE(lines);
    for (const QorExpansionTile* card : lines->listView()->panels())
        EXPECT_TRUE(card->isOpen());
    EXPECT_EQ(QApplication::focusWidget(), screen->expandButton());
    shot("9_expanded");
}

INSTANTIATE_TEST_SUITE_P(Systems, LineTableRoad,
                         ::testing::Values(LinesRoad{"Sap", "Purchase Order Item", "Text", "Quantity", "", "5", ""},
                                           LinesRoad{"Oracle", "LINES", "Description", "Quantity", "Line Id", "5",
                                                     "Item"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace plexar
