// A record made in the program's form and saved, on every bundled system that takes new
// records: made by "Create New" on the search screen, by "Create New" or by "Copy Form" in
// the menu of an open record. From its first save on the form is the new record: it shows
// the record as the service holds it (its number, its lines with their keys), a change
// typed then and saved lands on that record, and nothing is made twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "e2e/program_roads.h"
#include "e2e/running_systems.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

enum class MadeBy { searchCreateNew, createNewFromOpen, copyForm };

std::string nameOf(MadeBy road)
{
    switch (road) {
    case MadeBy::searchCreateNew:
        return "CreateNewOnSearch";
    case MadeBy::createNewFromOpen:
        return "CreateNewFromOpen";
    case MadeBy::copyForm:
        return "CopyForm";
    }
    return "";
}

constexpr MadeBy kEveryRoad[] = {MadeBy::searchCreateNew, MadeBy::createNewFromOpen, MadeBy::copyForm};

struct MadeCase {
    FoundRecord record;                                      // opened for Create New and Copy Form from it
    std::vector<std::string> key;                            // the members that name a record at the service
    std::vector<std::pair<std::string, std::string>> typed;  // into a new record before its first save
    std::pair<std::string, std::string> change;              // into the record after its first save
    Json changeStored;                                       // how the service keeps the change
    std::string number;                                      // the member the service gives a new record
    std::vector<std::string> lineKey;  // the members the service names a new line by; none without lines
    bool copyOnly = false;             // a record made by Copy Form alone
};

const std::vector<MadeCase> kMadeCases = {
    {{"SapPurchaseOrder", runSap, "SAP_PURCHASE_ORDERS", {{"Supplier", "17300001"}}, {{"PurchaseOrder", "4500000001"}}},
     {"PurchaseOrder"},
     {{"CompanyCode", "1710"}, {"PurchaseOrderType", "NB"}, {"Supplier", "17300002"}},
     {"DocumentCurrency", "EUR"}, "EUR", "PurchaseOrder", {"PurchaseOrder", "PurchaseOrderItem"}},
    {{"BusinessCentralPurchaseOrder", runBusinessCentral, "BC_PURCHASE_ORDERS", {{"number", "106001"}},
      {{"number", "106001"}}},
     {"id"}, {{"vendorNumber", "30000"}}, {"orderDate", "2024-07-01"}, "2024-07-01", "number", {"id"}},
    {{"FinanceOperationsPurchaseOrder", runFinanceOperations, "D365_PURCHASE_ORDERS",
      {{"PurchaseOrderNumber", "00000101"}}, {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}}},
     {"dataAreaId", "PurchaseOrderNumber"},
     {{"dataAreaId", "usmf"}, {"OrderVendorAccountNumber", "US-104"}},
     {"PurchaseOrderName", "Desks"}, "Desks", "PurchaseOrderNumber", {"PurchaseOrderNumber", "LineNumber"}},
    {{"OracleCloudPurchaseOrder", runOracleCloud, "ORA_PURCHASE_ORDERS", {{"OrderNumber", "US164"}},
      {{"OrderNumber", "US164"}}},
     {"POHeaderId"}, {{"ProcurementBU", "Vision Operations"}, {"Supplier", "Lee Supplies"}},
     {"SupplierSite", "Lee US2"}, "Lee US2", "OrderNumber", {"POLineId"}},
    {{"OracleCloudRequisition", runOracleCloud, "ORA_PURCHASE_REQUISITIONS", {{"Requisition", "REQ-400"}},
      {{"Requisition", "REQ-400"}}},
     {"RequisitionHeaderId"}, {}, {"Description", "Monitors"}, "Monitors", "Requisition",
     {"RequisitionLineId", "LineStatus"}, true},
    {{"ServiceNowIncident", runServiceNow, "SN_INCIDENTS", {}, {{"short_description", "Unable to connect to email"}}},
     {"sys_id"}, {{"short_description", "Printer jammed"}, {"caller_id", kServiceNowCaller}},
     {"urgency", "1"}, "1", "number", {}},
    {{"SalesforceAccount", runSalesforce, "SF_ACCOUNTS", {}, {{"Name", "Edge Communications"}}},
     {"Id"}, {{"Name", "Plexar Works"}}, {"Industry", "Energy"}, "Energy", "Id", {}},
    {{"QuickBooksCustomer", runQuickBooks, "QB_CUSTOMERS", {}, {{"Id", "1"}}},
     {"Id"}, {{"DisplayName", "Plexar Customer"}}, {"CompanyName", "Plexar Works"}, "Plexar Works", "Id", {}},
    {{"QuickBooksInvoice", runQuickBooks, "QB_INVOICES", {}, {{"DocNumber", "1037"}}},
     {"Id"}, {}, {"DueDate", "2024-05-01"}, "2024-05-01", "DocNumber", {}, true},
};

