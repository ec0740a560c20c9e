// Lines the user adds with "Add New Entity" in a line's row menu, on every bundled system
// whose records have lines, through the program's own roads (a search row opened or
// "Create New" on the search screen, the tabs drawn, the row menu, typing, the Save button)
// against services that refuse what the real ones refuse: a line naming a key the service
// gives or one another line has, a line posted anywhere but under its record; and the saves
// after the one that made a line, which change it and never make it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/rest_service.h"
#include "e2e/business_central_service.h"
#include "e2e/oracle_cloud_service.h"
#include "e2e/program_roads.h"
#include "e2e/running_systems.h"
#include "e2e/sap_service.h"
#include "form/save_outcome.h"
#include "form/user_edits.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

using Typed = std::vector<std::pair<std::string, std::string>>;

struct LineCase {
    FoundRecord record;                 // opened to add a line to; its search makes new records
    std::string openTab;                // the tab of an open record's lines
    std::string newTab;                 // the tab of a new record's lines
    Typed header;                       // typed into a new record
    Typed first;                        // typed into a first line
    Typed second;                       // typed into a line added after it
    std::pair<std::string, std::string> change;  // typed into an existing line of the open record
    std::string linesOf;                // the path a line of the open record is created at
    std::vector<std::string> lineKey;   // what the service names a line by: never copied from another line
    std::vector<std::string> fromHeader = {};  // members a new line takes from its record, as the record holds them
    std::vector<std::string> alsoSent = {};    // members besides the typed ones a new line is sent with
    // The member that numbers a new record's lines, and the numbers its first two lines land with,
    // where the program numbers them.
    std::pair<std::string, std::vector<std::string>> newRecordLineNumbers = {};
    // What a copy of a line takes anew (from `second`) before it is saved: a number the user
    // gives each line, which no two lines share.
    std::vector<std::string> retypedInCopy = {};
};

void PrintTo(const LineCase& row, std::ostream* out)
{
    *out << row.record.system;
}

std::string lineCaseName(const ::testing::TestParamInfo<LineCase>& info)
{
    return info.param.record.system;
}

// The first purchase order of the Business Central service, at its own address.
const std::string kBusinessCentralOrder = business_central::kRoot + "/companies(" + business_central::kCompanyId +
                                          ")/purchaseOrders(5d110005-2b6e-ee11-8df0-00000000000e)";
const std::string kSapOrders = std::string(sap::kRoot) + "API_PURCHASEORDER_PROCESS_SRV/";
const std::string kOracleOrders = kOracleRoot + "/purchaseOrders";

