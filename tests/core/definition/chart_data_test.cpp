/*
 * Exercises reading and writing of chart data, stored as JSON with twenty text and twenty number
 * slots. The tests cover unusable input, what is logged, which value types a slot accepts, and a
 * full round trip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definition/chart_data.h"
#include "util/log.h"

namespace plexar {
namespace {

TEST(ChartData, UnreadableTextsGiveAnEmptySet)
{
    const Log log;
    // Covers both text that is not JSON and valid JSON of the wrong shape; the streamed text
    // identifies the failing case.
    for (const std::string text : {"", "x", "null", "{broken", "[1]", R"({"other":{}})",
                                   R"({"chart_data":null})", R"({"chart_data":[1]})"})
        EXPECT_EQ(ChartData::fromString(text, log), ChartData()) << text;
    EXPECT_EQ(ChartData::kTabName, "Chart Data");
}

TEST(ChartData, ATextThatIsNotJsonIsWrittenToTheLog)
{
    Log log;
    std::vector<std::string> lines;
    // Copies each line, since a string view may not outlive the call.
    log.replaceSink([&lines](std::string_view line) { lines.emplace_back(line); });
    (void)ChartData::fromString(R"({"chart_data":{}})", log);
    (void)ChartData::fromString("{broken", log);
    // Comparing the whole list also proves that the valid first text logged nothing.
    EXPECT_EQ(lines, std::vector<std::string>{"ChartData.fromString error: not JSON: {broken"});
}

TEST(ChartData, SlotsTakeOnlyTheirKindOfValue)
{
    const Log log;
    // Slot names count from 1 and array indexes from 0, so "field20" lands in fields[19].
    // "field21" and "value0" lie outside the range.
    const ChartData data = ChartData::fromString(
        R"({"chart_data":{"field1":"A","value1":5,"field2":7,"value2":5.0,"field20":"T","value20":1.5,"field21":"X","value0":2.0}})",
        log);
    EXPECT_EQ(data.fields[0], "A");
    EXPECT_EQ(data.values[0], std::nullopt);  // a JSON integer is not a real number
    EXPECT_EQ(data.fields[1], std::nullopt);
    EXPECT_EQ(data.values[1], 5.0);
    EXPECT_EQ(data.fields[19], "T");
    EXPECT_EQ(data.values[19], 1.5);
}

TEST(ChartData, WritesAllFortySlotsAndReadsThemBack)
{
    const Log log;
    ChartData data;
    data.fields[1] = "North";
    data.values[1] = 12.0;
    const std::string stored = data.toJson().dump();
    // Position 0 means the text starts this way. Alphabetical keys would put "field10" after
    // "field1", so this also fixes numeric order.
    EXPECT_EQ(stored.find(R"({"chart_data":{"field1":null,"field2":"North",)"), 0u);
    // The ".0" must survive, because a bare 12 would be read back as an empty slot.
    EXPECT_NE(stored.find(R"("value2":12.0,)"), std::string::npos);
    EXPECT_EQ(data.toJson()["chart_data"].size(), 40u);
    EXPECT_EQ(ChartData::fromString(stored, log), data);
}

}  // namespace
}  // namespace plexar
