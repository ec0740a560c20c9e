// What the user types into a record's form and saves, through the program's own roads (a
// search row opened, the form drawn, its fields typed into as their controls hand them on,
// the Save button as the form screen runs it) against services that refuse what the real
// ones refuse: a text a field cannot read stops the save, names the field, sends nothing
// and stays as typed; and what a save sends is what the form shows.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "e2e/program_roads.h"
#include "e2e/running_systems.h"
#include "fields/date_field_state.h"
#include "fields/field_edit.h"
#include "form/save_outcome.h"
#include "support/test_services.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

const auto kNow = std::chrono::sys_days{std::chrono::year{2025} / 1 / 10} + std::chrono::hours{12};

// The cell the tab of that title draws for the field; a test failure without one.
std::optional<FieldDescription> cellOf(FormHeaderBloc& form, const std::string& tab, const std::string& field)
{
    ViewDocuments documents;
    for (const SectionLayout& section : showTab(form, tab, documents).sections)
        for (const CellLayout& cell : section.cells)
            if (cell.kind == CellLayout::Kind::control && cell.description.eName == field)
                return cell.description;
    ADD_FAILURE() << "The tab " << tab << " draws no field " << field;
    return std::nullopt;
}

// The text typed into the date field of that name on the Basics tab, as its control reads
// it when the field is left and hands it on.
void typeIntoDate(FormHeaderBloc& form, const std::string& field, const std::string& text)
{
    const auto cell = cellOf(form, "Basics", field);
    if (!cell)
        return;
    DateFieldState control(*cell, kNow);
    control.setFieldValue();
    const FormHeaderPtr record = form.formHeaderService().formHeader;
    if (const auto edit = control.typeText(text))
        applyFieldEdit(FieldEditParts::of(test::session()), *edit, {record, record});
}

// The text the form shows in its field of that name.
std::string fieldTextOf(const FormHeader& record, const std::string& field)
{
    for (const MenuFormField& shown : *record.formFields)
        if (shown.name == field)
            return shown.textEditingController.value_or("");
    ADD_FAILURE() << "The form has no field " << field;
    return "";
}

struct UnreadableCase {
    FoundRecord record;
    std::string field;  // a date of the record, or a number of its first line on the tab `linesTab`
    std::string linesTab;
    std::string unreadable;
    std::string message;  // what the save says
    std::string mended;
    Json stored;  // how the service keeps the mended text
};

void PrintTo(const UnreadableCase& row, std::ostream* out)
{
    *out << row.record.system;
}

constexpr const char* kQuantityUnread = R"(Quantity: "12,,5" cannot be read. Type a number, such as 1234.5 or -2)";

const std::vector<UnreadableCase> kUnreadableCases = {
    {{"BusinessCentralNoSuchDay", runBusinessCentral, "BC_PURCHASE_ORDERS", {{"number", "106001"}},
      {{"number", "106001"}}},
     "orderDate", "", "2025-13-45", R"(Order Date: "2025-13-45" cannot be read. Type the date as YYYY-MM-DD)",
     "2025-05-01", "2025-05-01"},
    // Year 0 would go to SAP as an OData date that no form could show again.
    {{"SapYearZero", runSap, "SAP_PURCHASE_ORDERS", {{"Supplier", "17300001"}}, {{"PurchaseOrder", "4500000001"}}},
     "PurchaseOrderDate", "", "0000-01-01",
     R"(Order Date: "0000-01-01" cannot be read. Type a date from 1901-01-01 to 2101-01-01)", "2025-05-01",
     "/Date(1746057600000)/"},
    // A day the service keeps as a moment goes back as one.
    {{"FinanceOperationsRequestedDelivery", runFinanceOperations, "D365_PURCHASE_ORDERS",
      {{"PurchaseOrderNumber", "00000101"}}, {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}}},
     "RequestedDeliveryDate", "", "2025-13-45",
     R"(Requested Delivery: "2025-13-45" cannot be read. Type the date as YYYY-MM-DD)", "2025-05-01",
     "2025-05-01T12:00:00Z"},
    {{"QuickBooksYearTypo", runQuickBooks, "QB_INVOICES", {}, {{"DocNumber", "1037"}}},
     "DueDate", "", "0205-05-01",
     R"(Due Date: "0205-05-01" cannot be read. Type a date from 1901-01-01 to 2101-01-01)", "2025-05-01",
     "2025-05-01"},
    {{"BusinessCentralLineQuantity", runBusinessCentral, "BC_PURCHASE_ORDERS", {{"number", "106001"}},
      {{"number", "106001"}}},
     "quantity", "LINES", "12,5", R"(Quantity: "12,5" cannot be read. Type a number, such as 1234.5 or -2)", "12.5",
     12.5},
    // A tab made from the record's navigation property reads its cells as the item's
    // menu path declares them.
    {{"SapItemQuantity", runSap, "SAP_PURCHASE_ORDERS", {{"Supplier", "17300001"}}, {{"PurchaseOrder", "4500000001"}}},
     "OrderQuantity", "PurchaseOrderItem", "12,,5", kQuantityUnread, "12.5", "12.5"},
    {{"OracleCloudLineQuantity", runOracleCloud, "ORA_PURCHASE_ORDERS", {{"OrderNumber", "US164"}},
      {{"OrderNumber", "US164"}}},
     "Quantity", "LINES", "12,,5", kQuantityUnread, "12.5", 12.5},
    {{"OracleCloudRequisitionLineQuantity", runOracleCloud, "ORA_PURCHASE_REQUISITIONS", {{"Requisition", "REQ-400"}},
      {{"Requisition", "REQ-400"}}},
     "Quantity", "LINES", "12,,5", kQuantityUnread, "12.5", 12.5},
    {{"FinanceOperationsLineQuantity", runFinanceOperations, "D365_PURCHASE_ORDERS",
      {{"PurchaseOrderNumber", "00000101"}}, {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}}},
     "OrderedPurchaseQuantity", "LINES", "12,,5", kQuantityUnread, "12.5", 12.5},
};