const std::vector<LineCase> kLineCases = {
    {{"SapPurchaseOrder", runSap, "SAP_PURCHASE_ORDERS", {{"Supplier", "17300001"}}, {{"PurchaseOrder", "4500000001"}}},
     "PurchaseOrderItem", "ITEMS",
     {{"CompanyCode", "1710"}, {"PurchaseOrderType", "NB"}, {"Supplier", "17300002"}},
     {{"Material", "TG11"}, {"OrderQuantity", "3"}, {"Plant", "1710"}},
     {{"Material", "TG12"}, {"OrderQuantity", "4"}, {"Plant", "1710"}},
     {"OrderQuantity", "8"},
     kSapOrders + "A_PurchaseOrder('4500000001')/to_PurchaseOrderItem",
     {"PurchaseOrderItem"}, {}, {}, {"PurchaseOrderItem", {"00010", "00020"}}},
    {{"BusinessCentralPurchaseOrder", runBusinessCentral, "BC_PURCHASE_ORDERS", {{"number", "106001"}},
      {{"number", "106001"}}},
     "LINES", "LINES", {{"vendorNumber", "30000"}},
     {{"lineType", "Item"}, {"lineObjectNumber", "1968-S"}, {"quantity", "3"}, {"directUnitCost", "148.3"}},
     {{"lineType", "Item"}, {"lineObjectNumber", "1896-S"}, {"quantity", "2"}},
     {"quantity", "9"}, kBusinessCentralOrder + "/purchaseOrderLines", {"id"}},
    {{"FinanceOperationsPurchaseOrder", runFinanceOperations, "D365_PURCHASE_ORDERS",
      {{"PurchaseOrderNumber", "00000101"}}, {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}}},
     "LINES", "LINES", {{"dataAreaId", "usmf"}, {"OrderVendorAccountNumber", "US-104"}},
     {{"ItemNumber", "D0003"}, {"OrderedPurchaseQuantity", "3"}, {"PurchaseUnitSymbol", "ea"}},
     {{"ItemNumber", "D0004"}, {"OrderedPurchaseQuantity", "2"}},
     {"OrderedPurchaseQuantity", "12"}, "/data/PurchaseOrderLinesV2", {"LineNumber"}, {"dataAreaId"},
     {"dataAreaId", "PurchaseOrderNumber"}},
    {{"OracleCloudPurchaseOrder", runOracleCloud, "ORA_PURCHASE_ORDERS", {{"OrderNumber", "US164"}},
      {{"OrderNumber", "US164"}}},
     "LINES", "LINES", {{"ProcurementBU", "Vision Operations"}, {"Supplier", "Lee Supplies"}},
     {{"LineNumber", "1"}, {"Description", "Standing desk"}, {"Quantity", "3"}, {"Price", "410.5"}},
     {{"LineNumber", "2"}, {"Description", "Desk lamp"}, {"Quantity", "6"}},
     {"Quantity", "7"}, kOracleOrders + "/300100/child/lines", {"POLineId"}, {}, {}, {}, {"LineNumber"}},
    {{"OracleCloudRequisition", runOracleCloud, "ORA_PURCHASE_REQUISITIONS", {{"Requisition", "REQ-400"}},
      {{"Requisition", "REQ-400"}}},
     "LINES", "LINES", {{"RequisitioningBU", "Vision Operations"}, {"Description", "Monitors"}},
     {{"LineNumber", "1"}, {"ItemDescription", "Monitor 27 inch"}, {"Quantity", "2"}, {"CurrencyCode", "USD"}},
     {{"LineNumber", "3"}, {"ItemDescription", "Monitor arm"}, {"Quantity", "2"}},
     {"Quantity", "3"}, kOracleRoot + "/purchaseRequisitions/400/child/lines",
     {"RequisitionLineId", "LineStatus"}, {}, {}, {}, {"LineNumber"}},
};

// Whether the line the service keeps holds every typed text (as the service keeps it).
bool holdsTyped(const Json& line, const Typed& typed)
{
    return std::ranges::all_of(typed, [&](const auto& entry) {
        return textForm(line.value(entry.first, Json())) == entry.second;
    });
}

std::string linesText(const std::vector<Json>& lines)
{
    std::string shown;
    for (const Json& line : lines)
        shown += "\n  " + line.dump();
    return shown;
}

// The save as the form shows it: green when it says everything was saved.
void expectSaidSaved(FormHeaderBloc& form, RunningSystem& system)
{
    pressSave(form);
    const FormOutcome shown = toldOf(form);
    EXPECT_EQ(shown.color, kSuccessGreen) << shown.text << "\n" << lastWrite(system.server()).body;
}

void typeLine(FormHeaderBloc& form, const std::string& tab, std::size_t index, const Typed& typed)
{
    ViewDocuments documents;
    const FormHeaderPtr line = lineOf(showTab(form, tab, documents), index, documents);
    ASSERT_TRUE(line);
    for (const auto& [field, text] : typed)
        typeInto(line, field, text, form.formHeaderService().formHeader);
}

// What the rows of the tab show: each row's values and its title.
struct ShownRows {
    std::vector<Json> values;
    std::vector<std::string> titles;
};

ShownRows shownRows(FormHeaderBloc& form, const std::string& tab)
{
    ViewDocuments documents;
    ShownRows shown;
    for (const LineRowLayout& row : showTab(form, tab, documents).lines.rows) {
        shown.values.push_back(row.values);
        shown.titles.push_back(row.title);
    }
    return shown;
}

void expectNoNewRowMarkers(const ShownRows& rows)
{
    for (const std::string& title : rows.titles) {
        EXPECT_EQ(title.find("NewElement"), std::string::npos) << title;
    }
}

// Typed texts with a change typed over them.
Typed changed(Typed typed, const std::pair<std::string, std::string>& change)
{
    std::erase_if(typed, [&](const auto& entry) { return entry.first == change.first; });
    typed.push_back(change);
    return typed;
}

