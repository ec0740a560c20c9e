#pragma once
// A query form that a system writes the links of its records in, recognised in a link by
// its marker: where its conditions stand, how they are separated and how a value is
// written into them. The forms every system shares are CommonUtils' own.
#include <string_view>

namespace plexar {

struct LinkQueryForm {
    std::string_view marker{};           // a link holding it is of the form
    std::string_view conditionsAfter{};  // the conditions follow its last occurrence
    // Between two conditions; empty: "&" when the link holds one, else "," when it holds
    // one, else ";".
    std::string_view conditionSeparator{};
    bool cutsLimit = false;       // the link is first cut before "?limit"
    bool quotedLiterals = false;  // a value becomes a query literal in encoded quotes ("%27")
    std::string_view rowLimit{};  // appended to the filled link
};

}  // namespace plexar
