/*
 * Drives the table widget with small JSON rows and reads the results back through its model and
 * its two views. Section 0 of the model is the Actions column, shown in a separate fixed view, so
 * data columns start at section 1. The fixture builds most of the tables and puts a model tester
 * on each model, which aborts the run when a change breaks the Qt model contract. Tests then act
 * as a user would, through filter inputs, mouse clicks and scroll bars, and check rows, controls
 * and menu entries afterwards.
 */
#include "ui/table/qorvane_table.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "support/screenshot.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/table/filter_header.h"
#include "ui/table/table_rows_model.h"

namespace plexar {
namespace {

// The rows differ on purpose: the first has a null note, and the third puts status before id,
// which tells a lookup by key apart from one by position.
std::vector<Json> sampleRows()
{
    return {
        Json::parse(R"({"id": 1, "status": "OPEN", "startDate": "2024-01-02", "note": null})"),
        Json::parse(R"({"id": 2, "status": "CLOSED", "startDate": "2024-02-03", "note": "late"})"),
        Json::parse(R"({"status": "Reopened", "id": 3, "startDate": "2024-03-04", "note": "x"})"),
    };
}

class QorvaneTableTest : public ::testing::Test {
protected:
    // Each call that yields a model replaces the tester of the call before, so the tester follows
    // the latest table.
    std::unique_ptr<QorvaneTable> makeTable(QorvaneTableOptions options = {}, std::vector<Json> rows = sampleRows())
    {
        auto table = std::make_unique<QorvaneTable>(std::nullopt, definition, std::move(rows),
                                                     QorvaneTableType::searchResult, std::move(options));
        // A table that shows no grid has no model, and the tester needs one to watch.
        if (table->model())
            tester = std::make_unique<QAbstractItemModelTester>(
                table->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        table->resize(700, 400);
        return table;
    }
    // Types into the filter input of a column and gives it focus, as a click would.
    static void filterBy(QorvaneTable& table, int section, const QString& text)
    {
        QLineEdit* input = table.filterHeader()->filterInput(section);
        input->setText(text);
        // Sent straight to the input, so the test does not depend on the window system granting
        // focus.
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(input, &focus);
        // Lets events posted by the input run before the caller looks at the model.
        QCoreApplication::processEvents();
    }
    // Reads the display text of the rows left by the filter, top to bottom; a null value comes
    // back as an empty string.
    static QStringList column(const QorvaneTable& table, int section)
    {
        QStringList texts;
        for (int row = 0; row < table.model()->rowCount(); ++row)
            texts << table.model()->index(row, section).data().toString();
        return texts;
    }

    std::shared_ptr<const EntityDefinition> definition = std::make_shared<EntityDefinition>(
        EntityDefinition::noParams({.entityPath = "orders", .entityType = EntityType::local}));
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(QorvaneTableTest, ColumnsComeFromTheFirstRowAndEachRowShowsItsOwnOrder)
{
    auto table = makeTable();
    const auto* model = table->model();
    // Four keys in the first row plus the Actions column.
    ASSERT_EQ(model->columnCount(), 5);
    QStringList headers;
    for (int section = 0; section < model->columnCount(); ++section)
        headers << model->headerData(section, Qt::Horizontal).toString();
    EXPECT_EQ(headers.join('|').toStdString(), "Actions|Id|Status|Start Date|Note");
    // Cells go by position in their row: the third row starts with status, so "Reopened" stands
    // under Id.
    EXPECT_EQ(column(*table, 1), (QStringList{"1", "2", "Reopened"}));
    EXPECT_EQ(column(*table, 4), (QStringList{"", "late", "x"}));
}

// An OData record carries "__metadata" first and a link for each navigation property it
// did not expand: neither gets a column, nor moves a value out of its own column.
TEST_F(QorvaneTableTest, BookkeepingEntriesHaveNoColumnAndShiftNoValue)
{
    // The skipped entries sit at different places in the two rows, first and third against second
    // and last, so counting them in either row would move a value to the wrong column.
    auto table = makeTable({}, {Json::parse(R"({"__metadata": {"uri": "u1"}, "id": 1,
                                                "to_Item": {"__deferred": {"uri": "u1/to_Item"}}, "status": "OPEN"})"),
                                Json::parse(R"({"id": 2, "__metadata": {"uri": "u2"}, "status": "CLOSED",
                                                "to_Item": {"__deferred": {"uri": "u2/to_Item"}}})")});
    const auto* model = table->model();
    ASSERT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Id");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Status");
    EXPECT_EQ(column(*table, 1), (QStringList{"1", "2"}));
    EXPECT_EQ(column(*table, 2), (QStringList{"OPEN", "CLOSED"}));
    test::saveScreenshot(*table, "qorvane_table_without_bookkeeping");
}

TEST_F(QorvaneTableTest, ColumnWidthsFollowTheNameRuleAndRowsAreFixedHigh)
{
    auto table = makeTable();
    const auto* header = table->dataView()->horizontalHeader();
    EXPECT_EQ(header->sectionSize(1), 100);
    // Section 3 is Start Date, which gets a wider column than Id.
    EXPECT_EQ(header->sectionSize(3), 160);
    EXPECT_EQ(table->dataView()->verticalHeader()->defaultSectionSize(), 42);
    EXPECT_EQ(table->fixedColumnView()->horizontalHeader()->sectionSize(0), 84);
    // Three rows of 42 come to 126, so the 200 expected here is more than the rows alone need.
    EXPECT_EQ(TableMetrics{14}.bodyHeight(3), 200);
}

// Columns come from the first row, so without one there is nothing to build; the accessors then
// return null and callers have to check them.
TEST_F(QorvaneTableTest, EmptyRowsShowNoGrid)
{
    auto table = makeTable({}, {});
    EXPECT_EQ(table->model(), nullptr);
    EXPECT_EQ(table->dataView(), nullptr);
    EXPECT_EQ(table->fixedColumnView(), nullptr);
}

TEST_F(QorvaneTableTest, SharedRowsAreShownWhereTheyAreAndNoRowsShowNoGrid)
{
    const auto rows = std::make_shared<const std::vector<Json>>(sampleRows());
    QorvaneTable shared(std::nullopt, definition, rows, QorvaneTableType::searchResult);
    ASSERT_NE(shared.model(), nullptr);
    // Comparing addresses shows that the model reads the caller's vector itself and not a copy of
    // it.
    EXPECT_EQ(&shared.model()->allRows(), rows.get());
    EXPECT_EQ(column(shared, 1), (QStringList{"1", "2", "Reopened"}));

    // A null pointer is accepted and treated like an empty list.
    QorvaneTable none(std::nullopt, definition, std::shared_ptr<const std::vector<Json>>(),
                      QorvaneTableType::searchResult);
    EXPECT_EQ(none.model(), nullptr);
}

TEST_F(QorvaneTableTest, RowThatIsNotAMapShowsAnErrorInsteadOfTheGrid)
{
    // The first row is a valid map and the second is not, so a check of the first row alone would
    // not be enough.
    auto table = makeTable({}, {Json::parse(R"({"id": 1})"), Json::array({1, 2})});
    EXPECT_EQ(table->model(), nullptr);
    EXPECT_FALSE(table->errorText().isEmpty());
}

TEST_F(QorvaneTableTest, FilterNarrowsAndAnEmptyOrNullFilterBringsAllRowsBack)
{
    auto table = makeTable();
    table->show();
    // The filter tests the value under the key, wherever the row keeps it.
    filterBy(*table, 2, "open");
    // "open" matches both "OPEN" and "Reopened": the test ignores case and accepts a part of the
    // value. The third row is found although its status is displayed under Id.
    EXPECT_EQ(column(*table, 3), (QStringList{"2024-01-02", "2024-03-04"}));
    // Filters add up: of the two rows left by the status filter, id 3 keeps one.
    filterBy(*table, 1, "3");
    EXPECT_EQ(column(*table, 3), (QStringList{"2024-03-04"}));

    filterBy(*table, 1, "");
    // No sample status contains "null", so getting three rows back means the word clears the
    // filter instead of being searched for.
    filterBy(*table, 2, "NULL");
    EXPECT_EQ(table->model()->rowCount(), 3);
}

TEST_F(QorvaneTableTest, NullValuesNeverMatchAFilter)
{
    auto table = makeTable();
    // The letter is also in the word "null", so the first row would turn up here if its null note
    // were compared as text.
    filterBy(*table, 4, "l");
    EXPECT_EQ(column(*table, 4), (QStringList{"late"}));
}

TEST_F(QorvaneTableTest, FilterMatchingNothingReportsAndEmptiesTheInputs)
{
    auto table = makeTable();
    filterBy(*table, 2, "closed");
    ASSERT_EQ(table->model()->rowCount(), 1);

    QString title;
    QStringList texts;
    // Set up before the filter that opens the dialog, since the callback has to be in place to
    // read it and press Ok.
    dialog_test::whenDialogOpens([&](QDialog& d) {
        title = d.windowTitle();
        texts = dialog_test::labelTexts(d);
        dialog_test::buttonLabelled(d, "Ok")->click();
    });
    filterBy(*table, 1, "99");
    EXPECT_EQ(title, "No records found");
    EXPECT_TRUE(texts.contains("No records found for the entered criteria. Change/Remove filter and try again"));
    // The failed filter leaves the previous result standing: the CLOSED row is still shown
    // although both inputs, including the one that had matched, are now empty.
    EXPECT_EQ(column(*table, 2), (QStringList{"CLOSED"}));
    EXPECT_TRUE(table->filterHeader()->filterInput(1)->text().isEmpty());
    EXPECT_TRUE(table->filterHeader()->filterInput(2)->text().isEmpty());
}

TEST_F(QorvaneTableTest, CallersControlsFollowTheirRowsThroughTheFilter)
{
    QorvaneTableOptions options;
    // Labels each control with the index it was given, so a test can see which row it was made
    // for.
    options.actionWidget = [](int rowIndex, const Json&) { return new QPushButton(QString::number(rowIndex)); };
    auto table = makeTable(std::move(options));
    const auto controlText = [&](int row) {
        auto* control = table->fixedColumnView()->indexWidget(table->model()->index(row, 0));
        return control ? static_cast<QPushButton*>(control)->text() : QString();
    };
    EXPECT_EQ(controlText(2), "2");
    filterBy(*table, 2, "reopened");
    ASSERT_EQ(table->model()->rowCount(), 1);
    // The row now at position 0 was at position 2 before filtering, and its control still carries
    // 2: the index counts the unfiltered rows.
    EXPECT_EQ(controlText(0), "2");
}

TEST_F(QorvaneTableTest, RowMenuNeedsBothCallbacksAndRunsTheChosenAction)
{
    // One callback of the two is set, so the click below must not open a menu.
    QorvaneTableOptions halfWired;
    halfWired.completeButtonAction = [](const Json&) {};
    auto plain = makeTable(std::move(halfWired));
    plain->show();
    QTest::mouseClick(plain->fixedColumnView()->viewport(), Qt::LeftButton, {},
                      plain->fixedColumnView()->visualRect(plain->model()->index(1, 0)).center());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Gone before the second table appears, so a popup found later cannot belong to it.
    plain.reset();

    // Declared before the table because the row action captures it by reference and must not
    // outlive it.
    std::vector<std::tuple<FormAction, Json, int>> runs;
    QorvaneTableOptions options;
    options.completeButtonAction = [](const Json&) {};
    options.cloudCompleteButtonAction = [](const Json&) {};
    options.onRowAction = [&](FormAction action, const Json& row, int index, const ButtonAction&, const ButtonAction&) {
        runs.emplace_back(action, row, index);
    };
    auto table = makeTable(std::move(options));
    table->show();
    // The click position is taken from the view's layout, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    QTest::mouseClick(table->fixedColumnView()->viewport(), Qt::LeftButton, {},
                      table->fixedColumnView()->visualRect(table->model()->index(1, 0)).center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (auto* action : menu->actions())
        entries << action->text();
    // The leading spaces belong to the labels.
    EXPECT_EQ(entries, (QStringList{"View", "Fetch & View", "Copy", "Delete", " Reset Entity", " Update Entity"}));
    menu->actions().at(0)->trigger();
    menu->close();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(std::get<0>(runs[0]), FormAction::view);
    EXPECT_EQ(std::get<1>(runs[0]), sampleRows()[1]);
    // Row 1 was clicked, so the action receives the second sample row together with index 1.
    EXPECT_EQ(std::get<2>(runs[0]), 1);
}

TEST_F(QorvaneTableTest, FixedColumnScrollsAndSelectsWithTheRows)
{
    std::vector<Json> rows;
    // At 42 a row, 200 rows need 8400, far more than the 400 high table, so the scroll bar has
    // room to move.
    for (int i = 0; i < 200; ++i)
        rows.push_back(Json{{"id", i}, {"status", i % 2 ? "OPEN" : "CLOSED"}, {"creationDate", "2024-01-01"}});
    QorvaneTableOptions options;
    options.completeButtonAction = [](const Json&) {};
    options.cloudCompleteButtonAction = [](const Json&) {};
    auto table = makeTable(std::move(options), std::move(rows));
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    table->dataView()->verticalScrollBar()->setValue(40);
    // The test moves the data view alone; the fixed column has to follow, or actions would stand
    // beside the wrong rows.
    EXPECT_EQ(table->fixedColumnView()->verticalScrollBar()->value(), 40);
    table->dataView()->selectRow(3);
    EXPECT_TRUE(table->fixedColumnView()->selectionModel()->isRowSelected(3, {}));
    table->dataView()->verticalScrollBar()->setValue(0);
    table->filterHeader()->filterInput(2)->setText("open");
    EXPECT_TRUE(test::saveScreenshot(*table, QStringLiteral("qorvane_table")));
}

}  // namespace
}  // namespace plexar
