#pragma once
// Base64 (RFC 4648, standard alphabet, with padding).
#include <string>
#include <string_view>

#include "util/result.h"

namespace plexar {

std::string encodeBase64(std::string_view bytes);
// Strict: the length must be a multiple of four, padding may only end the text,
// the unused bits of the last group must be zero, and nothing else (not even
// white space) may appear.
Result<std::string> decodeBase64(std::string_view text);

}  // namespace plexar
