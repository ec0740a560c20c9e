// The editable lines of a result page take their columns from the first row.
#include "ui/search/result_lines_model.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

// An SAP result row's "__metadata" and its links to navigation properties not expanded are
// no columns to edit.
TEST(ResultLinesModelTest, BookkeepingEntriesOfTheFirstRowAreNoColumns)
{
    ResultLinesModel lines;
    lines.setRows(Json::parse(R"([{"__metadata": {"uri": "u1"}, "PurchaseOrder": "4500000001",
                                   "to_PurchaseOrderItem": {"__deferred": {"uri": "u1/to_PurchaseOrderItem"}},
                                   "Supplier": "17300001"}])"));
    ASSERT_EQ(lines.columnCount(), 3);
    EXPECT_EQ(lines.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "PurchaseOrder");
    EXPECT_EQ(lines.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Supplier");
    EXPECT_EQ(lines.data(lines.index(0, 2), Qt::DisplayRole).toString(), "17300001");
}

}  // namespace
}  // namespace plexar
