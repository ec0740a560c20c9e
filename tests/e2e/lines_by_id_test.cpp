// A line of an open record through several saves, followed by the id its line document
// carries: lines added, saved, one changed and one deleted, and saved again, through the
// program's own roads (a search row opened, the tabs drawn, the row menu, typing, the Save
// button) against the in-process services of an OData system (Finance and Operations) and
// a REST system (Oracle Cloud). Each step finds its line by its id, wherever the line
// stands in the tab by then. Oracle Cloud takes no delete of an order's lines, and its
// bundled configuration offers none: there an administrator allows delete on the lines'
// path, and a line added and deleted before it is saved leaves without a request.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "definition/changed_copy.h"
#include "e2e/program_roads.h"
#include "e2e/running_systems.h"
#include "form/save_outcome.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

using Typed = std::vector<std::pair<std::string, std::string>>;

struct LinesCase {
    FoundRecord record;
    std::string tab;
    Typed first;                                 // typed into the first line added
    Typed second;                                // typed into the second line added
    std::pair<std::string, std::string> change;  // typed into the first one once it is saved
    std::string member;                          // what tells the lines apart at the service
    bool deletesSaved;  // the service deletes lines: the second line is deleted once saved
};

void PrintTo(const LinesCase& row, std::ostream* out)
{
    *out << row.record.system;
}

const std::vector<LinesCase> kLinesCases = {
    {financeOperationsPurchaseOrder(), "LINES",
     {{"ItemNumber", "D0003"}, {"OrderedPurchaseQuantity", "3"}, {"PurchaseUnitSymbol", "ea"}},
     {{"ItemNumber", "D0004"}, {"OrderedPurchaseQuantity", "2"}}, {"OrderedPurchaseQuantity", "12"}, "ItemNumber",
     true},
    {oracleCloudPurchaseOrder(), "LINES", {{"LineNumber", "2"}, {"Description", "Desk lamp"}, {"Quantity", "6"}},
     {{"LineNumber", "3"}, {"Description", "Monitor"}, {"Quantity", "2"}}, {"Quantity", "7"}, "Description", false},
};

// The lines of the tab as its table draws them, in order.
struct ShownLine {
    LineLife life;
    Json values;
};

std::vector<ShownLine> shownLines(FormHeaderBloc& form, const std::string& title)
{
    ViewDocuments documents;
    const FormTabView tab = showTab(form, title, documents);
    std::vector<ShownLine> lines;
    for (std::size_t i = 0; i < tab.lines.rows.size(); ++i) {
        const FormHeaderPtr line = lineOf(tab, i, documents);
        EXPECT_TRUE(line && line->lineLife) << "line " << i << " knows no life";
        lines.push_back({line && line->lineLife ? *line->lineLife : LineLife{}, tab.lines.rows[i].values});
    }
    return lines;
}

std::vector<std::string> idsOf(const std::vector<ShownLine>& lines)
{
    std::vector<std::string> ids;
    for (const ShownLine& line : lines)
        ids.push_back(line.life.id);
    return ids;
}

// Where the line of that id stands in the tab now; a test failure, and the end of the tab,
// without one.
std::size_t placeOf(FormHeaderBloc& form, const std::string& title, const std::string& id)
{
    const std::vector<std::string> ids = idsOf(shownLines(form, title));
    const auto found = std::ranges::find(ids, id);
    EXPECT_NE(found, ids.end()) << "no line " << id << " in " << testing::PrintToString(ids);
    return static_cast<std::size_t>(found - ids.begin());
}

void typeIntoLineOf(FormHeaderBloc& form, const std::string& title, const std::string& id, const Typed& typed)
{
    typeIntoLine(form, title, placeOf(form, title, id), typed);
}

// What was typed into the member.
std::string typedInto(const Typed& typed, const std::string& member)
{
    const auto found = std::ranges::find(typed, member, &std::pair<std::string, std::string>::first);
    return found == typed.end() ? "" : found->second;
}

// The values the service holds of the record's lines, by the member that tells them apart.
std::set<std::string> heldLines(RunningSystem& system, const LinesCase& row, const Json& record)
{
    std::set<std::string> held;
    for (const Json& line : system.linesOf(row.record.menuPath, record))
        held.insert(textForm(line.value(row.member, Json())));
    return held;
}

const Json& heldLine(const std::vector<Json>& lines, const LinesCase& row, const std::string& value)
{
    static const Json none;
    const auto found = std::ranges::find_if(
        lines, [&](const Json& line) { return textForm(line.value(row.member, Json())) == value; });
    return found == lines.end() ? none : *found;
}