// The field whose label and value name each system's record in the line a save tells.
const std::map<std::string, std::pair<std::string, std::string>> kNamedBy = {
    {"SapPurchaseOrder", {"Purchase Order", "PurchaseOrder"}},
    {"BusinessCentralPurchaseOrder", {"Number", "number"}},
    {"FinanceOperationsPurchaseOrder", {"Purchase Order", "PurchaseOrderNumber"}},
    {"OracleCloudPurchaseOrder", {"Order Number", "OrderNumber"}},
    {"OracleCloudRequisition", {"Requisition", "Requisition"}},
    {"ServiceNowIncident", {"Number", "number"}},
    {"SalesforceAccount", {"Account Name", "Name"}},
    {"QuickBooksCustomer", {"Display Name", "DisplayName"}},
    {"QuickBooksInvoice", {"Invoice No.", "DocNumber"}},
};

struct MadeRoad {
    MadeCase made;
    MadeBy road;
};

void PrintTo(const MadeRoad& row, std::ostream* out)
{
    *out << row.made.record.system << " " << nameOf(row.road);
}

std::vector<MadeRoad> madeRoads()
{
    std::vector<MadeRoad> roads;
    for (const MadeCase& made : kMadeCases)
        for (MadeBy road : kEveryRoad)
            if (!made.copyOnly || road == MadeBy::copyForm)
                roads.push_back({made, road});
    return roads;
}

// The text the form shows in its field of that name.
std::string shownText(const FormHeader& record, const std::string& field)
{
    if (record.formFields)
        for (const MenuFormField& shown : *record.formFields)
            if (shown.name == field)
                return shown.textEditingController.value_or("");
    ADD_FAILURE() << "The form has no field " << field;
    return "";
}

// Each line's values of `members`, in a stable order.
std::vector<Json> lineKeys(const std::vector<Json>& lines, const std::vector<std::string>& members)
{
    std::vector<Json> keys;
    for (const Json& line : lines) {
        Json key = membersOf(line, members);
        for (auto& [member, value] : key.items())
            value = textForm(value);
        keys.push_back(std::move(key));
    }
    std::sort(keys.begin(), keys.end(), [](const Json& a, const Json& b) { return a.dump() < b.dump(); });
    return keys;
}

// The rows the form's child tabs show, as the form screen draws them.
std::vector<Json> shownLines(FormHeaderBloc& form)
{
    std::vector<Json> rows;
    ViewDocuments documents;
    for (const std::string& title : tabTitles(form))
        if (title != "Basics" && title != "Actions")
            for (const Json& row : showTab(form, title, documents).rows)
                rows.push_back(row);
    return rows;
}

// The fields a tab of the form shows, as the form screen draws it: a record's fields (a
// reference by its links), or the columns of its lines.
std::vector<std::string> drawnFields(FormHeaderBloc& form, const std::string& title)
{
    ViewDocuments documents;
    const FormTabView tab = showTab(form, title, documents);
    std::vector<std::string> names;
    for (const SectionLayout& section : tab.sections)
        for (const CellLayout& cell : section.cells)
            names.push_back(cell.kind == CellLayout::Kind::control ? cell.description.eName.value_or("") : cell.key);
    for (const LineColumn& column : tab.lines.columns)
        names.push_back(column.name);
    std::ranges::sort(names);
    return names;
}

// The fields each tab but "Actions" shows, by the tab's title.
std::map<std::string, std::vector<std::string>> drawnTabs(FormHeaderBloc& form)
{
    std::map<std::string, std::vector<std::string>> tabs;
    for (const std::string& title : tabTitles(form))
        if (title != "Actions")
            tabs[title] = drawnFields(form, title);
    return tabs;
}

// The form "Create New" or "Copy Form" made, drawn, the texts typed into a new record.
std::shared_ptr<FormHeaderBloc> madeForm(const MadeRoad& row, OpenRecord& open)
{
    drawForm(*open.form);
    std::shared_ptr<FormHeaderBloc> form = open.form;
    if (row.road == MadeBy::searchCreateNew)
        form = open.road->createNew();
    else
        pressMenu(*form, row.road == MadeBy::copyForm ? FormAction::duplicateHeader : FormAction::addHeader);
    if (!form || form->state().kind != FormHeaderStateKind::loaded) {
        ADD_FAILURE() << "No new record: " << (form ? form->state().message.value_or("") : "");
        return nullptr;
    }
    drawForm(*form);
    if (row.road != MadeBy::copyForm)
        for (const auto& [field, text] : row.made.typed)
            typeInto(form->formHeaderService().formHeader, field, text);
    return form;
}