// "Create New" of the search, the header and a first line typed, a second line added and
// typed, Save: the first line never leaves the tab. The record the service made, which a
// test failure leaves null.
Json createWithTwoLines(OpenRecord& open, const LineCase& row, std::shared_ptr<FormHeaderBloc>& form)
{
    RunningSystem& system = *open.system;
    const std::vector<Json> before = system.records(row.record.menuPath);
    form = open.road->createNew();
    if (!form || form->state().kind != FormHeaderStateKind::loaded) {
        ADD_FAILURE() << (form ? form->state().message.value_or("") : "no form");
        return nullptr;
    }
    drawForm(*form);
    const std::vector<std::string> tabs = tabTitles(*form);
    if (std::ranges::find(tabs, row.newTab) == tabs.end()) {
        ADD_FAILURE() << "a new record offers its lines tab: " << testing::PrintToString(tabs);
        return nullptr;
    }
    for (const auto& [field, text] : row.header)
        typeInto(form->formHeaderService().formHeader, field, text);
    typeLine(*form, row.newTab, 0, row.first);
    pressRowMenu(*form, row.newTab, 0, FormAction::add);

    const ShownRows added = shownRows(*form, row.newTab);
    EXPECT_EQ(added.values.size(), 2u);
    EXPECT_TRUE(holdsTyped(added.values.at(0), row.first)) << "the filled row stays: " << added.values[0].dump();
    expectNoNewRowMarkers(added);
    typeLine(*form, row.newTab, 1, row.second);
    EXPECT_TRUE(holdsTyped(shownRows(*form, row.newTab).values.at(0), row.first));

    expectSaidSaved(*form, system);
    const std::vector<Json> made = notIn(system.records(row.record.menuPath), before);
    EXPECT_EQ(made.size(), 1u);
    return made.size() == 1 ? made[0] : Json();
}

// The line at `index` of the tab (and of the record's lines at the service) changed and
// saved, then saved once more with nothing changed: the first save changes that line at
// its own address and makes none, the second sends nothing. The lines the service keeps.
std::vector<Json> changeLineAndSaveTwice(FormHeaderBloc& form, RunningSystem& system, const LineCase& row,
                                         const std::string& tab, std::size_t index, const Json& record)
{
    const std::string& path = row.record.menuPath;
    const std::vector<Json> before = system.linesOf(path, record);
    const std::size_t opened = system.server().requests().size();
    typeLine(form, tab, index, {row.change});
    expectSaidSaved(form, system);
    const std::vector<std::string> writes = writesSince(system.server(), opened);
    EXPECT_EQ(writes.size(), 1u) << testing::PrintToString(writes);
    for (const std::string& write : writes)
        EXPECT_FALSE(write.starts_with("POST")) << write << "\n" << lastWrite(system.server()).body;
    const std::vector<Json> lines = system.linesOf(path, record);
    EXPECT_EQ(lines.size(), before.size()) << linesText(lines);
    if (index < lines.size() && index < before.size()) {
        EXPECT_EQ(membersOf(lines[index], row.lineKey), membersOf(before[index], row.lineKey)) << "the same line";
    }

    const std::size_t saved = system.server().requests().size();
    pressSave(form);
    EXPECT_EQ(writesSince(system.server(), saved), std::vector<std::string>{}) << lastWrite(system.server()).body;
    EXPECT_EQ(system.linesOf(path, record), lines);
    return lines;
}

// The case's record found, opened and drawn, with the record as the service keeps it and the
// lines it keeps of it.
struct OpenedWithLines {
    OpenRecord open;
    Json record;
    std::vector<Json> lines;
};

OpenedWithLines openWithLines(const LineCase& row)
{
    OpenedWithLines opened{.open = openFound(row.record), .record = nullptr, .lines = {}};
    if (!opened.open.form)
        return opened;
    const std::string& path = row.record.menuPath;
    opened.record = recordWith(opened.open.system->records(path), row.record.source);
    opened.lines = opened.open.system->linesOf(path, opened.record);
    drawForm(*opened.open.form);
    return opened;
}

class AddedLine : public ::testing::TestWithParam<LineCase> {};

