#pragma once
// Which of a record's fields can title its card, its line or the card of a record it
// links to: a telling field, not an identifier, with a short text to show. The card, line
// and link titles each take their own number of fields and their own longest text.
#include <cstddef>
#include <string_view>

namespace plexar {

// A name of 3 or more characters that neither ends in "id" (any case) nor starts with "@".
bool namesATitleField(std::string_view name);

// A shown text that is not empty and not longer than `longest` characters.
bool isTitleText(std::string_view text, std::size_t longest);

}  // namespace plexar
