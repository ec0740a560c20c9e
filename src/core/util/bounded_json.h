#pragma once
// Reading JSON text that comes from outside the program (a server's reply, a file, a
// value stored from either) with bounds on what it may cost: how long the text is, how
// deep values nest, how many values it holds and how much memory the value built takes.
// The length is checked before anything is read, the rest while the text is read, so a
// text of nothing but "[" fails at its first levels instead of building one array per
// byte until memory runs out.
//
// The value is built bottom up: each object's members are gathered first and moved into
// an object reserved at its final size, and a repeated key is found through an index, so
// reading takes time in proportion to the text. The result equals what the library's own
// parser makes of the same text (a repeated key keeps its place and its last value).
#include <cstddef>
#include <limits>
#include <string_view>

#include "util/json.h"
#include "util/result.h"

namespace plexar {

// The longest text read by default: a page of records, a service's description or an
// import file is a few megabytes; this is ten times that and more.
inline constexpr std::size_t kMaxJsonTextBytes = std::size_t{32} * 1024 * 1024;

struct JsonBounds {
    std::size_t maxDepth = 64;              // levels of arrays and objects inside each other
    std::size_t maxValues = 10'000'000;     // values of every kind, containers included
    std::size_t maxTextBytes = kMaxJsonTextBytes;
    // What the value built may take in memory, counted as it is built (its nodes, the room
    // of its lists and members, the bytes of its texts, what each allocation adds).
    std::size_t maxMemoryBytes = std::numeric_limits<std::size_t>::max();
};

// The value of the text; fails with "it is larger than <size>, the most read as JSON",
// "it nests deeper than <n> levels", "it holds more than <n> values", "it would take more
// than <n> bytes of memory", or, for text that is not JSON, the reader's words for where it
// stopped and what it expected ("parse error at line 1, column 7: syntax error while
// parsing object - unexpected end of input; expected '}'" for {"a":1 ): never what it read,
// and at most kMaxShownServerCharacters characters (util/server_words.h).
//
// This is the one reader of JSON text in the program: the build refuses any other call of
// the library's parser in src/ (cmake/check_json_readers.cmake).
Result<Json> parseBoundedJson(std::string_view text, JsonBounds bounds = {});

// For a reader to whom text that cannot be read within the default bounds holds no value (a
// stored text that may be JSON, a body that need not be): the value, or a discarded one.
Json boundedJsonOrDiscarded(std::string_view text);

}  // namespace plexar
