#include "util/server_words.h"

#include <vector>

#include "util/utf8.h"

namespace plexar {
namespace {

constexpr std::string_view kEllipsis = "\u2026";

// Whether the character is shown as a blank: an ASCII blank, a control character (C0, DEL,
// C1), LINE or PARAGRAPH SEPARATOR.
bool showsAsBlank(char32_t c)
{
    return c <= 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string shownServerWords(std::string_view words, std::size_t maxCharacters)
{
    if (maxCharacters == 0)
        return {};
    // The line, read no further than one character past the most shown, and where each of
    // its characters starts.
    std::string line;
    std::vector<std::size_t> starts;
    bool blankPending = false;
    for (std::size_t at = 0; at < words.size() && starts.size() <= maxCharacters;) {
        const Utf8Character character = readUtf8(words, at);
        const std::string_view bytes = words.substr(at, character.length);
        at += character.length;
        if (showsAsBlank(character.codePoint)) {
            blankPending = !line.empty();
            continue;
        }
        if (blankPending) {
            starts.push_back(line.size());
            line += ' ';
            blankPending = false;
        }
        starts.push_back(line.size());
        line += character.wellFormed ? bytes : kReplacementCharacterUtf8;
    }
    if (starts.size() <= maxCharacters)
        return line;
    // Room for the ellipsis: the first maxCharacters - 1 characters stay.
    line.resize(starts[maxCharacters - 1]);
    if (line.ends_with(' '))
        line.pop_back();
    return line + std::string(kEllipsis);
}

}  // namespace plexar
