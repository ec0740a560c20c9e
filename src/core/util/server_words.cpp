#include "util/server_words.h"

namespace plexar {
namespace {

constexpr std::string_view kEllipsis = "\u2026";

// A byte that starts a character (anything but a UTF-8 continuation byte).
bool startsCharacter(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// The bytes of the blank or line-breaking character that starts at `at`, 0 when it is
// none: an ASCII blank or control character, NEL (U+0085), LINE or PARAGRAPH SEPARATOR.
std::size_t breakLength(std::string_view text, std::size_t at)
{
    const auto c = static_cast<unsigned char>(text[at]);
    if (c <= 0x20 || c == 0x7F)
        return 1;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\xC2\x85"))
        return 2;
    if (rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9"))
        return 3;
    return 0;
}

}  // namespace

std::string shownServerWords(std::string_view words, std::size_t maxCharacters)
{
    // The line, read no further than one character past the most shown.
    std::string line;
    std::size_t characters = 0;
    bool blankPending = false;
    for (std::size_t at = 0; at < words.size() && characters <= maxCharacters;) {
        if (const std::size_t length = breakLength(words, at)) {
            blankPending = !line.empty();
            at += length;
            continue;
        }
        if (startsCharacter(words[at])) {
            if (blankPending) {
                line += ' ';
                ++characters;
                blankPending = false;
            }
            ++characters;
        }
        line += words[at++];
    }
    if (characters <= maxCharacters)
        return line;
    // Room for the ellipsis: the first maxCharacters - 1 characters stay.
    std::size_t kept = 0;
    for (std::size_t counted = 0; kept < line.size(); ++kept)
        if (startsCharacter(line[kept]) && counted++ == maxCharacters - 1)
            break;
    line.resize(kept);
    if (line.ends_with(' '))
        line.pop_back();
    return line + std::string(kEllipsis);
}

}  // namespace plexar
