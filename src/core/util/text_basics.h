#pragma once
// The few text operations the string and label helpers are built from: splitting and
// joining at a separator, ASCII letter case, and white space as regular expressions
// see it ("\s": ASCII blanks and the Unicode space characters, in UTF-8).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plexar {

// Every part between separators, empty parts included ("a__b" at "_" gives a, "", b).
std::vector<std::string> splitText(std::string_view text, std::string_view separator);
std::string joinText(const std::vector<std::string>& parts, std::string_view separator);

// The text split at `separator`, every part passed through `transform`, joined with `glue`.
template <class Transform>
std::string transformParts(std::string_view text, std::string_view separator,
                           std::string_view glue, Transform transform)
{
    std::vector<std::string> parts = splitText(text, separator);
    for (std::string& part : parts)
        part = transform(part);
    return joinText(parts, glue);
}

inline bool isCapitalLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}

inline bool isSmallLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

std::string toLowerText(std::string_view text);
std::string toUpperText(std::string_view text);
// Equal but for the case of ASCII letters.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// The text with its first character lower-cased.
std::string withSmallFirstLetter(std::string_view text);

// The number of bytes of the white-space character that starts at `position`; 0 if none.
std::size_t whiteSpaceLength(std::string_view text, std::size_t position);

// The text without white space before and after it.
std::string_view trimText(std::string_view text);

// The text ending as a sentence: a full stop is added unless it already ends in ".", "!",
// "?" or "…" (a message that ends in words of its own gets no second one). Empty stays empty.
std::string asSentence(std::string_view text);

}  // namespace plexar
