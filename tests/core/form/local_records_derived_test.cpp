// Values derived from other values of a local record before it is saved.
#include <gtest/gtest.h>

#include "definition/chart_data.h"
#include "form/local_records_derived.h"
#include "util/log.h"

namespace plexar {
namespace {

// Wraps the data in a new document. The rules under test change formData in place, so a case must
// not reuse the document of another.
FormHeaderPtr record(Json data)
{
    return FormHeader::withData(std::move(data));
}

// A code stays when the record has a stored id and the code is neither null, empty, the text null
// nor the placeholder INSTANCE_CODE. With id 4, MINE is kept; with a null id the same MINE is
// replaced by TEST_POD, which is the name Test pod in capitals with an underscore for the blank.
TEST(FormLocalUpdates, InstanceCodeIsDerivedFromTheNameWhenNewOrStale)
{
    struct Case {
        const char* name;
        // Held as Json because its kind decides the case: the text -1 marks a new record, the
        // number -1 a stored one.
        Json id;
        Json code;
        Json expected;
    };
    const std::vector<Case> cases = {
        {"new record, typed code", nullptr, "MINE", "TEST_POD"},
        {"id text -1", "-1", "MINE", "TEST_POD"},
        {"stored, edited code kept", 4, "MINE", "MINE"},
        {"stored, placeholder code", 4, "INSTANCE_CODE", "TEST_POD"},
        {"stored, code null", 4, nullptr, "TEST_POD"},
        {"stored, code text null", 4, "null", "TEST_POD"},
        {"stored, code emptied", 4, "", "TEST_POD"},
        {"id number -1 is a stored id", -1, "MINE", "MINE"},
    };
    for (const Case& c : cases) {
        auto doc = record({{"id", c.id}, {"instance_name", "Test pod"}, {"instance_code", c.code}});
        FormLocalUpdates::updateFieldValuesForAppInstance(*doc);
        EXPECT_EQ((*doc->formData)["instance_code"], c.expected) << c.name;
    }
}

// A null group_code is filled from the name as for an instance, so North sales gives NORTH_SALES.
// The chart and tab records below show where the tables part ways.
TEST(FormLocalUpdates, CodeRulesDifferPerTable)
{
    const Log log;
    auto group = record({{"id", 3}, {"group_name", "North sales"}, {"group_code", nullptr}});
    FormLocalUpdates::updateFieldValuesForNavigationGroup(*group);
    EXPECT_EQ((*group->formData)["group_code"], "NORTH_SALES");

    // The id text -1 makes an app instance lose its typed code, but a chart definition keeps what
    // was typed.
    auto chart = record({{"id", "-1"}, {"chart_name", "Pie one"}, {"chart_code", "TYPED"}});
    FormLocalUpdates::updateFieldValuesForChartDefinition(*chart, log);
    EXPECT_EQ((*chart->formData)["chart_code"], "TYPED");

    // A missing key is not handled like a null one: no tab_code is added to the record.
    auto withoutCodeKey = record({{"tab_name", "Home"}});
    FormLocalUpdates::updateFieldValuesForDashboardTab(*withoutCodeKey, log);
    EXPECT_FALSE(withoutCodeKey->formData->contains("tab_code"));
}

// A dashboard tab of content type CHART with a content form offering three charts.
FormHeaderPtr chartTab(Json storedContent, Json changes)
{
    auto tab = record({{"id", 2}, {"tab_name", "Charts"}, {"tab_code", "CHARTS"}, {"content_type", "CHART"},
                       {"tab_content", std::move(storedContent)}});
    // The keys of the changes are positions in this list, so key 0 means chart A, 1 means B and 2
    // means C.
    auto content = FormHeader::withData(Json{{"items", {{{"chartCode", "A"}}, {{"chartCode", "B"}}, {{"chartCode", "C"}}}}});
    (*content->changedData)["tab_content"] = std::move(changes);
    (*tab->childForms)["content"] = content;
    return tab;
}

// Ticks are laid over the stored entries. With B stored at 1, ticking row 0 with the sequence text
// 3 keeps B and adds A at 3, while unticking row 1 removes B and leaves an empty object.
TEST(FormLocalUpdates, TickedRowsBecomeTheTabsEnabledEntries)
{
    const Log log;
    struct Case {
        const char* name;
        Json stored;
        Json changes;
        Json enabled;
    };
    const std::string storedB = R"({"ChartList":{"tabName":"ChartList","enabledCharts":{"B":1}}})";
    // A tick may be the boolean or the text true. A sequence that does not read as a number
    // becomes 100, as x does for chart C.
    const std::vector<Case> cases = {
        {"two ticked, one sequence not a number", nullptr,
         {{"0", {{"enable_flag", true}, {"sequence", 2}}}, {"2", {{"enable_flag", "true"}, {"sequence", "x"}}}},
         {{"A", 2}, {"C", 100}}},
        {"kept entries plus a new one", storedB, {{"0", {{"enable_flag", true}, {"sequence", "3"}}}},
         {{"B", 1}, {"A", 3}}},
        {"unticking every row stores the empty list", storedB, {{"1", {{"enable_flag", false}}}},
         Json::object()},
        {"index that is not a number is skipped", storedB, {{"x", {{"enable_flag", false}}}}, {{"B", 1}}},
    };
    for (const Case& c : cases) {
        auto tab = chartTab(c.stored, c.changes);
        FormLocalUpdates::updateFieldValuesForDashboardTab(*tab, log);
        // The tab keeps its content as JSON text, so it is parsed before the entries can be
        // compared; reading it as a string would throw if an object had been written.
        const Json stored = Json::parse((*tab->formData)["tab_content"].get<std::string>());
        EXPECT_EQ(stored["ChartList"]["enabledCharts"], c.enabled) << c.name;
    }
}

TEST(FormLocalUpdates, TabWithoutContentTypeKeepsItsContent)
{
    const Log log;
    // Row 0 is ticked, so there is a change that would rewrite the content if the content type
    // were still there.
    auto tab = chartTab("kept", {{"0", {{"enable_flag", true}}}});
    tab->formData->erase("content_type");
    FormLocalUpdates::updateFieldValuesForDashboardTab(*tab, log);
    EXPECT_EQ((*tab->formData)["tab_content"], "kept");
}

// The edits travel from the data child form through its first line to that line's changedData. Row
// keys count from 0 and the names inside them from 1, so field1 and value1 land in fields[0] and
// values[0], and field2 in fields[1].
TEST(FormLocalUpdates, ChartRowsOfEachFirstLineFillTheChartData)
{
    const Log log;
    ChartData start;
    start.fields[0] = "old";
    auto chart = record({{"id", 1}, {"chart_name", "P"}, {"chart_code", "P"}, {"chart_data", start.toJson()}});
    auto line = FormHeader::noParams();
    (*line->changedData)["chart_data"] = {{"0", {{"field1", "North"}, {"value1", 4.5}}}, {"1", {{"field2", nullptr}}}};
    auto rows = FormHeader::noParams();
    rows->formLines->push_back(line);
    (*chart->childForms)["data"] = rows;
    FormLocalUpdates::updateFieldValuesForChartDefinition(*chart, log);
    const ChartData result = ChartData::fromString((*chart->formData)["chart_data"].dump(), log);
    EXPECT_EQ(result.fields[0], "North");
    EXPECT_EQ(result.values[0], 4.5);
    // A null field is stored as the text null and not as an empty string.
    EXPECT_EQ(result.fields[1], "null");

    (*line->changedData)["chart_data"] = {{"0", {{"value2", "many"}}}};
    // The line is shared with the chart's child form, so the new change reaches the chart without
    // rebuilding it. A value has to be a number: many ends in an exception that a caller must
    // expect.
    EXPECT_THROW(FormLocalUpdates::updateFieldValuesForChartDefinition(*chart, log), std::invalid_argument);
}

}  // namespace
}  // namespace plexar
