#include <gtest/gtest.h>

#include "definition/chart_data.h"

namespace plexar {
namespace {

TEST(ChartData, UnreadableTextsGiveAnEmptySet)
{
    for (const std::string text : {"", "x", "null", "{broken", "[1]", R"({"other":{}})",
                                   R"({"chart_data":null})", R"({"chart_data":[1]})"})
        EXPECT_EQ(ChartData::fromString(text), ChartData()) << text;
    EXPECT_EQ(ChartData::kTabName, "Chart Data");
}

TEST(ChartData, SlotsTakeOnlyTheirKindOfValue)
{
    const ChartData data = ChartData::fromString(
        R"({"chart_data":{"field1":"A","value1":5,"field2":7,"value2":5.0,"field20":"T","value20":1.5,"field21":"X","value0":2.0}})");
    EXPECT_EQ(data.fields[0], "A");
    EXPECT_EQ(data.values[0], std::nullopt);  // a JSON integer is not a real number
    EXPECT_EQ(data.fields[1], std::nullopt);
    EXPECT_EQ(data.values[1], 5.0);
    EXPECT_EQ(data.fields[19], "T");
    EXPECT_EQ(data.values[19], 1.5);
}

TEST(ChartData, WritesAllFortySlotsAndReadsThemBack)
{
    ChartData data;
    data.fields[1] = "North";
    data.values[1] = 12.0;
    const std::string stored = data.toJson().dump();
    EXPECT_EQ(stored.find(R"({"chart_data":{"field1":null,"field2":"North",)"), 0u);
    EXPECT_NE(stored.find(R"("value2":12.0,)"), std::string::npos);
    EXPECT_EQ(data.toJson()["chart_data"].size(), 40u);
    EXPECT_EQ(ChartData::fromString(stored), data);
}

}  // namespace
}  // namespace plexar