class UnreadableText : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableText, StopsTheSaveSendsNothingAndStaysUntilMended)
{
    const UnreadableCase& row = GetParam();
    OpenRecord open = openFound(row.record);
    ASSERT_TRUE(open.form);
    RunningSystem& system = *open.system;
    FormHeaderBloc& form = *open.form;
    drawForm(form);
    const FormHeaderPtr record = form.formHeaderService().formHeader;
    ViewDocuments documents;
    const FormHeaderPtr typedInto =
        row.linesTab.empty() ? record : lineOf(showTab(form, row.linesTab, documents), 0, documents);
    ASSERT_TRUE(typedInto);
    const auto type = [&](const std::string& text) {
        if (row.linesTab.empty())
            typeIntoDate(form, row.field, text);
        else
            typeInto(typedInto, row.field, text, record);
    };
    const std::size_t opened = system.server().requests().size();

    type(row.unreadable);
    std::vector<std::string> questions;
    const FormHeaderPtr refused = pressSave(form, &questions);
    EXPECT_EQ(refused->status, FormHeaderStatus::validationFailedForSave);
    EXPECT_EQ(refused->statusMessage, row.message);
    EXPECT_EQ(questions, std::vector<std::string>{});
    EXPECT_EQ(writesSince(system.server(), opened), std::vector<std::string>{}) << "nothing is sent";
    EXPECT_EQ(fieldTextOf(*typedInto, row.field), row.unreadable) << "the text stays as typed";
    const FormOutcome shown = toldOf(form);
    EXPECT_EQ(shown.text, row.message + "\nError in completing the last action.");
    EXPECT_EQ(shown.color, kFailureDeepOrange);

