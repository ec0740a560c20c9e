#pragma once
// A quicker reader for the JSON text the program reads most: objects, lists, texts of
// well-formed UTF-8 with the short escapes, whole numbers and the three literals. For such
// a text it hands a SAX handler the events the library's reader hands it, in the same
// order. It gives up at anything else (a fraction or an exponent, a \u escape, a number of
// more than 18 digits, a byte-order mark, text that is not JSON) and when the handler
// refuses an event: the caller then reads the text with the library's reader, which reads
// all of JSON and words every refusal.
#include <string_view>

#include "util/json.h"

namespace plexar {

// True when the whole text was one value and the handler took every event of it.
bool readCommonJson(std::string_view text, nlohmann::json_sax<Json>& handler);

}  // namespace plexar
