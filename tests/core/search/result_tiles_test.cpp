/*
 * Checks how result rows become tiles. groupedItems merges the attribute rows of one record into a
 * single object, and tileRows tells which original rows each tile stands for, so both must group
 * alike. resultTileOf then splits one object into a title and lines, and the column functions
 * spread the tiles over the width of the screen.
 */
#include "search/result_tiles.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(ResultTiles, AttributeRowsOfOneRecordMakeOneTileOfLabelledValues)
{
    // Each ATTR names the value in its VAL, and ID ties the rows together: both rows of ID 7
    // become one tile with Colour and Size. ROW_NUMBER, an ATTR2 without its value and the row
    // that is no object are left out.
    const Json rows = Json::array({{{"ID", 7}, {"ATTR", "colour"}, {"VAL", "red"}, {"ROW_NUMBER", 1}},
                                   {{"ID", 7}, {"ATTR", "size"}, {"VAL", "L"}, {"ROW_NUMBER", 2}},
                                   "not a row",
                                   {{"ID", 8}, {"ATTR", "SIZE"}, {"VAL", "M"}, {"ATTR2", "unpaired"}}});
    const Json tiles = groupedItems(rows);
    EXPECT_EQ(tiles, Json::parse(R"([{"Id":"7","Colour":"red","Size":"L"},{"Id":"8","Size":"M"}])"));
    // The count is one less than the keys of the largest tile: three keys give 2, and the four
    // below give 3.
    EXPECT_EQ(largestFieldCount(tiles), 2);
    EXPECT_EQ(largestFieldCount(Json::array({{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}})), 3);

    // The numbers are positions in the original array, so the skipped text at 2 leaves a gap
    // before 3.
    EXPECT_EQ(tileRows(rows), (std::vector<std::vector<int>>{{0, 1}, {3}})) << "a tile picks every row it shows";

    const Json noMaps = Json::array({1, "two"});
    EXPECT_EQ(groupedItems(noMaps), noMaps) << "no group: the rows themselves";
    EXPECT_EQ(tileRows(noMaps), (std::vector<std::vector<int>>{{0}, {1}}));
}

TEST(ResultTiles, TileTakesOneTitleFieldAndLeavesOutTheFieldsPassedOverForIt)
{
    const Json tile = {{"Id", 7},          {"OrderId", 12},       {"Notes", std::string(40, 'n')},
                       {"Lines", Json::array()}, {"Status", "Open"}, {"Qty", nullptr},
                       {"Colour", "red"}};
    // Status becomes the title. OrderId, Notes and Lines stand before it and were passed over, so
    // they appear nowhere; Id, Qty and Colour stay as lines, with null shown as an empty text.
    const ResultTile made = resultTileOf(tile);
    EXPECT_EQ(made.title, "Status : Open");
    EXPECT_EQ(made.lines, (std::vector<ResultCardLine>{{"Id", "7", "Id"}, {"Qty", "", "Qty"}, {"Colour", "red", "Colour"}}));

    // Neither field serves as a title, so the title is empty and both remain as lines.
    const ResultTile untitled = resultTileOf({{"a", 1}, {"bc", nullptr}});
    EXPECT_EQ(untitled.title, "");
    EXPECT_EQ(untitled.lines, (std::vector<ResultCardLine>{{"a", "1", "a"}, {"bc", "", "bc"}}));

    // Objects read as their words, in the title as in the lines.
    const ResultTile words = resultTileOf({{"Vendor", {{"value", "56"}, {"name", "Bob's"}}},
                                           {"Address", {{"Id", "2"}, {"Line1", "1 Main St"}, {"City", "Austin"}}}});
    EXPECT_EQ(words.title, "Vendor : Bob's");
    EXPECT_EQ(words.lines, (std::vector<ResultCardLine>{{"Address", "1 Main St, Austin", "Address"}}));
    EXPECT_EQ(kTileLineHeight * 2, 104);
}

TEST(ResultTiles, ColumnsFollowTheWidthAndHoldEveryTileOnce)
{
    // Each pair of widths lies on both sides of a limit: 440, 800 and 1200.
    const std::pair<int, int> widths[] = {{439, 0}, {440, 1}, {799, 1}, {800, 2}, {1199, 2}, {1200, 3}};
    for (const auto& [width, columns] : widths)
        EXPECT_EQ(tileColumnCount(width), columns) << width;
    // Tiles are dealt out in turn, tile i to column i modulo 3; with fewer tiles than columns, the
    // last columns stay empty.
    EXPECT_EQ(tileColumns(5, 3), (std::vector<std::vector<int>>{{0, 3}, {1, 4}, {2}}));
    EXPECT_EQ(tileColumns(3, 4), (std::vector<std::vector<int>>{{0}, {1}, {2}, {}}));
}

}  // namespace
}  // namespace plexar