class MadeRecord : public ::testing::TestWithParam<MadeRoad> {};

TEST_P(MadeRecord, IsTheNewRecordFromItsFirstSaveOn)
{
    const MadeCase& row = GetParam().made;
    OpenRecord open = openFound(row.record);
    ASSERT_TRUE(open.form);
    RunningSystem& system = *open.system;
    const std::string& path = row.record.menuPath;
    const std::vector<Json> before = system.records(path);
    const Json source = recordWith(before, row.record.source);
    const std::vector<Json> sourceLines = system.linesOf(path, source);

    const std::shared_ptr<FormHeaderBloc> form = madeForm(GetParam(), open);
    ASSERT_TRUE(form);
    const std::map<std::string, std::vector<std::string>> shownBefore = drawnTabs(*form);
    std::vector<std::string> questions;
    const FormHeaderPtr saved = pressSave(*form, &questions);
    ASSERT_EQ(saved->status, FormHeaderStatus::updated) << saved->statusMessage.value_or("") << "\n"
                                                        << lastWrite(system.server()).body;
    EXPECT_EQ(questions, std::vector<std::string>{}) << "nothing the user left empty is missing";
    const std::vector<Json> created = system.records(path);
    const std::vector<Json> made = notIn(created, before);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(notIn(before, created), std::vector<Json>{}) << "no record the service held changed";
    const std::vector<Json> madeLines = system.linesOf(path, made[0]);
    if (GetParam().road == MadeBy::copyForm) {
        EXPECT_EQ(madeLines.size(), sourceLines.size()) << lastWrite(system.server()).body;
    }

    // The form shows the new record as the service holds it, and tells in one line which
    // record was made.
    const FormHeaderPtr record = form->formHeaderService().formHeader;
    EXPECT_EQ(shownText(*record, row.number), textForm(made[0].value(row.number, Json())));
    const auto& [label, member] = kNamedBy.at(row.record.system);
    // A service that makes the lines after their record is told the lines it added too.
    const std::string named = "Created: " + label + " " + shownText(*record, member);
    EXPECT_EQ(saved->statusMessage.value_or("").substr(0, saved->statusMessage.value_or("").find(',')), named);
    // It keeps every field it showed, those the service does not answer too; a tab of lines
    // the create made none in shows what any record without lines shows.
    for (const auto& [title, shown] : shownBefore) {
        if (title != "Basics" && madeLines.empty())
            continue;
        std::vector<std::string> gone;
        std::ranges::set_difference(shown, drawnFields(*form, title), std::back_inserter(gone));
        EXPECT_EQ(gone, std::vector<std::string>{}) << "fields gone from the tab " << title;
    }
    const std::vector<std::string> basics = drawnFields(*form, "Basics");
    EXPECT_NE(std::ranges::find(basics, row.change.first), basics.end()) << row.change.first << " is on the form";
    if (!row.lineKey.empty() && GetParam().road == MadeBy::copyForm) {
        EXPECT_EQ(lineKeys(shownLines(*form), row.lineKey), lineKeys(madeLines, row.lineKey));
    }

    // A change typed now and saved lands on the new record; nothing is made again.
    const std::size_t first = system.server().requests().size();
    typeInto(record, row.change.first, row.change.second);
    const FormHeaderPtr changed = pressSave(*form, &questions);
    ASSERT_EQ(changed->status, FormHeaderStatus::updated) << changed->statusMessage.value_or("") << "\n"
                                                          << lastWrite(system.server()).body;
    EXPECT_EQ(changed->statusMessage, "Saved: " + label + " " + shownText(*record, member));
    EXPECT_EQ(questions, std::vector<std::string>{});
    EXPECT_EQ(writesSince(system.server(), first).size(), 1u);
    const std::vector<Json> now = system.records(path);
    EXPECT_EQ(now.size(), created.size());
    const Json stored = recordWith(now, membersOf(made[0], row.key));
    EXPECT_EQ(stored.value(row.change.first, Json()), row.changeStored);
    EXPECT_EQ(system.linesOf(path, stored).size(), madeLines.size());
    EXPECT_EQ(recordWith(now, row.record.source), source) << "the source stays as it was";
    EXPECT_EQ(system.linesOf(path, source), sourceLines);
    EXPECT_EQ(system.server().unserved(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryBundledSystem, MadeRecord, ::testing::ValuesIn(madeRoads()),
                         [](const ::testing::TestParamInfo<MadeRoad>& info) {
                             return info.param.made.record.system + "_" + nameOf(info.param.road);
                         });

}  // namespace
}  // namespace plexar::test
