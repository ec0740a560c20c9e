/*
 * Splits, joins, trims and changes the case of texts byte by byte, on UTF-8 input and without
 * regard to the locale. Letter case touches only A to Z and a to z, which never occur inside a
 * multi-byte character. White space is recognised from either end through one table of Unicode
 * spaces, and trimText combines the two directions.
 */
#include "util/text_basics.h"

#include <algorithm>
#include <array>

namespace plexar {

std::vector<std::string> splitText(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The separator must not be empty, because `start` moves on by its length after each part.
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest after the last separator is always a part, so the result is never empty: "" gives
    // one empty part and "a_" gives "a" and "".
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string joinText(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Placed before every part but the first, empty parts included, so joining undoes
        // splitText with the same separator.
        if (i > 0)
            joined += separator;
        joined += parts[i];
    }
    return joined;
}

std::string toLowerText(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return isCapitalLetter(c) ? char(c - 'A' + 'a') : c; });
    return lower;
}

std::string toUpperText(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return isSmallLetter(c) ? char(c - 'a' + 'A') : c; });
    return upper;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        // Both sides are folded to capitals as they are compared, without copies. Texts of
        // different length are unequal.
        return (isSmallLetter(x) ? char(x - 'a' + 'A') : x) == (isSmallLetter(y) ? char(y - 'a' + 'A') : y);
    });
}

std::string withSmallFirstLetter(std::string_view text)
{
    if (text.empty())
        return {};
    // The rest keeps its case, unlike in capitalizeFirstLetter: "MenuPath" gives "menuPath".
    return toLowerText(text.substr(0, 1)).append(text.substr(1));
}

namespace {

// UTF-8 forms of U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000 and
// U+FEFF. Each starts with a lead byte and goes on with continuation bytes only, so one found
// at the end of a text is a whole character of it.
constexpr std::array<std::string_view, 19> kUnicodeSpaces{
    "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87",
    "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9",
    "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80", "\xEF\xBB\xBF"};

bool isAsciiWhiteSpace(char c)
{
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The number of bytes of the white-space character that ends `text`; 0 if none.
std::size_t trailingWhiteSpaceLength(std::string_view text)
{
    if (text.empty())
        return 0;
    if (isAsciiWhiteSpace(text.back()))
        return 1;
    for (std::string_view space : kUnicodeSpaces) {
        if (text.ends_with(space))
            return space.size();
    }
    return 0;
}

}  // namespace

std::size_t whiteSpaceLength(std::string_view text, std::size_t position)
{
    // Reaching the end counts as no white space; this ends the first loop of trimText on a text
    // that is all blanks.
    if (position >= text.size())
        return 0;
    const std::string_view rest = text.substr(position);
    if (isAsciiWhiteSpace(rest.front()))
        return 1;
    for (std::string_view space : kUnicodeSpaces) {
        if (rest.starts_with(space))
            return space.size();
    }
    return 0;
}

std::string_view trimText(std::string_view text)
{
    // Lengths add up in bytes: a no-break space (2) and a blank (1) before "a" give a start of 3.
    // The result is a view into the caller's text, which must outlive it.
    std::size_t start = 0;
    while (const std::size_t length = whiteSpaceLength(text, start))
        start += length;
    text.remove_prefix(start);
    // Runs on what the first loop left, so a text of blanks only is already empty here.
    while (const std::size_t length = trailingWhiteSpaceLength(text))
        text.remove_suffix(length);
    return text;
}

std::string asSentence(std::string_view text)
{
    std::string sentence(text);
    // Empty counts as ended, which keeps it empty. The ellipsis is several bytes long in UTF-8, so
    // it is compared as a text, not as a character.
    const bool ended = text.empty() || text.ends_with('.') || text.ends_with('!') || text.ends_with('?')
                       || text.ends_with("\u2026");
    if (!ended)
        sentence += '.';
    return sentence;
}

}  // namespace plexar
