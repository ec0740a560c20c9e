/*
 * Splits identifiers into words and rebuilds them as labels or camel case. camelCaseWords does the
 * scanning for both getCapitalWords and getCapitalWordsList and gives positions rather than
 * copies, so callers cut the words out of the same text and can see what follows the last one.
 */
#include "util/identifier_labels.h"

#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

std::string capitalizeParts(std::string_view text, std::string_view separator)
{
    return transformParts(text, separator, " ", capitalize);
}

}  // namespace

// A word is a run of capitals followed by a run of small letters, either of which may be missing:
// "itemNumber" gives 0-4 and 4-10, and "HTTPUrl" is a single word. Other characters belong to no
// word. The first match always starts at 0, even if empty, so the result has at least one element.
std::vector<TextMatch> camelCaseWords(std::string_view text)
{
    std::vector<TextMatch> matches;
    for (std::size_t from = 0; from <= text.size();) {
        std::size_t start = from;
        if (start > 0) {
            // Past the start of the text only a capital can begin a word.
            while (start < text.size() && !isCapitalLetter(text[start]))
                ++start;
            if (start == text.size())
                break;
        }
        std::size_t end = start;
        while (end < text.size() && isCapitalLetter(text[end]))
            ++end;
        while (end < text.size() && isSmallLetter(text[end]))
            ++end;
        matches.push_back({start, end});
        // An empty match, possible only at the start as in "2Way", must still advance by one or
        // the loop would never end.
        from = end > start ? end : end + 1;
    }
    return matches;
}

std::optional<std::string> getCapitalWords(std::optional<std::string_view> text)
{
    if (!text)
        return std::nullopt;
    // The first separator found decides, in this order: "a/b_c" is split at "/" and its "_" is not
    // treated as a separator here. Text with a space counts as a finished label and is returned
    // unchanged.
    if (text->find(' ') != std::string_view::npos)
        return std::string(*text);
    if (text->find('/') != std::string_view::npos)
        return capitalizeParts(*text, "/");
    if (text->find('_') != std::string_view::npos)
        return StringExtension::snakeToCapitalize(*text);
    if (text->find('-') != std::string_view::npos)
        return capitalizeParts(*text, "-");

    std::string label;
    const std::vector<TextMatch> matches = camelCaseWords(*text);
    for (const TextMatch& match : matches) {
        label += StringExtension::capitalizeFirstLetter(
            text->substr(match.start, match.end - match.start));
        label += ' ';
    }
    // Keeps what follows the last word: "line2" matches only 0-4, so "2" is added after the space.
    // back() is valid because camelCaseWords never returns an empty list.
    if (matches.back().end > 0)
        label += text->substr(matches.back().end);
    return label;
}

std::string capitalize(std::string_view text)
{
    // Needed because substr(1) throws on an empty text; dashToCamel can pass an empty part.
    if (text.empty())
        return {};
    return toUpperText(text.substr(0, 1)).append(text.substr(1));
}

// Empty text gives one empty string, not an empty list, and "2Way" gives an empty string and
// "Way".
std::vector<std::string> getCapitalWordsList(std::string_view text)
{
    std::vector<std::string> words;
    for (const TextMatch& match : camelCaseWords(text))
        words.emplace_back(text.substr(match.start, match.end - match.start));
    return words;
}

// The first part is kept as it is and each later one goes through capitalize: "ship-to-site"
// becomes "shipToSite". front() requires splitText to return at least one part.
std::string dashToCamel(std::string_view text)
{
    const std::vector<std::string> parts = splitText(text, "-");
    std::string camel = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i)
        camel += capitalize(parts[i]);
    return camel;
}

}  // namespace plexar
