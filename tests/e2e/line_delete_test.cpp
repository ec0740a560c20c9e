// "Delete" in the row menu of a record's line, through the program's own roads (a search
// row opened, its tabs drawn, the row menu, the question answered, the Save button)
// against the in-process services: offered exactly where the line's own path allows
// delete, and where offered it asks, deletes that line on the service, and the tab then
// shows the lines the service holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/program_roads.h"
#include "e2e/running_systems.h"
#include "form/save_outcome.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

struct DeleteCase {
    FoundRecord record;
    std::string tab;
    bool offered;  // the bundled configuration allows delete on the line's path
};

void PrintTo(const DeleteCase& row, std::ostream* out)
{
    *out << row.record.system;
}

const std::vector<DeleteCase> kDeleteCases = {
    {sapPurchaseOrder(), "PurchaseOrderItem", false},
    {businessCentralPurchaseOrder(), "LINES", false},
    {oracleCloudPurchaseOrder(), "LINES", false},
    {financeOperationsPurchaseOrder(), "LINES", true},
};

class LineDelete : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(LineDelete, IsOfferedExactlyWhereTheLinesPathAllowsIt)
{
    const DeleteCase& row = GetParam();
    OpenRecord open = openFound(row.record);
    ASSERT_TRUE(open.form);
    drawForm(*open.form);
    EXPECT_EQ(offersRowMenu(*open.form, row.tab, 0, FormAction::delete_), row.offered);
}

INSTANTIATE_TEST_SUITE_P(EveryBundledSystemWithLines, LineDelete, ::testing::ValuesIn(kDeleteCases),
                         [](const ::testing::TestParamInfo<DeleteCase>& info) { return info.param.record.system; });

std::vector<std::string> itemsOf(const std::vector<Json>& lines)
{
    std::vector<std::string> items;
    for (const Json& line : lines)
        items.push_back(textForm(line.value("ItemNumber", Json())));
    return items;
}

std::vector<std::string> shownItems(FormHeaderBloc& form)
{
    return itemsOf(shownLineValues(form, "LINES"));
}

bool asked(const std::vector<std::string>& shown, const std::string& line)
{
    return std::ranges::find(shown, "confirm Confirm Action: Do you really want to delete " + line + "?") !=
           shown.end();
}

// The second line of the order deleted: the user is asked about that line, the service gets
// one DELETE of it and keeps the other, the user is told that line was deleted, the tab
// shows what the service holds, and a Save after it has nothing to send and says so.
TEST(FinanceOperationsLineDelete, DeletesThatLineOnTheServiceOnceAsked)
{
    const FoundRecord found = financeOperationsPurchaseOrder();
    OpenRecord open = openFound(found);
    ASSERT_TRUE(open.form);
    RunningSystem& system = *open.system;
    const Json order = recordWith(system.records(found.menuPath), found.source);
    drawForm(*open.form);
    ASSERT_EQ(itemsOf(system.linesOf(found.menuPath, order)),
              (std::vector<std::string>{"D0001", "D0002"}));

    std::size_t first = system.server().requests().size();
    EXPECT_TRUE(asked(pressRowMenu(*open.form, "LINES", 1, FormAction::delete_, {UserAction::No}), "line 2"));
    EXPECT_EQ(writesSince(system.server(), first), std::vector<std::string>{}) << "answered No: nothing is deleted";
    EXPECT_EQ(shownItems(*open.form), (std::vector<std::string>{"D0001", "D0002"}));

    const std::vector<std::string> shown =
        pressRowMenu(*open.form, "LINES", 1, FormAction::delete_, {UserAction::Yes});
    EXPECT_TRUE(asked(shown, "line 2")) << testing::PrintToString(shown);
    EXPECT_EQ(shown.back(), "sheet Line 2 was deleted.");
    EXPECT_EQ(writesSince(system.server(), first),
              std::vector<std::string>{"DELETE /data/PurchaseOrderLinesV2(dataAreaId='usmf',PurchaseOrderNumber='"
                                       "00000101',LineNumber=2)"});
    const std::vector<Json> held = system.linesOf(found.menuPath, order);
    EXPECT_EQ(itemsOf(held), std::vector<std::string>{"D0001"});
    EXPECT_EQ(shownItems(*open.form), itemsOf(held)) << "the tab shows the lines the service holds";

    first = system.server().requests().size();
    const FormHeaderPtr saved = pressSave(*open.form);
    EXPECT_EQ(writesSince(system.server(), first), std::vector<std::string>{});
    EXPECT_EQ(toldOf(*open.form).text, "Nothing was changed, so nothing was sent.");
    EXPECT_EQ(system.server().unserved(), std::vector<std::string>{});
}

// A row added on the screen and never saved is no line of the service: deleting it takes
// it off the tab without a request, and the save after it sends nothing for it.
TEST(FinanceOperationsLineDelete, ARowNeverSavedLeavesTheTabWithoutARequest)
{
    OpenRecord open = openFound(financeOperationsPurchaseOrder());
    ASSERT_TRUE(open.form);
    RunningSystem& system = *open.system;
    drawForm(*open.form);
    pressRowMenu(*open.form, "LINES", 0, FormAction::add);
    ASSERT_EQ(shownItems(*open.form).size(), 3u);

    const std::size_t first = system.server().requests().size();
    EXPECT_TRUE(asked(pressRowMenu(*open.form, "LINES", 2, FormAction::delete_, {UserAction::Yes}), "line 3"));
    EXPECT_EQ(shownItems(*open.form), (std::vector<std::string>{"D0001", "D0002"}));
    pressSave(*open.form);
    EXPECT_EQ(writesSince(system.server(), first), std::vector<std::string>{});
}

}  // namespace
}  // namespace plexar::test
