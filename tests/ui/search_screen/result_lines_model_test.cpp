// The editable lines of a result page take their columns from the first row.
#include "ui/search_screen/result_lines_model.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace plexar {
namespace {

// An SAP result row's "__metadata" and its links to navigation properties not expanded are
// no columns to edit.
TEST(ResultLinesModelTest, BookkeepingEntriesOfTheFirstRowAreNoColumns)
{
    ResultLinesModel lines;
    QAbstractItemModelTester tester(&lines, QAbstractItemModelTester::FailureReportingMode::Fatal);
    lines.setRows(Json::parse(R"([{"__metadata": {"uri": "u1"}, "PurchaseOrder": "4500000001",
                                   "to_PurchaseOrderItem": {"__deferred": {"uri": "u1/to_PurchaseOrderItem"}},
                                   "Supplier": "17300001"}])"));
    ASSERT_EQ(lines.columnCount(), 3);
    EXPECT_EQ(lines.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "PurchaseOrder");
    EXPECT_EQ(lines.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Supplier");
    EXPECT_EQ(lines.data(lines.index(0, 2), Qt::DisplayRole).toString(), "17300001");
}

// A new page replaces the lines and their columns; an edit and an outcome change one line.
TEST(ResultLinesModelTest, NewPagesEditsAndOutcomesKeepTheModelConsistent)
{
    ResultLinesModel lines;
    QAbstractItemModelTester tester(&lines, QAbstractItemModelTester::FailureReportingMode::Fatal);
    lines.setRows(Json::parse(R"([{"number": "INC1", "state": "New"}, {"number": "INC2", "state": "Closed"}])"));
    ASSERT_EQ(lines.rowCount(), 2);
    EXPECT_TRUE(lines.setData(lines.index(1, 2), "Open", Qt::EditRole));
    lines.setOutcome(0, true, QStringLiteral("done"));
    EXPECT_EQ(lines.pendingEdits().size(), 1u);

    lines.setRows(Json::parse(R"([{"id": 7}])"));
    EXPECT_EQ(lines.rowCount(), 1);
    EXPECT_EQ(lines.columnCount(), 2);
    EXPECT_TRUE(lines.pendingEdits().empty());
    lines.setRows(Json::array());
    EXPECT_EQ(lines.rowCount(), 0);
}

}  // namespace
}  // namespace plexar
