#pragma once
// Reading JSON text that comes from outside the program with bounds on what it may build:
// how deep values nest and how many values one text holds. The bounds are checked while
// the text is read, so a file of nothing but "[" fails at its first levels instead of
// building one array per byte until memory runs out.
#include <cstddef>
#include <string_view>

#include "util/json.h"
#include "util/result.h"

namespace plexar {

struct JsonBounds {
    std::size_t maxDepth = 64;            // levels of arrays and objects inside each other
    std::size_t maxValues = 10'000'000;   // values of every kind, containers included
};

// The value of the text; fails with "it nests deeper than <n> levels", "it holds more than
// <n> values" or the reader's own message for text that is not JSON.
Result<Json> parseBoundedJson(std::string_view text, JsonBounds bounds = {});

}  // namespace plexar
