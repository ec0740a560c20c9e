/*
 * Covers chart records from three sides: how ChartHeader reads a map and sizes a drawing, how
 * ChartDefinitionRepository fills in defaults and saves rows, and what the administration form
 * offers for chart_definition. The first tests work on values alone. The ChartDefinitionStore
 * tests use the database of a temporary InstanceHome and clear the tables they compare.
 */
#include <gtest/gtest.h>

#include "admin/administration_forms.h"
#include "definition/chart_definition.h"
#include "definition/chart_header.h"
#include "output/chart_definition_repository.h"
#include "definition/chart_header.h"
#include "session/local_data.h"
#include "store/db_connection.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"

namespace plexar {
namespace {

TEST(ChartHeader, ReadsNumbersAndFlagsOnlyWhenNumeric)
{
    // The camelCase key is tried first and the snake_case key is the fallback: "abc" is not
    // numeric, so show_in_dashboard supplies 1, while "0" is numeric and beats the 1 of
    // show_in_navigator. Numeric text such as "250" is accepted, but neither the text "true" nor a
    // boolean is.
    const ChartHeader header = ChartHeader::fromMap({{"show_in_dashboard", 1},
                                                     {"showInDashboard", "abc"},
                                                     {"showInNavigator", "0"},
                                                     {"show_in_navigator", 1},
                                                     {"show_in_all_dashboards", "true"},
                                                     {"showInAllNavigators", true},
                                                     {"width", "250"},
                                                     {"height", "wide"},
                                                     {"sequence", 3}});
    EXPECT_EQ(header.showInDashboard, 1) << "the camelCase value is not numeric";
    EXPECT_EQ(header.showInNavigator, 0) << "the camelCase key wins when numeric";
    EXPECT_EQ(header.showInAllDashboards, std::nullopt);
    EXPECT_EQ(header.showInAllNavigators, std::nullopt);
    EXPECT_EQ(header.width, 250);
    EXPECT_EQ(header.height, std::nullopt);
    EXPECT_EQ(header.sequence, 3);
    // Reading leaves a missing type unset; the default type is filled in by withDefaults().
    EXPECT_EQ(ChartHeader::fromMap({{"chart_name", "x"}}).chartType, std::nullopt);
}

TEST(ChartHeader, SmallOrMissingSizesAreDrawnAtTheDefault)
{
    // A size is kept only above 200: 200 is drawn at 450, 201 stays 201.
    const std::pair<std::optional<std::int64_t>, std::int64_t> cases[] = {
        {std::nullopt, 450}, {150, 450}, {200, 450}, {201, 201}, {600, 600}};
    for (const auto& [stored, drawn] : cases) {
        ChartHeader header;
        header.width = stored;
        header.height = stored;
        EXPECT_EQ(header.drawnWidth(), drawn);
        EXPECT_EQ(header.drawnHeight(), drawn);
    }
}

TEST(ChartDefinitionRepository, FillsTypeAndCodeEachOnItsOwn)
{
    struct Case {
        const char* name;
        Json row;
        Json type;
        Json code;
    };
    // A null code and the text "null" both count as missing and are rebuilt from the name in
    // capitals with underscores. With no name to build from, the text "null" ends up as "NULL". A
    // row without the chart_code key gets no code, even though it has a name.
    const Case cases[] = {
        {"both", {{"chart_name", "Sales by Region"}, {"chart_code", nullptr}}, "HorizontalBar", "SALES_BY_REGION"},
        {"kept_type", {{"chart_name", "Sales by Region"}, {"chart_type", "Pie"}, {"chart_code", "null"}}, "Pie",
         "SALES_BY_REGION"},
        {"empty_type", {{"chart_type", ""}, {"chart_code", "S1"}}, "HorizontalBar", "S1"},
        {"no_name", {{"chart_type", "Line"}, {"chart_code", "null"}}, "Line", "NULL"},
        {"no_code_key", {{"chart_type", "Line"}, {"chart_name", "a b"}}, "Line", Json()},
    };
    for (const Case& c : cases) {
        const Json saved = ChartDefinitionRepository::withDefaults(c.row);
        EXPECT_EQ(saved["chart_type"], c.type) << c.name;
        // The fallback value stands in for an absent key, so no_code_key passes as long as no code
        // was made up for it.
        EXPECT_EQ(saved.value("chart_code", Json()), c.code) << c.name;
    }
}

class ChartDefinitionStore : public ::testing::Test {
protected:
    // Reads the table afresh on each call, so the tests see what was stored and not what was
    // passed in.
    static Json rows()
    {
        return *test::localData().database().findBySQL("SELECT id, chart_name, chart_code FROM chart_definition");
    }
    test::InstanceHome home;
};

TEST_F(ChartDefinitionStore, SavingAnEditedChartUpdatesIt)
{
    DbConnection& db = test::localData().database();
    // Starts from an empty table, so that the comparisons below can cover its whole content.
    ASSERT_TRUE(db.execute("DELETE FROM chart_definition"));
    // Without an id the row is inserted, and the new id is returned for the edit that follows.
    const auto id = ChartDefinitionRepository::saveEntity(db, {{"chart_name", "Sales"}, {"chart_code", "null"}});
    ASSERT_TRUE(id) << id.error();
    // The id is passed as text here and must still select the existing row for an update.
    const auto edited = ChartDefinitionRepository::saveEntity(
        db, {{"id", std::to_string(*id)}, {"chart_name", "Sales 2"}, {"chart_code", "S2"}, {"chart_type", "Pie"}});
    ASSERT_TRUE(edited) << edited.error();
    EXPECT_EQ(*edited, *id);
    // A single row in the result shows that the edit changed the chart and did not add a second
    // one.
    EXPECT_EQ(rows(), Json::parse(R"([{"id":)" + std::to_string(*id) + R"(,"chart_name":"Sales 2","chart_code":"S2"}])"));

    EXPECT_FALSE(ChartDefinitionRepository::saveEntity(db, {{"id", *id + 100}, {"chart_name", "Gone"}}))
        << "an edit of a row that is not there is no success";
    // The same unknown id is accepted when the last argument is true: the row is inserted, which
    // makes two in all.
    const auto imported = ChartDefinitionRepository::saveEntity(db, {{"id", *id + 100}, {"chart_name", "Imported"},
                                                                    {"chart_code", "I"}}, true);
    ASSERT_TRUE(imported) << imported.error();
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(ChartDefinitionStore, FormOffersTheSavedQueriesOrNone)
{
    // Builds the form anew on each call, so queries saved between two calls show up. It returns a
    // copy because the field list ends with the call. A missing column is reported with
    // ADD_FAILURE, as the ASSERT macros cannot be used in a function that returns a value.
    const auto select = [](const char* column) {
        const auto fields =
            administrationFormFields(test::session().logins(), localData(test::session()), "chart_definition");
        for (const MenuFormField& field : **fields)
            if (field.name == column)
                return field;
        ADD_FAILURE() << column;
        return MenuFormField(column);
    };
    ASSERT_TRUE(test::localData().database().execute("DELETE FROM saved_search_result"));
    // With no saved query the list holds one placeholder entry, so it is not empty.
    EXPECT_EQ(select("default_query_code").selectList, Json({{"NO_REPORT_CODE", "No Queries Defined"}}));
    ASSERT_TRUE(test::localData().database().execute("INSERT INTO saved_search_result (saved_result_name, saved_result_code) "
                                               "VALUES ('A', 'Q1'), ('B', 'Q2')"));
    // The code serves as both key and label; the names A and B do not appear.
    EXPECT_EQ(select("default_query_code").selectList, Json({{"Q1", "Q1"}, {"Q2", "Q2"}}));

    const MenuFormField code = select("chart_code");
    // An unset flag counts as false here, so both flags must be set explicitly.
    EXPECT_TRUE(code.isRequired.value_or(false) && code.isReadonly.value_or(false));
    EXPECT_TRUE(select("path_url").isRequired.value_or(false));
    EXPECT_EQ(select("chart_type").selectList->size(), 5u);
    EXPECT_EQ((*select("chart_type").selectList)["Line"], "Line Chart");
    EXPECT_FALSE(select("icon").inputType);
}

}  // namespace
}  // namespace plexar
