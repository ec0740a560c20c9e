// What a save of a record's lines tells and shows, through the program's own roads (a
// search row opened or "Create New", the tabs drawn, the row menu, typing, the Save
// button) against the in-process services: it tells what it did to which record, a
// refusal names the line refused, once, the form shows the record as the service holds
// it after its lines changed, and a row added and left empty is no line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "e2e/program_roads.h"
#include "e2e/running_systems.h"
#include "form/save_outcome.h"
#include "form/user_edits.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

using Typed = std::vector<std::pair<std::string, std::string>>;

struct TellCase {
    FoundRecord record;
    std::string tab;
    Typed added;                                 // typed into a line added to the open record
    std::pair<std::string, std::string> change;  // typed into its first line
    std::string named;                           // the record as the save names it
};

void PrintTo(const TellCase& row, std::ostream* out)
{
    *out << row.record.system;
}

const std::vector<TellCase> kTellCases = {
    {sapPurchaseOrder(), "PurchaseOrderItem", {{"Material", "TG12"}, {"OrderQuantity", "4"}, {"Plant", "1710"}},
     {"OrderQuantity", "8"}, "Saved: Purchase Order 4500000001"},
    {businessCentralPurchaseOrder(), "LINES", {{"lineType", "Item"}, {"lineObjectNumber", "1896-S"}, {"quantity", "2"}},
     {"quantity", "9"}, "Saved: Number 106001"},
    {financeOperationsPurchaseOrder(), "LINES", {{"ItemNumber", "D0004"}, {"OrderedPurchaseQuantity", "2"}},
     {"OrderedPurchaseQuantity", "12"}, "Saved: Purchase Order 00000101"},
};

// A line added at the end of the drawn form's tab, typed into; how many lines it had before.
std::size_t addLine(FormHeaderBloc& form, const std::string& tab, const Typed& typed)
{
    const std::size_t count = shownLineValues(form, tab).size();
    pressRowMenu(form, tab, 0, FormAction::add);
    typeIntoLine(form, tab, count, typed);
    return count;
}

class LineSaveTells : public ::testing::TestWithParam<TellCase> {};

