#include "util/server_words.h"

#include <algorithm>
#include <iterator>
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

// Whether the character marks or turns the direction of the text that follows it.
bool turnsDirection(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Whether the character reads as a double quote mark.
bool readsAsDoubleQuote(char32_t c)
{
    static constexpr char32_t kMarks[] = {0x22,   0x2BA,  0x2DD,  0x2EE,  0x5F4,  0x201C,  0x201D,  0x201E,
                                          0x201F, 0x2033, 0x2036, 0x275D, 0x275E, 0x2760,  0x2E42,  0x3003,
                                          0x301D, 0x301E, 0x301F, 0xFF02, 0x1F676, 0x1F677, 0x1F678};
    return std::ranges::find(kMarks, c) != std::end(kMarks);
}

enum class Quotes { kept, single };

std::string oneLine(std::string_view words, std::size_t maxCharacters, Quotes quotes)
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
        if (turnsDirection(character.codePoint))
            continue;
        if (blankPending) {
            starts.push_back(line.size());
            line += ' ';
            blankPending = false;
        }
        starts.push_back(line.size());
        if (quotes == Quotes::single && readsAsDoubleQuote(character.codePoint))
            line += '\'';
        else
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

}  // namespace

std::string shownServerWords(std::string_view words, std::size_t maxCharacters)
{
    return oneLine(words, maxCharacters, Quotes::kept);
}

std::string quotedServerWords(std::string_view words, std::size_t maxCharacters)
{
    return '"' + oneLine(words, maxCharacters, Quotes::single) + '"';
}

}  // namespace plexar
