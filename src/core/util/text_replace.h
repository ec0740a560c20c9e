#pragma once
// Replacing every occurrence of a text in another.
#include <string>
#include <string_view>

namespace plexar {

// Every occurrence of `from` (not empty) replaced by `to`, scanning left to right past
// each replacement.
void replaceAll(std::string& text, std::string_view from, std::string_view to);

}  // namespace plexar
