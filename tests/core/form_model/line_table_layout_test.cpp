// The columns of a line table whose tab has no field list: the first line's data keys.
#include "form_model/line_table_layout.h"

#include <gtest/gtest.h>

#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// SAP items carry "__metadata" and a link for each navigation property not expanded;
// neither is a column, and each row's cells follow the same columns.
TEST(LineTableLayoutTest, ColumnsOfLinesWithoutFieldListLeaveOutBookkeepingEntries)
{
    auto tab = FormHeader::path("A_PurchaseOrder('1')/to_PurchaseOrderItem");
    for (const char* item : {"10", "20"}) {
        const std::string uri = std::string("A_PurchaseOrderItem(PurchaseOrderItem='") + item + "')";
        tab->formLines->push_back(FormHeader::withData(Json{
            {"__metadata", {{"uri", uri}}},
            {"PurchaseOrderItem", item},
            {"to_PurchaseOrder", {{"__deferred", {{"uri", uri + "/to_PurchaseOrder"}}}}},
            {"OrderQuantity", "5"},
        }));
    }
    ViewDocuments documents;
    const LineTableLayout layout =
        LineTableLayout::of({TokenSources::of(test::session()), test::session().valueLists()}, *tab, "Item", std::nullopt, true,
                            {.formHeader = tab, .page = std::make_shared<PageState>()}, documents);
    std::vector<std::string> columns;
    for (const LineColumn& column : layout.columns)
        columns.push_back(column.name);
    EXPECT_EQ(columns, (std::vector<std::string>{"PurchaseOrderItem", "OrderQuantity"}));
    ASSERT_EQ(layout.rows.size(), 2u);
    for (const LineRowLayout& row : layout.rows)
        EXPECT_EQ(row.cells.size(), columns.size());
}

}  // namespace
}  // namespace plexar
