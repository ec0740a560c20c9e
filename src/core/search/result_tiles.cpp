/*
 * Folds result rows into tiles and spreads the tiles over columns. Rows with the same text in
 * their first value share a group; groupedItems and tileRows both start from that grouping, so an
 * entry of one matches the entry at the same place in the other. resultTileOf splits a tile into
 * title and lines, and the column functions work on tile indexes alone.
 */
#include "search/result_tiles.h"

#include <algorithm>
#include <cctype>

#include "session/session.h"
#include "util/date_texts.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

constexpr int kOneListBelow = 440;
constexpr int kColumnWidth = 400;
constexpr std::size_t kTitleFieldMinimum = 3;
constexpr std::size_t kTitleValueLimit = 40;

bool endsInId(const std::string& name)
{
    // Only the last two letters count, in either case, so "Paid" matches as well as "itemId".
    return name.size() >= 2 && std::tolower(static_cast<unsigned char>(name[name.size() - 2])) == 'i' &&
           std::tolower(static_cast<unsigned char>(name.back())) == 'd';
}

// The rows (maps with at least one entry) of each text of a first value, in order of
// first appearance.
struct RowGroup {
    std::string key;
    std::vector<int> rows;
};

std::vector<RowGroup> rowGroupsOf(const Json& rows)
{
    std::vector<RowGroup> groups;
    if (!rows.is_array())
        return groups;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Json& row = rows[index];
        if (!row.is_object() || row.empty())
            continue;
        const std::string key = shownValueText(row.begin().value());
        // Searching a vector keeps the groups in order of first appearance, which a map sorted by
        // key would lose.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const RowGroup& made) { return made.key == key; });
        if (group == groups.end())
            group = groups.insert(groups.end(), RowGroup{key, {}});
        group->rows.push_back(static_cast<int>(index));
    }
    return groups;
}

}  // namespace

Json groupedItems(const Json& rows)
{
    const std::vector<RowGroup> groups = rowGroupsOf(rows);
    if (groups.empty())
        return rows;
    const auto model = std::find_if(rows.begin(), rows.end(), [](const Json& row) { return row.is_object() && !row.empty(); });
    const std::string firstName = StringExtension::snakeToPascalCase(model->begin().key());
    Json tiles = Json::array();
    for (const RowGroup& group : groups) {
        Json values = Json::array();
        for (int index : group.rows)
            for (const auto& [name, value] : rows[static_cast<std::size_t>(index)].items())
                if (name != "ROW_NUMBER" && shownValueText(value) != group.key)
                    values.push_back(value);
        Json tile = Json::object();
        tile[firstName] = group.key;
        // Two rows with the values A, Color, Red and A, Size, L collect Color, Red, Size, L and
        // give the entries Color: Red and Size: L. The bound at + 1 drops a last value without a
        // partner, and a repeated label keeps its later value.
        for (std::size_t at = 0; at + 1 < values.size(); at += 2)
            tile[StringExtension::capitalizeFirstLetter(shownValueText(values[at]))] = values[at + 1];
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

std::vector<std::vector<int>> tileRows(const Json& rows)
{
    std::vector<std::vector<int>> tiles;
    const std::vector<RowGroup> groups = rowGroupsOf(rows);
    for (const RowGroup& group : groups)
        tiles.push_back(group.rows);
    // Without groups groupedItems returns the rows themselves, so here each row is a tile of its
    // own and the indexes still match.
    if (groups.empty() && rows.is_array())
        for (std::size_t index = 0; index < rows.size(); ++index)
            tiles.push_back({static_cast<int>(index)});
    return tiles;
}

int largestFieldCount(const Json& tiles)
{
    int largest = 2;
    for (const Json& tile : tiles)
        if (tile.is_object() && static_cast<int>(tile.size()) > largest)
            largest = static_cast<int>(tile.size()) - 1;
    return largest;
}

ResultTile resultTileOf(const Json& tile)
{
    ResultTile made;
    if (!tile.is_object())
        return made;
    bool titled = false;
    for (const auto& [name, value] : tile.items()) {
        if (value.is_array())
            continue;
        const std::string text = shownValueText(value);
        // With the fields id, OrderId and Name in this order, id becomes a line because its name
        // is short, OrderId is dropped, and Name gives the title if its value is present and short
        // enough.
        if (!titled && name.size() >= kTitleFieldMinimum) {
            if (!endsInId(name) && !value.is_null() && text.size() < kTitleValueLimit) {
                made.title = std::string(trimText(getCapitalWords(name).value_or(name))) + " : " + text;
                titled = true;
            }
            continue;
        }
        made.lines.push_back({name, text, name});  // a tile names its lines as its rows hold them
    }
    return made;
}

int tileColumnCount(int width)
{
    // A width of 439 gives 0, 440 to 799 gives 1 and 800 gives 2.
    return width < kOneListBelow ? 0 : std::max(1, width / kColumnWidth);
}

std::vector<std::vector<int>> tileColumns(int tileCount, int columnCount)
{
    std::vector<std::vector<int>> columns(static_cast<std::size_t>(std::max(columnCount, 0)));
    // Testing columnCount in the condition keeps the remainder from dividing by zero. Five tiles
    // over two columns give 0, 2, 4 and 1, 3.
    for (int tile = 0; tile < tileCount && columnCount > 0; ++tile)
        columns[static_cast<std::size_t>(tile % columnCount)].push_back(tile);
    return columns;
}

}  // namespace plexar
