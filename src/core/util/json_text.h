#pragma once
// The one way a dynamic value becomes JSON text.
#include <string>

#include "util/json.h"

namespace plexar {

// The compact JSON text of a value. Texts read from the database, a file or a reply need
// not be valid UTF-8: their invalid bytes become U+FFFD instead of failing the conversion.
std::string jsonText(const Json& value);

}  // namespace plexar