// Delete allowed on the path of the tab's lines, as an administrator allows it: the lines
// built from the tab from then on offer it.
void allowDeleteOnLinesOf(FormHeaderBloc& form, const std::string& title)
{
    ViewDocuments documents;
    const FormTabView tab = showTab(form, title, documents);
    const std::optional<FieldDocuments> shown = documents.find(tab.documents);
    if (!shown || !shown->formHeader || !shown->formHeader->entityDefinition) {
        ADD_FAILURE() << "The tab " << title << " has no definition";
        return;
    }
    FormHeader& lines = *shown->formHeader;
    lines.entityDefinition = changedCopy(lines.entityDefinition, [](EntityDefinition& path) { path.allowDelete = 1; });
}

class LinesById : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LinesById, AreAddedSavedChangedDeletedAndSavedAgain)
{
    const LinesCase& row = GetParam();
    OpenRecord open = openFound(row.record);
    ASSERT_TRUE(open.form);
    RunningSystem& system = *open.system;
    FormHeaderBloc& form = *open.form;
    const Json record = recordWith(system.records(row.record.menuPath), row.record.source);
    drawForm(form);
    const std::vector<ShownLine> before = shownLines(form, row.tab);
    ASSERT_FALSE(before.empty());
    for (const ShownLine& line : before)
        EXPECT_EQ(line.life.state, LineState::existing);

    // Two lines added, each with an id of its own that no other line has.
    pressRowMenu(form, row.tab, 0, FormAction::add);
    pressRowMenu(form, row.tab, 0, FormAction::add);
    const std::vector<ShownLine> added = shownLines(form, row.tab);
    ASSERT_EQ(added.size(), before.size() + 2);
    const std::string first = added[before.size()].life.id;
    const std::string second = added[before.size() + 1].life.id;
    EXPECT_EQ(added[before.size()].life.state, LineState::added);
    EXPECT_EQ(added[before.size() + 1].life.state, LineState::added);
    const std::vector<std::string> addedIds = idsOf(added);
    EXPECT_EQ(std::set<std::string>(addedIds.begin(), addedIds.end()).size(), addedIds.size())
        << testing::PrintToString(addedIds);
    typeIntoLineOf(form, row.tab, second, row.second);
    typeIntoLineOf(form, row.tab, first, row.first);