    type(row.mended);
    const FormHeaderPtr saved = pressSave(form);
    EXPECT_NE(saved->status, FormHeaderStatus::validationFailedForSave) << saved->statusMessage.value_or("");
    EXPECT_NE(saved->status, FormHeaderStatus::updateFailed) << saved->statusMessage.value_or("");
    ASSERT_EQ(writesSince(system.server(), opened).size(), 1u);
    const Json body = Json::parse(lastWrite(system.server()).body);
    const Json sent = body.contains("d") ? body["d"] : body;  // an OData version 2 record
    EXPECT_EQ(sent.value(row.field, Json()), row.stored) << body.dump();
    EXPECT_EQ(system.server().unserved(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Fields, UnreadableText, ::testing::ValuesIn(kUnreadableCases),
                         [](const auto& info) { return info.param.record.system; });

// An Oracle purchase order's lines offer no organisation to choose: an item typed into one
// asks for none, stays as typed, and the create carries it as the cell shows it.
TEST(WhatIsSent, AnItemTypedWhereNoOrganisationIsOfferedStaysAndGoesOutAsTheCellShowsIt)
{
    OpenRecord open = openFound({"OracleCloudPurchaseOrder", runOracleCloud, "ORA_PURCHASE_ORDERS",
                                 {{"OrderNumber", "US164"}}, {{"OrderNumber", "US164"}}});
    ASSERT_TRUE(open.form);
    FormHeaderBloc& form = *open.form;
    drawForm(form);
    pressMenu(form, FormAction::duplicateHeader);
    ViewDocuments documents;
    const FormHeaderPtr line = lineOf(showTab(form, "LINES", documents), 0, documents);
    ASSERT_TRUE(line);
    const FieldEditOutcome outcome = applyFieldEdit(FieldEditParts::of(test::session()),
        {.kind = FieldEditKind::leftText, .fieldName = "Item", .definition = MenuFormField("Item"),
         .text = "AS99001", .valueChanged = true},
        {line, form.formHeaderService().formHeader});
    EXPECT_EQ(outcome.text, std::nullopt);
    EXPECT_FALSE(outcome.message) << outcome.message->text;
    EXPECT_EQ(fieldTextOf(*line, "Item"), "AS99001");

    const FormHeaderPtr saved = pressSave(form);
    ASSERT_EQ(saved->status, FormHeaderStatus::updated) << saved->statusMessage.value_or("");
    const RecordedRequest post = lastWrite(open.system->server());
    ASSERT_EQ(post.method, "POST");
    const Json sentLine = Json::parse(post.body).at("lines").at(0);
    EXPECT_EQ(sentLine.value("Item", Json("")), "AS99001") << post.body;
}

// A reference typed anew names the record typed alone: none of the words of the one it
// named before go with it.
TEST(WhatIsSent, ATypedReferenceGoesWithoutTheNameOfTheRecordItNamedBefore)
{
    OpenRecord open = openFound({"QuickBooksInvoice", runQuickBooks, "QB_INVOICES", {}, {{"DocNumber", "1037"}}});
    ASSERT_TRUE(open.form);
    FormHeaderBloc& form = *open.form;
    drawForm(form);
    const FormHeaderPtr record = form.formHeaderService().formHeader;
    ASSERT_EQ(fieldTextOf(*record, "CustomerRef"), "1");
    typeInto(record, "CustomerRef", "58");
    const FormHeaderPtr saved = pressSave(form);
    ASSERT_EQ(saved->status, FormHeaderStatus::updated) << saved->statusMessage.value_or("");
    const Json sent = Json::parse(lastWrite(open.system->server()).body);
    EXPECT_EQ(sent.value("CustomerRef", Json()), (Json{{"value", "58"}})) << sent.dump();
    EXPECT_EQ(recordWith(open.system->records("QB_INVOICES"), {{"DocNumber", "1037"}})["CustomerRef"],
              (Json{{"value", "58"}}));
}

// A service that keeps its days as moments ("2025-04-07T12:00:00Z") has its date field show
// the day, and a day typed over it goes out in the form the service wrote it.
TEST(WhatIsSent, ADayKeptAsAMomentIsShownAsTheDayAndGoesBackAsAMoment)
{
    const FoundRecord found = financeOperationsPurchaseOrder();
    OpenRecord open = openFound(found);
    ASSERT_TRUE(open.form);
    FormHeaderBloc& form = *open.form;
    drawForm(form);
    const auto cell = cellOf(form, "Basics", "RequestedDeliveryDate");
    ASSERT_TRUE(cell);
    DateFieldState control(*cell, kNow);
    control.setFieldValue();
    EXPECT_EQ(control.shownText(), "2025-04-07");

    typeIntoDate(form, "RequestedDeliveryDate", "2025-04-09");
    const FormHeaderPtr saved = pressSave(form);
    ASSERT_EQ(saved->status, FormHeaderStatus::updated) << saved->statusMessage.value_or("");
    EXPECT_EQ(Json::parse(lastWrite(open.system->server()).body).value("RequestedDeliveryDate", Json()),
              "2025-04-09T12:00:00Z");
    EXPECT_EQ(recordWith(open.system->records(found.menuPath), found.source)["RequestedDeliveryDate"],
              "2025-04-09T12:00:00Z");
}

// What the service keeps itself and takes in no write (its audit values) is shown read-only,
// as a value of its kind: its moments as dates and times, its flag as a switch.
TEST(WhatIsSent, TheValuesTheServiceKeepsItselfAreShownReadOnlyAsTheirKind)
{
    OpenRecord open = openFound({"SalesforceAccount", runSalesforce, "SF_ACCOUNTS", {}, {{"Name", "Edge Communications"}}});
    ASSERT_TRUE(open.form);
    FormHeaderBloc& form = *open.form;
    drawForm(form);
    const std::pair<const char*, InputType> kept[] = {
        {"CreatedDate", InputType::dateTime},     {"LastModifiedDate", InputType::dateTime},
        {"SystemModstamp", InputType::dateTime},  {"CreatedById", InputType::textField},
        {"LastModifiedById", InputType::textField}, {"IsDeleted", InputType::checkBox}};
    for (const auto& [field, kind] : kept) {
        SCOPED_TRACE(field);
        const auto cell = cellOf(form, "Basics", field);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->isReadOnly, true);
        EXPECT_EQ(cell->inputType, kind);
    }
    const auto created = cellOf(form, "Basics", "CreatedDate");
    ASSERT_TRUE(created);
    DateFieldState date(*created, kNow);
    date.setFieldValue();
    EXPECT_EQ(date.shownText(), "2024-03-01T09:30:00.000+00:00");
    EXPECT_EQ(date.typeText("2025-05-01"), std::nullopt) << "it takes no typing";

    typeInto(form.formHeaderService().formHeader, "Industry", "Energy");
    ASSERT_EQ(pressSave(form)->status, FormHeaderStatus::updated);
    EXPECT_EQ(Json::parse(lastWrite(open.system->server()).body), (Json{{"Industry", "Energy"}}));
}

}  // namespace
}  // namespace plexar::test