// "Create New", the header and a first line typed, a second line added and typed: the
// service creates the record with both lines. They are its lines from then on: a change to
// one is sent to that line, and a save with nothing changed sends nothing.
TEST_P(AddedLine, ANewRecordIsCreatedWithEveryLineAddedAndFilledAndTheNextSaveChangesThem)
{
    const LineCase& row = GetParam();
    OpenRecord open = openFound(row.record);
    ASSERT_TRUE(open.form);
    RunningSystem& system = *open.system;
    std::shared_ptr<FormHeaderBloc> form;
    const Json made = createWithTwoLines(open, row, form);
    ASSERT_FALSE(made.is_null());
    const std::vector<Json> created = system.linesOf(row.record.menuPath, made);
    ASSERT_EQ(created.size(), 2u) << linesText(created) << "\n" << lastWrite(system.server()).body;
    EXPECT_TRUE(holdsTyped(created[0], row.first)) << linesText(created);
    EXPECT_TRUE(holdsTyped(created[1], row.second)) << linesText(created);
    const auto& [numberMember, numbers] = row.newRecordLineNumbers;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(textForm(created[i].value(numberMember, Json())), numbers[i]) << linesText(created);
    const std::size_t records = system.records(row.record.menuPath).size();

    drawForm(*form);
    const std::vector<Json> lines = changeLineAndSaveTwice(*form, system, row, row.openTab, 0, made);
    ASSERT_EQ(lines.size(), 2u) << linesText(lines);
    EXPECT_TRUE(holdsTyped(lines[0], changed(row.first, row.change))) << linesText(lines);
    EXPECT_EQ(lines[1], created[1]);
    EXPECT_EQ(system.records(row.record.menuPath).size(), records);
    EXPECT_EQ(system.server().unserved(), std::vector<std::string>{});
}

// A line added to an open record and saved is one of its lines from then on: a change to
// it is sent to that line, and a save with nothing changed sends nothing.
TEST_P(AddedLine, ALineAddedAndSavedIsChangedByTheNextSaveAndSentByNoOther)
{
    const LineCase& row = GetParam();
    OpenRecord open = openFound(row.record);
    ASSERT_TRUE(open.form);
    RunningSystem& system = *open.system;
    FormHeaderBloc& form = *open.form;
    const Json record = recordWith(system.records(row.record.menuPath), row.record.source);
    const std::size_t count = system.linesOf(row.record.menuPath, record).size();
    drawForm(form);
    ASSERT_EQ(shownRows(form, row.openTab).values.size(), count);

    pressRowMenu(form, row.openTab, 0, FormAction::add);
    typeLine(form, row.openTab, count, row.second);
    expectSaidSaved(form, system);
    ASSERT_EQ(system.linesOf(row.record.menuPath, record).size(), count + 1);

    const std::vector<Json> lines = changeLineAndSaveTwice(form, system, row, row.openTab, count, record);
    ASSERT_EQ(lines.size(), count + 1) << linesText(lines);
    EXPECT_TRUE(holdsTyped(lines.back(), changed(row.second, row.change))) << lines.back().dump();
    EXPECT_EQ(system.server().unserved(), std::vector<std::string>{});
}

// An open record gets a line added and filled: it is created once, under the record's own
// lines, with only what was typed (and what the line takes from its record), while the
// record's other lines stay as they were.
TEST_P(AddedLine, ALineAddedToAnOpenRecordLandsOnceUnderItWithOnlyWhatWasTyped)
{
    const LineCase& row = GetParam();
    const OpenedWithLines opened = openWithLines(row);
    ASSERT_TRUE(opened.open.form);
    RunningSystem& system = *opened.open.system;
    const std::string& path = row.record.menuPath;
    FormHeaderBloc& form = *opened.open.form;
    const Json& record = opened.record;
    const std::vector<Json>& linesBefore = opened.lines;
    const std::size_t shownBefore = shownRows(form, row.openTab).values.size();
    ASSERT_EQ(shownBefore, linesBefore.size());

    pressRowMenu(form, row.openTab, 0, FormAction::add);
    const ShownRows added = shownRows(form, row.openTab);
    ASSERT_EQ(added.values.size(), shownBefore + 1);
    const Json& fresh = added.values.back();
    for (const std::string& member : row.lineKey)
        EXPECT_FALSE(StringExtension::isNotNull(fresh.value(member, Json()))) << member << " in " << fresh.dump();
    for (const std::string& member : row.fromHeader)
        EXPECT_EQ(textForm(fresh.value(member, Json())), textForm(record.value(member, Json()))) << member;
    expectNoNewRowMarkers(added);
    EXPECT_EQ(added.titles.back(), "LineSeq " + std::to_string(shownBefore + 1) + " - New line");

    const std::size_t first = system.server().requests().size();
    typeLine(form, row.openTab, shownBefore, row.second);
    expectSaidSaved(form, system);
    EXPECT_EQ(writesSince(system.server(), first), std::vector<std::string>{"POST " + row.linesOf});
    const Json body = Json::parse(lastWrite(system.server()).body, nullptr, false);
    std::set<std::string> sent;
    for (const auto& [member, value] : body.items())
        sent.insert(member);
    std::set<std::string> expected(row.alsoSent.begin(), row.alsoSent.end());
    for (const auto& [member, text] : row.second)
        expected.insert(member);
    EXPECT_EQ(sent, expected) << "what was typed, and nothing of another line";
    const std::vector<Json> lines = system.linesOf(path, record);
    ASSERT_EQ(lines.size(), linesBefore.size() + 1) << linesText(lines);
    EXPECT_EQ(std::vector<Json>(lines.begin(), lines.begin() + std::ptrdiff_t(linesBefore.size())), linesBefore)
        << "the other lines stay as they were";
    EXPECT_TRUE(holdsTyped(lines.back(), row.second)) << lines.back().dump();
    EXPECT_EQ(system.server().unserved(), std::vector<std::string>{});
}

