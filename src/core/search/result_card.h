#pragma once
// What the card of one result row shows: a title made of at most two short, telling
// fields of the row and one body line per field. List values and the back-end's own
// bookkeeping entries are left out of both.
#include <string>
#include <vector>

#include "util/json.h"

namespace plexar {

struct ResultCardLine {
    std::string name;
    std::string value;  // empty for an absent value
    bool operator==(const ResultCardLine&) const = default;
};

struct ResultCard {
    // "Name : value | " (the name in capital words) for the first title field, "Name : value  " for the second.
    std::string title;
    std::vector<ResultCardLine> lines;
};

// A title field has a name of 3 or more characters that neither ends in "id" (any case)
// nor starts with "@", and a value whose text is not empty and shorter than 40 characters.
ResultCard resultCardOf(const Json& row);

}  // namespace plexar
