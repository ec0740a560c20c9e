#pragma once
// The Content-Type values the back-end requests send.
#include <string_view>

namespace plexar {

inline constexpr std::string_view kJsonContentType = "application/json";

}  // namespace plexar
