#include "search/result_tiles.h"

#include <algorithm>
#include <cctype>

#include "state/global_states.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr int kOneListBelow = 440;
constexpr int kColumnWidth = 400;
constexpr std::size_t kTitleFieldMinimum = 3;
constexpr std::size_t kTitleValueLimit = 40;

bool endsInId(const std::string& name)
{
    return name.size() >= 2 && std::tolower(static_cast<unsigned char>(name[name.size() - 2])) == 'i' &&
           std::tolower(static_cast<unsigned char>(name.back())) == 'd';
}

}  // namespace

Json groupedItems(const Json& rows)
{
    if (!rows.is_array())
        return rows;
    Json groups = Json::object();  // group key -> collected values, in order of first appearance
    for (const Json& row : rows) {
        if (!row.is_object() || row.empty())
            continue;
        const std::string key = textForm(row.begin().value());
        Json& values = groups[key];
        if (values.is_null())
            values = Json::array();
        for (const auto& [name, value] : row.items())
            if (name != "ROW_NUMBER" && textForm(value) != key)
                values.push_back(value);
    }
    if (groups.empty())
        return rows;
    const auto model = std::find_if(rows.begin(), rows.end(), [](const Json& row) { return row.is_object() && !row.empty(); });
    const std::string firstName = StringExtension::snakeToPascalCase(model->begin().key());
    Json tiles = Json::array();
    for (const auto& [key, values] : groups.items()) {
        Json tile = Json::object();
        tile[firstName] = key;
        for (std::size_t at = 0; at + 1 < values.size(); at += 2)
            tile[StringExtension::capitalizeFirstLetter(textForm(values[at]))] = values[at + 1];
        tiles.push_back(std::move(tile));
    }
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
        if (!titled && name.size() >= kTitleFieldMinimum) {
            const std::string text = value.is_null() ? std::string() : textForm(value);
            if (!endsInId(name) && !value.is_null() && text.size() < kTitleValueLimit) {
                made.title = std::string(trimText(GlobalStates::getCapitalWords(name).value_or(name))) + " : " + text;
                titled = true;
            }
            continue;
        }
        made.lines.push_back({name, value.is_null() ? std::string() : textForm(value)});
    }
    return made;
}

int tileColumnCount(int width)
{
    return width < kOneListBelow ? 0 : std::max(1, width / kColumnWidth);
}

std::vector<std::vector<int>> tileColumns(int tileCount, int columnCount)
{
    std::vector<std::vector<int>> columns(static_cast<std::size_t>(std::max(columnCount, 0)));
    for (int tile = 0; tile < tileCount && columnCount > 0; ++tile)
        columns[static_cast<std::size_t>(tile % columnCount)].push_back(tile);
    return columns;
}

}  // namespace plexar
