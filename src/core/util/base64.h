#pragma once
// Base64 (RFC 4648, standard alphabet, with padding).
#include <string>
#include <string_view>

namespace plexar {

std::string encodeBase64(std::string_view bytes);

}  // namespace plexar
