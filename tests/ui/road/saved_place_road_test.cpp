// A save leaves the user where they were on the form. On the lines tab of an Oracle
// purchase order opened from a search, the first line's description changed and a line
// added with the number the first one has, the Save button clicked: the service takes the
// change and refuses the new line on its number. The form stays on the lines tab, names the
// line it refused besides why, and puts the focus into that line's number. Mended there and
// saved again, the form stays on the tab, scrolled as it was, with the focus where it was;
// saved once more with nothing changed, it sends nothing, says so, and keeps the table's
// cell the user was on.
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "e2e/oracle_cloud_service.h"
#include "support/screenshot.h"
#include "support/user_input.h"
#include "ui/common/widgets/qor_expansion_tile.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/form_lines/form_lines_view.h"
#include "ui/form_lines/line_row_list.h"
#include "ui/form_lines/line_table_view.h"
#include "ui/road/record_form_road.h"

namespace plexar {
namespace {

class SavedPlaceRoad : public test::RecordFormRoad {
protected:
    // The field of that name in the panel of the row of the lines shown.
    static GenericFormField* fieldOfRow(EntityFormScreen& screen, int row, const char* name)
    {
        FormLinesView* lines = shownLines(screen);
        if (!lines || row >= lines->listView()->panels().size())
            return nullptr;
        return lines->listView()->panels()[row]->findChild<GenericFormField*>(name);
    }

    // The row's panel opened with a click on its title where it is closed, a click into the
    // field of that name, and the text typed there.
    void clickAndType(EntityFormScreen& screen, int row, const char* name, const QString& text)
    {
        QorExpansionTile* panel = shownLines(screen)->listView()->panels().value(row);
        ASSERT_TRUE(panel) << row;
        if (!panel->isOpen()) {
            test::scrollIntoView(*panel->header());
            test::clickInto(*panel->header());
            QTest::qWait(QorExpansionTile::kAnimationMs + 50);  // the panel is open once it has unfolded
            settle();
        }
        GenericFormField* field = fieldOfRow(screen, row, name);
        auto* input = field ? field->findChild<QPlainTextEdit*>() : nullptr;
        ASSERT_TRUE(input) << name;
        test::scrollIntoView(*input);
        test::clickInto(*input);
        test::typeIntoFocus(text);
        settle();
    }

    // The field of the lines that holds the keyboard focus, with its row; none outside them.
    static std::optional<std::pair<int, QString>> focusedLineField(EntityFormScreen& screen)
    {
        FormLinesView* lines = shownLines(screen);
        QWidget* focused = QApplication::focusWidget();
        if (!lines || !focused)
            return std::nullopt;
        const QList<QorExpansionTile*> panels = lines->listView()->panels();
        for (int row = 0; row < panels.size(); ++row)
            for (QWidget* up = focused; up && up != panels[row]; up = up->parentWidget())
                if (auto* field = qobject_cast<GenericFormField*>(up); field && panels[row]->isAncestorOf(field))
                    return std::pair{row, field->objectName()};
        return std::nullopt;
    }

    static int linesScrolled(EntityFormScreen& screen)
    {
        auto* area = shownLines(screen)->listView()->findChild<QScrollArea*>();
        return area ? area->verticalScrollBar()->value() : -1;
    }
};

TEST_F(SavedPlaceRoad, ASaveKeepsTheTabAndTakesTheUserToTheRefusedLinesField)
{
    test::OracleCloudService service;
    test::BundledApplication application("ORACLE");
    const AppInstance instance = logInToOracle(application, service.server.baseUrl());
    auto screen = openFound(application, instance, "ORA_PURCHASE_ORDERS", {{"OrderNumber", "US164"}});
    ASSERT_TRUE(screen);
    screen->resize(1200, 560);  // the lines outgrow the tab: it scrolls
    FormLinesView* lines = clickTab(*screen, "LINES");
    ASSERT_TRUE(lines);
    const int linesTab = screen->tabs()->currentIndex();
    ASSERT_GT(linesTab, 0);
    chooseFromRowMenu(*lines, 0, "Add New Entity");
    clickAndType(*screen, 0, "Description", QStringLiteral("Standard Desktop, 16 GB"));
    clickAndType(*screen, 1, "LineNumber", QStringLiteral("1"));
    clickAndType(*screen, 1, "Description", QStringLiteral("Desk lamp"));
    clickAndType(*screen, 1, "Quantity", QStringLiteral("6"));

    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    settle();
    test::saveScreenshot(*screen, "saved_place_1_line_refused");

    EXPECT_EQ(screen->tabs()->currentIndex(), linesTab) << "the form stays on the tab it was on";
    const std::string told = message(*screen).toStdString();
    EXPECT_NE(told.find("\nline 2 of Lines: "), std::string::npos) << told;
    EXPECT_NE(told.find("LineNumber"), std::string::npos) << told;
    EXPECT_EQ(focusedLineField(*screen), (std::pair{1, QStringLiteral("LineNumber")}))
        << "the focus is in the refused line's number";
    const Json held = service.children("purchaseOrders", "300100", "lines");
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].value("Description", ""), "Standard Desktop, 16 GB");

    // Mended where the focus is, and saved: the form stays as the user left it.
    test::typeIntoFocus(QStringLiteral("2"));
    settle();
    const int scrolled = linesScrolled(*screen);
    EXPECT_GT(scrolled, 0);
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    settle();
    test::saveScreenshot(*screen, "saved_place_2_mended_and_saved");

    expectSaidSaved(*screen);
    EXPECT_EQ(service.children("purchaseOrders", "300100", "lines").size(), 2u);
    EXPECT_EQ(screen->tabs()->currentIndex(), linesTab);
    EXPECT_EQ(focusedLineField(*screen), (std::pair{1, QStringLiteral("LineNumber")}));
    EXPECT_EQ(linesScrolled(*screen), scrolled);

    // The lines as a table, the new line's description clicked, and Save clicked with
    // nothing changed: nothing is sent, the form says so, and the same cell is current.
    LineTableView* table = switchView(*screen, QStringLiteral("viewDataInTabularFormat"))->tableView();
    int description = 0;
    while (description < table->model()->columnCount() &&
           table->model()->headerData(description, Qt::Horizontal).toString() != "Description")
        ++description;
    const QModelIndex cell = table->model()->index(1, description);
    ASSERT_TRUE(cell.isValid());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    settle();
    const std::size_t requests = service.server.requests().size();
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    settle();
    test::saveScreenshot(*screen, "saved_place_3_nothing_sent");

    EXPECT_EQ(message(*screen), QStringLiteral("Nothing was changed, so nothing was sent."));
    for (std::size_t at = requests; at < service.server.requests().size(); ++at)
        EXPECT_EQ(service.server.requests()[at].method, "GET") << service.server.requests()[at].path;
    EXPECT_EQ(screen->tabs()->currentIndex(), linesTab);
    table = shownLines(*screen)->tableView();
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(table->currentIndex().row(), 1);
    EXPECT_EQ(table->currentIndex().column(), description);
}

}  // namespace
}  // namespace plexar
