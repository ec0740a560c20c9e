// The rows of a result page as cards, and which of them are picked.
#include "ui/search_screen/result_rows_model.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace plexar {
namespace {

// The model tester is attached before the first page is set, and in Fatal mode it ends the run as
// soon as a change of rows is announced wrongly.
TEST(ResultRowsModelTest, PagesAndPicksKeepTheModelConsistent)
{
    ResultRowsModel rows;
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows.setRows(Json::parse(R"([{"OrderNumber": "PO1", "Supplier": "Acme"}, {"OrderNumber": "PO2"}])"));
    ASSERT_EQ(rows.rowCount(), 2);
    rows.togglePicked(1);
    EXPECT_FALSE(rows.data(rows.index(0), ResultRowsModel::PickedRole).toBool());
    EXPECT_TRUE(rows.data(rows.index(1), ResultRowsModel::PickedRole).toBool());
    rows.togglePicked(1);
    EXPECT_FALSE(rows.data(rows.index(1), ResultRowsModel::PickedRole).toBool());

    // Row 0 is picked because the next page has a row 0 too. A pick remembered by position and not
    // cleared would show up on PO3.
    rows.togglePicked(0);
    rows.setRows(Json::parse(R"([{"OrderNumber": "PO3"}])"));
    EXPECT_EQ(rows.rowCount(), 1);
    EXPECT_FALSE(rows.data(rows.index(0), ResultRowsModel::PickedRole).toBool()) << "a new page starts unpicked";
    // An empty page must remove the last row cleanly.
    rows.setRows(Json::array());
    EXPECT_EQ(rows.rowCount(), 0);
}

}  // namespace
}  // namespace plexar
