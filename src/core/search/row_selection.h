#pragma once
// The rows picked with "Select" in a result list, which a "Select Action" entry hands on
// to a new transaction, and the entries of that list.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "definition/entity_definition.h"

namespace plexar {

class ValueListCache;

inline constexpr std::string_view kSelectRowsFirst =
    "First select rows you want to transact. Click on row menu (...) to select lines";

struct SelectAction {
    std::string label;    // the post path code in capital words
    std::string postUrl;
    std::string pathCode;
    bool operator==(const SelectAction&) const = default;
};

// One entry per post path code of the definition, or per transaction type its system
// posts through its post URL (from the session's lists); none without a post URL.
std::vector<SelectAction> selectActionsOf(const EntityDefinition& definition, const ValueListCache& lists);

class RowSelection {
public:
    // Picks an unpicked row, or drops a picked one.
    void toggle(int row);
    bool contains(int row) const { return _rows.contains(row); }
    bool empty() const { return _rows.empty(); }
    void clear() { _rows.clear(); }

private:
    std::set<int> _rows;
};

}  // namespace plexar