// A change to an existing line and a line added in the same save both land.
TEST_P(AddedLine, AChangedLineAndAnAddedLineLandInOneSave)
{
    const LineCase& row = GetParam();
    OpenRecord open = openFound(row.record);
    ASSERT_TRUE(open.form);
    RunningSystem& system = *open.system;
    const std::string& path = row.record.menuPath;
    FormHeaderBloc& form = *open.form;
    const Json record = recordWith(system.records(path), row.record.source);
    const std::size_t count = system.linesOf(path, record).size();
    drawForm(form);

    typeLine(form, row.openTab, 0, {row.change});
    pressRowMenu(form, row.openTab, 0, FormAction::add);
    EXPECT_TRUE(holdsTyped(shownRows(form, row.openTab).values[0], {row.change})) << "the change stays on the line";
    typeLine(form, row.openTab, count, row.second);
    expectSaidSaved(form, system);

    const std::vector<Json> lines = system.linesOf(path, record);
    ASSERT_EQ(lines.size(), count + 1) << linesText(lines);
    EXPECT_TRUE(holdsTyped(lines[0], {row.change})) << lines[0].dump();
    EXPECT_TRUE(holdsTyped(lines.back(), row.second)) << lines.back().dump();
    EXPECT_EQ(system.server().unserved(), std::vector<std::string>{});
}

