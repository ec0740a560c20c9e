/*
 * Checks how chart rows become a named series of group totals and how those totals become pie
 * labels. Rows and field definitions go through prepareChartSeries, which answers a series or an
 * error, and the resulting points are the input pieLabels works on. The field types decide which
 * column groups the rows and which one is summed.
 */
#include <gtest/gtest.h>

#include "output/chart_series.h"

namespace plexar {
namespace {

ChartField fieldOf(const char* name, const char* type)
{
    ChartField field;
    field.fieldName = name;
    field.fieldType = type;
    return field;
}

ChartHeader headerNamed(const char* name)
{
    ChartHeader header;
    // The series reports this number as text, "8".
    header.id = 8;
    header.chartName = name;
    return header;
}

// The group is the first field of type FIELD, so "region" is used while the leading OTHER and the
// later "country" have no effect.
const std::vector<ChartField> kRegionAmount = {fieldOf("note", "OTHER"), fieldOf("region", "FIELD"),
                                               fieldOf("amount", "VALUE"), fieldOf("country", "FIELD")};

TEST(ChartSeries, GroupsInFirstAppearanceAndSumsEveryKindOfValue)
{
    const Json rows = Json::parse(R"([
        {"region": "A", "amount": 1, "country": "X"},
        {"region": "B", "amount": 2},
        {"region": "A", "amount": 3.5},
        "not a row",
        {"region": "B", "amount": "2.5"},
        {"region": "B", "amount": "abc"},
        {"region": "B", "amount": true},
        {"amount": 7},
        {"region": null},
        {"region": 12, "amount": " 1e1 "}
    ])");
    const auto series = prepareChartSeries(headerNamed("Sales"), kRegionAmount, rows);
    ASSERT_TRUE(series) << series.error();
    EXPECT_EQ(series->id, "8");
    EXPECT_EQ(series->displayName, "Sales");
    // B is 2 + 2.5 from text, with "abc" and true adding 0. A missing and a null region share the
    // group "null", 7 + 0, and " 1e1 " counts as 10. The entry that is not an object is skipped.
    const std::vector<ChartPoint> expected = {{"A", 4.5}, {"B", 4.5}, {"null", 7}, {"12", 10}};
    EXPECT_EQ(series->points, expected);
    // The same inputs give the same totals again.
    EXPECT_EQ(*prepareChartSeries(headerNamed("Sales"), kRegionAmount, rows), *series);
}

TEST(ChartSeries, WithoutAGroupOrAValueFieldIsAnInvalidDataSet)
{
    // Type names are matched by exact case: "field" does not count as a group field.
    for (const auto& fields : {std::vector<ChartField>{}, std::vector{fieldOf("region", "FIELD")},
                               std::vector{fieldOf("amount", "VALUE"), fieldOf("region", "field")}}) {
        const auto series = prepareChartSeries(headerNamed("Sales"), fields, Json::array());
        ASSERT_FALSE(series);
        EXPECT_EQ(series.error(), "Invalid Data Set");
    }
    // Null rows with usable fields are a success without points, unlike missing fields.
    const auto empty = prepareChartSeries(ChartHeader(), kRegionAmount, Json());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->points.empty());
}

TEST(ChartSeries, PieLabelsAreTruncatedWholePercents)
{
    struct Case {
        std::vector<double> totals;
        std::vector<std::string> labels;
    };
    // Percents are cut, not rounded to a sum of 100: three equal thirds give 33 each. In doubles
    // 0.29 * 100 lies just under 29, so cutting the bare product would give 28 instead of the
    // expected 29.
    const Case cases[] = {
        {{1, 1, 2}, {"25", "25", "50"}},
        {{1, 1, 1}, {"33", "33", "33"}},
        {{0.29, 0.71}, {"29", "71"}},
        {{0, 0}, {"0", "0"}},        // no division by a grand total of 0
        {{-1, 1}, {"0", "0"}},       // totals cancelling out count as 0 as well
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<ChartPoint> points;
        for (double total : c.totals)
            points.push_back({"g", total});
        EXPECT_EQ(pieLabels(points), c.labels);
    }
}

}  // namespace
}  // namespace plexar
