/*
 * Builds labels, class keys and similar names out of identifiers, one text in and a new text out,
 * with no shared state. The snake-case conversions split at "_" and the camel-case one at its
 * words; both pass each piece through capitalizeFirstLetter, so capitals inside a piece are lost.
 * The isNotNull overloads lead to the one for a plain text, and the conversions that may return
 * none ask it first.
 */
#include "util/string_extension.h"

#include "util/identifier_labels.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// Empty parts stay in the list, so each "_" yields one glue: "a__b" with a blank as glue gives "A
// B" with two blanks, and with no glue "AB".
std::string capitalizeSnakeParts(std::string_view text, std::string_view glue)
{
    return transformParts(text, "_", glue, StringExtension::capitalizeFirstLetter);
}

}  // namespace

bool StringExtension::isNotNull(std::string_view text)
{
    return !text.empty() && toLowerText(text) != "null";
}

bool StringExtension::isNotNull(const std::optional<std::string>& text)
{
    return text && isNotNull(std::string_view(*text));
}

bool StringExtension::isNotNull(const Json& value)
{
    // A JSON string holding the word "null" is not set either, just like a real null.
    if (value.is_string())
        return isNotNull(value.get_ref<const std::string&>());
    return !value.is_null();
}

std::string StringExtension::capitalizeFirstLetter(std::string_view text)
{
    if (text.empty())
        return {};
    // Cutting after one byte does not harm a UTF-8 character: bytes beyond ASCII pass both case
    // changes untouched.
    return toUpperText(text.substr(0, 1)) + toLowerText(text.substr(1));
}

std::string StringExtension::camelToCapitalize(std::string_view text)
{
    std::vector<std::string> words;
    // Each match is a range of offsets into `text`, its end exclusive. Characters in no match drop
    // out, as the "2" of 'address2Line' does.
    for (const auto& match : camelCaseWords(text))
        words.push_back(capitalizeFirstLetter(text.substr(match.start, match.end - match.start)));
    return joinText(words, " ");
}

std::string StringExtension::snakeToPascalCase(std::string_view text)
{
    return capitalizeSnakeParts(text, "");
}

std::string StringExtension::concat(std::string_view text, std::string_view other)
{
    return std::string(text).append(other);
}

std::string StringExtension::snakeToCapitalize(std::string_view text)
{
    // A shortcut: the split would give a single part and the same result.
    if (text.find('_') == std::string_view::npos)
        return capitalizeFirstLetter(text);
    return capitalizeSnakeParts(text, " ");
}

std::string StringExtension::removeAllSpaces(std::string_view text)
{
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        // The length is in bytes, so a Unicode space of two or three bytes is skipped whole. Other
        // characters are copied byte by byte.
        if (const std::size_t length = whiteSpaceLength(text, at)) {
            at += length;
        } else {
            result += text[at];
            ++at;
        }
    }
    return result;
}

std::string StringExtension::camelToSnake(std::string_view text)
{
    std::string snake;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Looks at the original text, not at `snake`, so an added "_" never counts as the
        // character before. A digit is no small letter: 'address2Line' gives 'address2line'.
        if (at > 0 && isSmallLetter(text[at - 1]) && isCapitalLetter(text[at]))
            snake += '_';
        snake += text[at];
    }
    return toLowerText(snake);
}

std::optional<std::string> StringExtension::snakeToCamelCase(std::string_view text)
{
    // A text that is set can still give an empty result rather than none: "_" has two empty parts.
    if (!isNotNull(text))
        return std::nullopt;
    return withSmallFirstLetter(snakeToPascalCase(text));
}

std::optional<std::string> StringExtension::replaceAllMathOperators(std::string_view text)
{
    // Tested before the operators go, so "+-" gives an empty text, not none.
    if (!isNotNull(text))
        return std::nullopt;
    std::string result;
    for (char c : text) {
        if (c != '*' && c != '+' && c != '-' && c != '/')
            result += c;
    }
    return result;
}

}  // namespace plexar