// "Duplicate Entity" on a line makes a new line of what the source shows and lets the user
// change: none of the key the service gave the source, nor of what the service keeps or
// hides. Saved (with nothing typed, but a number each line has of its own), it is created
// once, under the record, with the source's values, and the source stays as it was.
TEST_P(AddedLine, ADuplicatedLineLandsOnceWithoutTheSourcesKeyOrWhatTheServiceKeeps)
{
    const LineCase& row = GetParam();
    const OpenedWithLines opened = openWithLines(row);
    ASSERT_TRUE(opened.open.form);
    ASSERT_FALSE(opened.lines.empty());
    RunningSystem& system = *opened.open.system;
    FormHeaderBloc& form = *opened.open.form;
    const std::vector<Json>& linesBefore = opened.lines;
    const Json source = shownRows(form, row.openTab).values.at(0);

    const FormHeaderPtr shown = form.formHeaderService().formHeader;
    pressRowMenu(form, row.openTab, 0, FormAction::duplicate);
    EXPECT_TRUE(holdsUnsavedWork(*shown)) << "the copy is work leaving the record would drop";
    const ShownRows copied = shownRows(form, row.openTab);
    ASSERT_EQ(copied.values.size(), linesBefore.size() + 1);
    for (const std::string& member : row.lineKey)
        EXPECT_FALSE(StringExtension::isNotNull(copied.values.back().value(member, Json())))
            << member << " in " << copied.values.back().dump();
    if (!row.retypedInCopy.empty()) {  // the source's number, which the service refuses twice
        pressSave(form);
        EXPECT_NE(toldOf(form).color, kSuccessGreen) << toldOf(form).text;
        EXPECT_TRUE(holdsUnsavedWork(*shown)) << "the refused copy is still to be saved";
    }
    Typed retyped;
    for (const auto& [member, text] : row.second)
        if (std::ranges::find(row.retypedInCopy, member) != row.retypedInCopy.end())
            retyped.emplace_back(member, text);
    typeLine(form, row.openTab, linesBefore.size(), retyped);

    const std::size_t first = system.server().requests().size();
    expectSaidSaved(form, system);
    EXPECT_EQ(writesSince(system.server(), first), std::vector<std::string>{"POST " + row.linesOf});
    const Json body = Json::parse(lastWrite(system.server()).body, nullptr, false);
    for (const std::string& member : row.lineKey)
        EXPECT_FALSE(body.contains(member)) << member << " sent: " << body.dump();
    const std::vector<Json> lines = system.linesOf(row.record.menuPath, opened.record);
    ASSERT_EQ(lines.size(), linesBefore.size() + 1) << linesText(lines);
    EXPECT_EQ(std::vector<Json>(lines.begin(), lines.begin() + std::ptrdiff_t(linesBefore.size())), linesBefore);
    EXPECT_NE(membersOf(lines.back(), row.lineKey), membersOf(linesBefore[0], row.lineKey)) << linesText(lines);
    EXPECT_FALSE(holdsUnsavedWork(*shown));
    for (const auto& [member, text] : row.first) {
        if (source.contains(member) && std::ranges::find(row.retypedInCopy, member) == row.retypedInCopy.end()) {
            EXPECT_EQ(textForm(lines.back().value(member, Json())), textForm(source[member])) << member;
        }
    }
    EXPECT_EQ(system.server().unserved(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryBundledSystemWithLines, AddedLine, ::testing::ValuesIn(kLineCases), lineCaseName);

class FirstLine : public ::testing::TestWithParam<LineCase> {};

// A new order saved without lines: its lines tab says it has none and offers "Add New
// Entity", which adds a line to type into; the save creates that line once, under the
// order, and a save after it sends nothing.
TEST_P(FirstLine, IsAddedToARecordSavedWithoutLinesAndLandsOnce)
{
    const LineCase& row = GetParam();
    OpenRecord open = openFound(row.record);
    ASSERT_TRUE(open.form);
    RunningSystem& system = *open.system;
    const std::string& path = row.record.menuPath;
    const std::vector<Json> before = system.records(path);
    const std::shared_ptr<FormHeaderBloc> form = open.road->createNew();
    ASSERT_TRUE(form && form->state().kind == FormHeaderStateKind::loaded);
    drawForm(*form);
    for (const auto& [field, text] : row.header)
        typeInto(form->formHeaderService().formHeader, field, text);
    expectSaidSaved(*form, system);
    const std::vector<Json> made = notIn(system.records(path), before);
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(system.linesOf(path, made[0]), std::vector<Json>{});

    drawForm(*form);
    ViewDocuments documents;
    const FormTabView empty = showTab(*form, row.openTab, documents);
    EXPECT_EQ(empty.body, TabBodyKind::noElements);
    EXPECT_EQ(empty.text, "No elements defined for " + row.openTab);
    EXPECT_EQ(pressAddFirstLine(*form, row.openTab), std::vector<std::string>{});
    const ShownRows added = shownRows(*form, row.openTab);
    ASSERT_EQ(added.titles, std::vector<std::string>{"LineSeq 1 - New line"});
    for (const std::string& member : row.lineKey)
        EXPECT_FALSE(StringExtension::isNotNull(added.values[0].value(member, Json()))) << added.values[0].dump();

    const std::size_t first = system.server().requests().size();
    typeLine(*form, row.openTab, 0, row.first);
    expectSaidSaved(*form, system);
    const std::vector<std::string> writes = writesSince(system.server(), first);
    ASSERT_EQ(writes.size(), 1u) << testing::PrintToString(writes);
    EXPECT_TRUE(writes[0].starts_with("POST ")) << writes[0];
    const std::vector<Json> lines = system.linesOf(path, made[0]);
    ASSERT_EQ(lines.size(), 1u) << linesText(lines);
    EXPECT_TRUE(holdsTyped(lines[0], row.first)) << lines[0].dump();

    const std::size_t saved = system.server().requests().size();
    pressSave(*form);
    EXPECT_EQ(writesSince(system.server(), saved), std::vector<std::string>{}) << lastWrite(system.server()).body;
    EXPECT_EQ(system.linesOf(path, made[0]), lines);
    EXPECT_EQ(system.server().unserved(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(OrdersOfSapAndOracleCloud, FirstLine, ::testing::Values(kLineCases[0], kLineCases[3]),
                         lineCaseName);

// SAP's item numbers have five digits. A first item given the highest leaves no number for
// the item added after it: the save says so and sends nothing, whatever number was typed.
TEST(AddedSapLine, AnItemTheNumberingCannotNumberIsRefusedBeforeTheSaveSendsIt)
{
    const LineCase& row = kLineCases.front();
    OpenRecord open = openFound(row.record);
    ASSERT_TRUE(open.form);
    RunningSystem& system = *open.system;
    const std::vector<Json> before = system.records(row.record.menuPath);
    for (const char* number : {"99990", "9223372036854775807"}) {
        SCOPED_TRACE(number);
        const std::shared_ptr<FormHeaderBloc> form = open.road->createNew();
        ASSERT_TRUE(form && form->state().kind == FormHeaderStateKind::loaded);
        drawForm(*form);
        for (const auto& [field, text] : row.header)
            typeInto(form->formHeaderService().formHeader, field, text);
        Typed first = row.first;
        first.emplace_back("PurchaseOrderItem", number);
        typeLine(*form, row.newTab, 0, first);
        pressRowMenu(*form, row.newTab, 0, FormAction::add);
        typeLine(*form, row.newTab, 1, row.second);

        const std::size_t sent = system.server().requests().size();
        pressSave(*form);
        const FormOutcome shown = toldOf(*form);
        EXPECT_EQ(shown.color, kFailureDeepOrange);
        EXPECT_NE(shown.text.find("No item number can be given to a new item of to_PurchaseOrderItem: the next after " +
                                  std::string(number) + " would pass 99999, the highest"),
                  std::string::npos)
            << shown.text;
        EXPECT_EQ(writesSince(system.server(), sent), std::vector<std::string>{});
        EXPECT_EQ(system.records(row.record.menuPath), before);
    }
}

// What the services refuse, as the real ones do: a new line naming the key of a line the
// record has, a line posted anywhere but under its record or at a line's own address, a
// property the line does not have, a new order's item without its number, and an empty
// line: one that names nothing of what it is, or comes without a body.
struct RefusedLine {
    std::string system;
    std::function<std::unique_ptr<RunningSystem>()> start;
    std::string menuPath;
    Json record;             // the record the lines belong to
    std::string path;        // where the line is posted
    Json line;
};

void PrintTo(const RefusedLine& row, std::ostream* out)
{
    *out << row.system << " " << row.path;
}


const std::vector<RefusedLine> kRefusedLines = {
    {"SapDuplicateItem", runSap, "SAP_PURCHASE_ORDERS", {{"PurchaseOrder", "4500000001"}},
     kSapOrders + "A_PurchaseOrder('4500000001')/to_PurchaseOrderItem", {{"PurchaseOrderItem", "10"}, {"Material", "TG12"}}},
    {"SapItemOutsideItsOrder", runSap, "SAP_PURCHASE_ORDERS", {{"PurchaseOrder", "4500000001"}},
     kSapOrders + "A_PurchaseOrderItem", {{"PurchaseOrder", "4500000001"}, {"Material", "TG12"}}},
    {"SapItemWithItsLinksFlattened", runSap, "SAP_PURCHASE_ORDERS", {{"PurchaseOrder", "4500000001"}},
     kSapOrders + "A_PurchaseOrder('4500000001')/to_PurchaseOrderItem",
     {{"Material", "TG12"}, {"__deferred", {{"uri", "A_PurchaseOrder('4500000001')"}}}}},
    {"SapNewOrderWithAnUnnumberedItem", runSap, "SAP_PURCHASE_ORDERS", {{"PurchaseOrder", "4500000001"}},
     kSapOrders + "A_PurchaseOrder",
     {{"CompanyCode", "1710"}, {"Supplier", "17300002"},
      {"to_PurchaseOrderItem", Json::array({{{"Material", "TG12"}, {"OrderQuantity", "1"}, {"Plant", "1710"}}})}}},
    {"SapEmptyItem", runSap, "SAP_PURCHASE_ORDERS", {{"PurchaseOrder", "4500000001"}},
     kSapOrders + "A_PurchaseOrder('4500000001')/to_PurchaseOrderItem", Json::object()},
    {"SapItemWithoutMaterialOrText", runSap, "SAP_PURCHASE_ORDERS", {{"PurchaseOrder", "4500000001"}},
     kSapOrders + "A_PurchaseOrder('4500000001')/to_PurchaseOrderItem", {{"OrderQuantity", "4"}, {"Plant", "1710"}}},
    {"BusinessCentralLineWithAnotherLinesId", runBusinessCentral, "BC_PURCHASE_ORDERS", {{"number", "106001"}},
     kBusinessCentralOrder + "/purchaseOrderLines",
     {{"id", "5d110009-2b6e-ee11-8df0-000000000012"}, {"lineObjectNumber", "1896-S"}}},
    {"BusinessCentralLineOutsideItsOrder", runBusinessCentral, "BC_PURCHASE_ORDERS", {{"number", "106001"}},
     business_central::kRoot + "/purchaseOrderLines?company=CRONUS%20USA%2C%20Inc.",
     {{"lineObjectNumber", "1896-S"}, {"quantity", 1}}},
    {"FinanceOperationsDuplicateLine", runFinanceOperations, "D365_PURCHASE_ORDERS",
     {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}}, "/data/PurchaseOrderLinesV2",
     {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}, {"LineNumber", 1}, {"ItemNumber", "D0009"}}},
    {"FinanceOperationsLineUnderItsOrdersAddress", runFinanceOperations, "D365_PURCHASE_ORDERS",
     {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}},
     "/data/PurchaseOrderHeadersV2(dataAreaId='usmf',PurchaseOrderNumber='00000101')/PurchaseOrderLinesV2",
     {{"ItemNumber", "D0009"}, {"OrderedPurchaseQuantity", 1}}},
    {"OracleDuplicateLineNumber", runOracleCloud, "ORA_PURCHASE_ORDERS", {{"OrderNumber", "US164"}},
     kOracleOrders + "/300100/child/lines", {{"LineNumber", 1}, {"Description", "Desk lamp"}, {"Quantity", 1}}},
    {"OracleLineAtTheConfiguredPath", runOracleCloud, "ORA_PURCHASE_ORDERS", {{"OrderNumber", "US164"}},
     kOracleOrders + "-lines", {{"LineNumber", 2}, {"Description", "Desk lamp"}, {"Quantity", 1}}},
    {"OracleLineWithoutABody", runOracleCloud, "ORA_PURCHASE_ORDERS", {{"OrderNumber", "US164"}},
     kOracleOrders + "/300100/child/lines", Json::object()},
    {"OracleRequisitionLineWithoutQuantity", runOracleCloud, "ORA_PURCHASE_REQUISITIONS", {{"Requisition", "REQ-400"}},
     kOracleRoot + "/purchaseRequisitions/400/child/lines", {{"LineNumber", 3}, {"ItemDescription", "Monitor arm"}}},
    {"OracleRequisitionLineAtItsOwnAddress", runOracleCloud, "ORA_PURCHASE_REQUISITIONS", {{"Requisition", "REQ-400"}},
     kOracleRoot + "/purchaseRequisitions/400/child/lines/41",
     {{"LineNumber", 3}, {"ItemDescription", "Monitor arm"}, {"Quantity", 1}}},
};

class LineServices : public ::testing::TestWithParam<RefusedLine> {};

TEST_P(LineServices, RefuseWhatTheRealServicesRefuse)
{
    const RefusedLine& row = GetParam();
    const std::unique_ptr<RunningSystem> system = row.start();
    const Json record = recordWith(system->records(row.menuPath), row.record);
    const std::vector<Json> records = system->records(row.menuPath);
    const std::vector<Json> lines = system->linesOf(row.menuPath, record);
    const RestAnswer answer =
        test::restClients().clientOf(system->instance)->post(system->server().baseUrl() + row.path, row.line);
    ASSERT_TRUE(answer && *answer) << (answer ? "no answer" : answer.error());
    EXPECT_GE((*answer)->statusCode, 400) << (*answer)->body;
    EXPECT_EQ(system->records(row.menuPath), records);
    EXPECT_EQ(system->linesOf(row.menuPath, record), lines);
}

INSTANTIATE_TEST_SUITE_P(EveryBundledSystemWithLines, LineServices, ::testing::ValuesIn(kRefusedLines),
                         [](const ::testing::TestParamInfo<RefusedLine>& info) { return info.param.system; });

}  // namespace
}  // namespace plexar::test