// A line added to an order that exists: the save tells the order saved and the line added,
// never that the order (or the line, by one of its values) was created; a second save that
// changes a line and adds one tells both.
TEST_P(LineSaveTells, WhatItDidToWhichRecord)
{
    const TellCase& row = GetParam();
    OpenRecord open = openFound(row.record);
    ASSERT_TRUE(open.form);
    FormHeaderBloc& form = *open.form;
    drawForm(form);
    const std::size_t count = addLine(form, row.tab, row.added);
    pressSave(form);
    FormOutcome told = toldOf(form);
    EXPECT_EQ(told.text, row.named + ", 1 line added");
    EXPECT_EQ(told.color, kSuccessGreen);

    ASSERT_EQ(shownLineValues(form, row.tab).size(), count + 1);
    typeIntoLine(form, row.tab, 0, {row.change});
    pressRowMenu(form, row.tab, 0, FormAction::add);
    typeIntoLine(form, row.tab, count + 1, row.added);
    pressSave(form);
    told = toldOf(form);
    EXPECT_EQ(told.text, row.named + ", 1 line added, 1 line changed");
    EXPECT_EQ(open.system->server().unserved(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryBundledSystemWithLines, LineSaveTells, ::testing::ValuesIn(kTellCases),
                         [](const ::testing::TestParamInfo<TellCase>& info) { return info.param.record.system; });

// The service makes the order's total from its lines: after a line is added the form shows
// the total the service holds, not the one read when the order was opened.
TEST(LineSave, TheFormShowsTheRecordAsTheServiceHoldsItAfterItsLinesChanged)
{
    const FoundRecord found = businessCentralPurchaseOrder();
    OpenRecord open = openFound(found);
    ASSERT_TRUE(open.form);
    FormHeaderBloc& form = *open.form;
    drawForm(form);
    const std::size_t count =
        addLine(form, "LINES",
                {{"lineType", "Item"}, {"lineObjectNumber", "1968-S"}, {"quantity", "3"}, {"directUnitCost", "148.3"}});
    const FormHeaderPtr saved = pressSave(form);

    const Json held = recordWith(open.system->records(found.menuPath), found.source);
    EXPECT_DOUBLE_EQ(held.value("totalAmountIncludingTax", 0.0), 444.9);
    ASSERT_TRUE(saved->formData);
    EXPECT_EQ(textForm(saved->formData->value("totalAmountIncludingTax", Json())),
              textForm(held["totalAmountIncludingTax"]));
    EXPECT_EQ(shownLineValues(form, "LINES").size(), count + 1) << "the tab shows the lines the service holds";
}

// A line the service refuses (a line number the order has): the save names that line as
// its card counts it on its tab, never by the order, and "View all messages" lists the
// refusal once.
TEST(LineSave, ARefusalNamesTheLineRefusedOnce)
{
    OpenRecord open = openFound(financeOperationsPurchaseOrder());
    ASSERT_TRUE(open.form);
    FormHeaderBloc& form = *open.form;
    drawForm(form);
    addLine(form, "LINES", {{"LineNumber", "1"}, {"ItemNumber", "D0004"}, {"OrderedPurchaseQuantity", "2"}});
    const std::vector<std::string> before = test::session().formMessages().sessionFormMessages();

    pressSave(form);
    const FormOutcome told = toldOf(form);
    EXPECT_EQ(told.color, kFailureDeepOrange);
    EXPECT_NE(told.text.find("\nline 3 of Lines: "), std::string::npos) << told.text;
    EXPECT_NE(told.text.find("PurchaseOrderLinesV2"), std::string::npos) << told.text;
    EXPECT_EQ(told.text.find("PurchaseOrderHeadersV2"), std::string::npos) << told.text;
    const std::vector<std::string>& listed = test::session().formMessages().sessionFormMessages();
    const auto refusals = std::count_if(listed.begin() + std::ptrdiff_t(before.size()), listed.end(),
                                        [](const std::string& message) {
                                            return message.find("already exists") != std::string::npos;
                                        });
    EXPECT_EQ(refusals, 1) << testing::PrintToString(listed);
}

// What the user reads is made from each save's own outcome: Save pressed again with nothing
// changed sends nothing and says so; it neither repeats what the last save told nor lists
// it again, nor tells of a submission.
TEST(LineSave, EachSaveTellsItsOwnOutcomeOnce)
{
    OpenRecord open = openFound(sapPurchaseOrder());
    ASSERT_TRUE(open.form);
    FormHeaderBloc& form = *open.form;
    drawForm(form);
    addLine(form, "PurchaseOrderItem", {{"Material", "TG12"}, {"OrderQuantity", "4"}, {"Plant", "1710"}});
    const std::vector<std::string>& listed = test::session().formMessages().sessionFormMessages();
    const std::size_t before = listed.size();
    pressSave(form);
    ASSERT_EQ(toldOf(form).text, "Saved: Purchase Order 4500000001, 1 line added");

    const std::size_t first = open.system->server().requests().size();
    pressSave(form);
    EXPECT_EQ(writesSince(open.system->server(), first), std::vector<std::string>{});
    EXPECT_EQ(toldOf(form).text, "Nothing was changed, so nothing was sent.");
    EXPECT_NE(toldOf(form).color, kSuccessGreen);
    EXPECT_EQ(std::count(listed.begin() + std::ptrdiff_t(before), listed.end(),
                         "Saved: Purchase Order 4500000001, 1 line added"),
              1)
        << testing::PrintToString(listed);
}

// A row added through "Add New Entity" and left empty holds only what the program filled
// in (the order's company and number): it is no line, so the save neither asks about it
// nor sends it.
TEST(LineSave, AnEmptyAddedRowIsNeitherAskedAboutNorSent)
{
    OpenRecord open = openFound(financeOperationsPurchaseOrder());
    ASSERT_TRUE(open.form);
    FormHeaderBloc& form = *open.form;
    drawForm(form);
    pressRowMenu(form, "LINES", 0, FormAction::add);
    const std::size_t first = open.system->server().requests().size();
    std::vector<std::string> questions;
    pressSave(form, &questions);
    EXPECT_EQ(questions, std::vector<std::string>{});
    EXPECT_EQ(writesSince(open.system->server(), first), std::vector<std::string>{});
}

// The line paths that offer no Delete: a row added there cannot be taken off the tab again.
struct EmptiedCase {
    FoundRecord record;
    std::string tab;
    Typed typed;                                 // typed into a row added, then emptied again
    std::pair<std::string, std::string> change;  // typed into the record's first line
};

void PrintTo(const EmptiedCase& row, std::ostream* out)
{
    *out << row.record.system;
}

const std::vector<EmptiedCase> kEmptiedCases = {
    {sapPurchaseOrder(), "PurchaseOrderItem", {{"Material", "TG12"}, {"OrderQuantity", "4"}, {"Plant", "1710"}},
     {"OrderQuantity", "8"}},
    {businessCentralPurchaseOrder(), "LINES", {{"lineType", "Item"}, {"lineObjectNumber", "1896-S"}, {"quantity", "2"}},
     {"quantity", "9"}},
    {oracleCloudPurchaseOrder(), "LINES", {{"LineNumber", "2"}, {"Description", "Desk lamp"}, {"Quantity", "6"}},
     {"Quantity", "7"}},
    {{"OracleCloudRequisition", runOracleCloud, "ORA_PURCHASE_REQUISITIONS", {{"Requisition", "REQ-400"}},
      {{"Requisition", "REQ-400"}}},
     "LINES", {{"LineNumber", "3"}, {"ItemDescription", "Monitor arm"}, {"Quantity", "2"}}, {"Quantity", "3"}},
};

// Each typed text taken back: the cells as empty as the row was added.
Typed emptied(const Typed& typed)
{
    Typed empty;
    for (const auto& [field, text] : typed)
        empty.emplace_back(field, "");
    return empty;
}

class EmptiedRow : public ::testing::TestWithParam<EmptiedCase> {};

// A row added, typed into and emptied again is as untouched as a row never typed into:
// leaving the record does not ask about it, the save neither asks about its required fields
// nor sends it, alone or beside a change to another line, which goes out as it would without
// it, and it leaves the tab, as nothing of it remains.
TEST_P(EmptiedRow, IsNeitherAskedAboutNorSent)
{
    const EmptiedCase& row = GetParam();
    OpenRecord open = openFound(row.record);
    ASSERT_TRUE(open.form);
    FormHeaderBloc& form = *open.form;
    const FormHeaderPtr shown = form.formHeaderService().formHeader;
    drawForm(form);
    ASSERT_FALSE(offersRowMenu(form, row.tab, 0, FormAction::delete_));
    const std::size_t added = addLine(form, row.tab, row.typed);
    EXPECT_TRUE(holdsUnsavedWork(*shown)) << "typed";
    typeIntoLine(form, row.tab, added, emptied(row.typed));
    EXPECT_FALSE(holdsUnsavedWork(*shown)) << "emptied again";
    const Json record = recordWith(open.system->records(row.record.menuPath), row.record.source);
    const std::vector<Json> lines = open.system->linesOf(row.record.menuPath, record);
    const std::size_t first = open.system->server().requests().size();

    std::vector<std::string> questions;
    pressSave(form, &questions);
    EXPECT_EQ(questions, std::vector<std::string>{});
    EXPECT_EQ(writesSince(open.system->server(), first), std::vector<std::string>{}) << lastWrite(open.system->server()).body;
    EXPECT_FALSE(holdsUnsavedWork(*shown));
    EXPECT_EQ(shownLineValues(form, row.tab).size(), added) << "the emptied row is gone";

    typeIntoLine(form, row.tab, 0, {row.change});
    pressSave(form, &questions);
    EXPECT_EQ(questions, std::vector<std::string>{});
    const std::vector<std::string> writes = writesSince(open.system->server(), first);
    ASSERT_EQ(writes.size(), 1u) << testing::PrintToString(writes);
    EXPECT_FALSE(writes[0].starts_with("POST")) << writes[0] << "\n" << lastWrite(open.system->server()).body;
    EXPECT_EQ(toldOf(form).color, kSuccessGreen) << toldOf(form).text;
    EXPECT_EQ(open.system->linesOf(row.record.menuPath, record).size(), lines.size());
    EXPECT_FALSE(holdsUnsavedWork(*shown)) << "the change landed";
    EXPECT_EQ(open.system->server().unserved(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(LinePathsWithoutDelete, EmptiedRow, ::testing::ValuesIn(kEmptiedCases),
                         [](const ::testing::TestParamInfo<EmptiedCase>& info) { return info.param.record.system; });

// A new line whose only text is "null" holds what the user typed: leaving the record asks
// about it, and the save, which has no value of it to send, says so and keeps it.
TEST(LineSave, ANewLineWhoseOnlyTextIsNullIsKeptAndTold)
{
    OpenRecord open = openFound(oracleCloudPurchaseOrder());
    ASSERT_TRUE(open.form);
    FormHeaderBloc& form = *open.form;
    const FormHeaderPtr shown = form.formHeaderService().formHeader;
    drawForm(form);
    const std::size_t added = addLine(form, "LINES", {{"Description", "NULL"}});
    EXPECT_TRUE(holdsUnsavedWork(*shown));
    const std::size_t first = open.system->server().requests().size();
    pressSave(form);
    EXPECT_EQ(writesSince(open.system->server(), first), std::vector<std::string>{});
    EXPECT_EQ(toldOf(form).color, kFailureDeepOrange);
    EXPECT_NE(toldOf(form).text.find("line " + std::to_string(added + 1) +
                                     " of Lines: not saved, it holds no value to send"),
              std::string::npos)
        << toldOf(form).text;
    EXPECT_TRUE(holdsUnsavedWork(*shown));
    EXPECT_EQ(shownLineValues(form, "LINES").size(), added + 1);
}

// Every line of a new order starts with the company typed into the order, and follows it
// while the user types none into the line: a company changed before the save is the one the
// lines show and are created under. The row added and left empty is not sent, and the order
// lands with the one line filled.
TEST(LineSave, EveryNewLineOfANewOrderFollowsItsCompany)
{
    const FoundRecord found = financeOperationsPurchaseOrder();
    OpenRecord open = openFound(found);
    ASSERT_TRUE(open.form);
    RunningSystem& system = *open.system;
    const std::vector<Json> before = system.records(found.menuPath);
    const std::shared_ptr<FormHeaderBloc> form = open.road->createNew();
    ASSERT_TRUE(form);
    drawForm(*form);
    const FormHeaderPtr order = form->formHeaderService().formHeader;
    typeInto(order, "dataAreaId", "usmf");
    typeInto(order, "OrderVendorAccountNumber", "US-104");

    const auto companyOfLine = [&form](std::size_t index) {
        return textForm(shownLineValues(*form, "LINES").at(index).value("dataAreaId", Json()));
    };
    EXPECT_EQ(companyOfLine(0), "usmf");
    typeIntoLine(*form, "LINES", 0, {{"ItemNumber", "D0003"}, {"OrderedPurchaseQuantity", "3"}});
    pressRowMenu(*form, "LINES", 0, FormAction::add);
    EXPECT_EQ(companyOfLine(1), "usmf");
    typeInto(order, "dataAreaId", "demf");
    EXPECT_EQ(companyOfLine(0), "demf");
    EXPECT_EQ(companyOfLine(1), "demf");

    std::vector<std::string> questions;
    pressSave(*form, &questions);
    EXPECT_EQ(questions, std::vector<std::string>{});
    EXPECT_EQ(toldOf(*form).color, kSuccessGreen) << toldOf(*form).text;
    const std::vector<Json> made = notIn(system.records(found.menuPath), before);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].value("dataAreaId", ""), "demf");
    const std::vector<Json> lines = system.linesOf(found.menuPath, made[0]);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].value("ItemNumber", ""), "D0003");
    EXPECT_EQ(lines[0].value("dataAreaId", ""), "demf");
}

}  // namespace
}  // namespace plexar::test
