#pragma once
// The tile view of a result page. Rows are grouped by the text of their first value, so
// that rows of name-value attributes of several records make one tile per record: the
// group's first entry is the first field's name in Pascal case holding the group's value,
// then the collected values are read in pairs, label and value. Tiles are laid out in
// columns by the width.
#include <string>
#include <vector>

#include "form/result_card.h"
#include "util/json.h"

namespace plexar {

// The groups of the rows, in order of first appearance; the rows themselves when no group
// was made (no row is a map). Values equal to the group's key and "ROW_NUMBER" fields are
// left out; a last unpaired value is dropped.
Json groupedItems(const Json& rows);

// The rows each tile of groupedItems stands for, by index, in tile order: picking a tile
// picks them all.
std::vector<std::vector<int>> tileRows(const Json& rows);

// 2, or the entries less one of a tile that has more entries than that: the lines a tile
// makes room for.
int largestFieldCount(const Json& tiles);

// Title: the first field (not a list) whose name has 3 or more characters, does not end in
// "id" and holds a value shorter than 40 characters, "Name In Capitals : value"; such
// fields before it that do not qualify are left out. Lines: the fields with shorter names
// and those after the title, absent values empty. Values show as their words
// (util/date_texts.h).
struct ResultTile {
    std::string title;
    std::vector<ResultCardLine> lines;
};
ResultTile resultTileOf(const Json& tile);

// A tile's content is 52 units high per line it makes room for.
inline constexpr int kTileLineHeight = 52;

// Below 440 the tiles form one list (0 columns); else one column per full 400 of width.
int tileColumnCount(int width);
// Column c holds the tiles c, c + n, c + 2n ... of n columns.
std::vector<std::vector<int>> tileColumns(int tileCount, int columnCount);

}  // namespace plexar