    // Saved: both are created once, and are existing lines from then on, known by the
    // records the service made of them; the lines the record had keep their ids.
    std::size_t sent = system.server().requests().size();
    pressSave(form);
    EXPECT_EQ(toldOf(form).color, kSuccessGreen) << toldOf(form).text << "\n" << lastWrite(system.server()).body;
    const std::vector<std::string> creates = writesSince(system.server(), sent);
    EXPECT_EQ(creates.size(), 2u) << testing::PrintToString(creates);
    EXPECT_TRUE(std::ranges::all_of(creates, [](const std::string& write) { return write.starts_with("POST"); }))
        << testing::PrintToString(creates);
    const std::vector<ShownLine> saved = shownLines(form, row.tab);
    ASSERT_EQ(saved.size(), before.size() + 2);
    for (std::size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(saved[i].life.state, LineState::existing) << i;
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(saved[i].life.id, before[i].life.id) << i;
    const std::string firstSaved = saved[before.size()].life.id;
    const std::string secondSaved = saved[before.size() + 1].life.id;
    EXPECT_EQ(textForm(saved[before.size()].values.value(row.member, Json())), typedInto(row.first, row.member));
    EXPECT_EQ(textForm(saved[before.size() + 1].values.value(row.member, Json())), typedInto(row.second, row.member));
    EXPECT_NE(firstSaved, first) << "known by the record the service made";

    // The second one deleted where the service allows it, else one more line added and
    // deleted before it is ever saved; the first one changed.
    sent = system.server().requests().size();
    if (row.deletesSaved) {
        pressRowMenu(form, row.tab, placeOf(form, row.tab, secondSaved), FormAction::delete_, {UserAction::Yes});
        const std::vector<std::string> deletes = writesSince(system.server(), sent);
        ASSERT_EQ(deletes.size(), 1u) << testing::PrintToString(deletes);
        EXPECT_TRUE(deletes[0].starts_with("DELETE")) << deletes[0];
    } else {
        allowDeleteOnLinesOf(form, row.tab);
        pressRowMenu(form, row.tab, placeOf(form, row.tab, firstSaved), FormAction::add);
        const std::vector<ShownLine> third = shownLines(form, row.tab);
        ASSERT_EQ(third.size(), saved.size() + 1);
        EXPECT_EQ(third.back().life.state, LineState::added);
        pressRowMenu(form, row.tab, placeOf(form, row.tab, third.back().life.id), FormAction::delete_,
                     {UserAction::Yes});
        EXPECT_EQ(writesSince(system.server(), sent), std::vector<std::string>{}) << "no line of the service";
    }
    const std::vector<std::string> keptIds = idsOf(shownLines(form, row.tab));
    std::vector<std::string> expectedIds = idsOf(saved);
    if (row.deletesSaved)
        std::erase(expectedIds, secondSaved);
    EXPECT_EQ(keptIds, expectedIds);
    typeIntoLineOf(form, row.tab, firstSaved, {row.change});

    // Saved again: the change goes to the first line alone, nothing is created; the service
    // holds the lines the tab shows.
    sent = system.server().requests().size();
    pressSave(form);
    EXPECT_EQ(toldOf(form).color, kSuccessGreen) << toldOf(form).text << "\n" << lastWrite(system.server()).body;
    const std::vector<std::string> changes = writesSince(system.server(), sent);
    ASSERT_EQ(changes.size(), 1u) << testing::PrintToString(changes);
    EXPECT_FALSE(changes[0].starts_with("POST")) << changes[0];
    const std::vector<Json> held = system.linesOf(row.record.menuPath, record);
    EXPECT_EQ(textForm(heldLine(held, row, typedInto(row.first, row.member)).value(row.change.first, Json())),
              row.change.second);
    std::set<std::string> expectedHeld;
    for (const ShownLine& line : shownLines(form, row.tab))
        expectedHeld.insert(textForm(line.values.value(row.member, Json())));
    EXPECT_EQ(heldLines(system, row, record), expectedHeld);
    EXPECT_EQ(heldLines(system, row, record).count(typedInto(row.second, row.member)), row.deletesSaved ? 0u : 1u);
    EXPECT_EQ(idsOf(shownLines(form, row.tab)), expectedIds);
    EXPECT_EQ(system.server().unserved(), std::vector<std::string>{});
}

// Every row of a list the service answers holds a member named as the mark the program
// once gave the rows of added lines.
void markEveryListedRow(ServiceServer& server)
{
    server.alterAnswers([](const RecordedRequest& request, FakeReply& reply) {
        Json body = Json::parse(reply.body, nullptr, false);
        if (request.method != "GET" || !body.is_object())
            return;
        for (auto& [member, rows] : body.items())
            if (rows.is_array())
                for (Json& row : rows)
                    if (row.is_object())
                        row["qvNewElementId"] = "1";
        reply.body = body.dump();
    });
}

// A line the service sends is one of the record's lines, whatever it holds: saved with
// nothing typed, nothing goes out; changed, it is changed where it is, never created again.
TEST_P(LinesById, AServiceLineIsNeverTakenForAnAddedOne)
{
    const LinesCase& row = GetParam();
    std::unique_ptr<RunningSystem> system = row.record.start();
    markEveryListedRow(system->server());
    const FoundRecord found{row.record.system, [&system] { return std::move(system); }, row.record.menuPath,
                            row.record.criteria, row.record.source};
    OpenRecord open = openFound(found);
    ASSERT_TRUE(open.form);
    FormHeaderBloc& form = *open.form;
    drawForm(form);
    const std::vector<ShownLine> lines = shownLines(form, row.tab);
    ASSERT_FALSE(lines.empty());
    for (const ShownLine& line : lines) {
        EXPECT_EQ(line.life.state, LineState::existing) << line.values.dump();
        EXPECT_EQ(line.values.value("qvNewElementId", Json()), "1") << "the service's value, shown as it is";
    }

    std::size_t sent = open.system->server().requests().size();
    pressSave(form);
    EXPECT_EQ(writesSince(open.system->server(), sent), std::vector<std::string>{});
    EXPECT_EQ(toldOf(form).text, "Nothing was changed, so nothing was sent.");

    typeIntoLine(form, row.tab, 0, {row.change});
    sent = open.system->server().requests().size();
    pressSave(form);
    const std::vector<std::string> writes = writesSince(open.system->server(), sent);
    ASSERT_EQ(writes.size(), 1u) << testing::PrintToString(writes);
    EXPECT_FALSE(writes[0].starts_with("POST")) << writes[0];
    EXPECT_EQ(toldOf(form).color, kSuccessGreen) << toldOf(form).text;
}

INSTANTIATE_TEST_SUITE_P(AnODataAndARestSystem, LinesById, ::testing::ValuesIn(kLinesCases),
                         [](const ::testing::TestParamInfo<LinesCase>& info) { return info.param.record.system; });

}  // namespace
}  // namespace plexar::test
