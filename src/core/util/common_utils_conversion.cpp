/*
 * Turns loosely typed JSON values and texts into numbers, booleans, enum values and small maps.
 * The number readers share one path: an integer that fits 64 signed bits is taken as it is, and
 * other values are parsed as text into a double. Number readers answer unreadable input with none
 * or null, while the enum lookups fall back to a fixed default. Field lists such as "a|b" are cut
 * at the separator that getSeparator picks, and the parts are looked up in the row. Nothing is
 * kept between calls.
 */
#include "util/common_utils.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The numeric value of a text, or of the text form of any other value.
std::optional<double> numericValue(const Json& value)
{
    return parseNumericText(value.is_string() ? value.get_ref<const std::string&>()
                                              : textForm(value));
}

// Cuts toward zero before the conversion, so 2.9 gives 2 and -2.9 gives -2.
std::optional<std::int64_t> truncatedInt(double value)
{
    return exactInt64(std::trunc(value));
}

// Unsigned values above INT64_MAX are refused, because reading them as a signed integer would turn
// them negative. The callers then send them through the double path.
bool isWholeNumber(const Json& value)
{
    return value.is_number_integer() &&
           !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX);
}

// The row's value under one field name, or the text forms of several named fields joined
// by their separator.
Json fieldValue(const Json& data, std::optional<std::string_view> fields)
{
    const auto separator = CommonUtils::getSeparator(fields);
    if (!separator) {
        // A list without a separator is a single field name. No name, no object or no such field
        // gives null, which callers can tell from an empty text.
        if (!fields || !data.is_object())
            return nullptr;
        const auto found = data.find(std::string(*fields));
        return found == data.end() ? Json() : *found;
    }
    // With fields "a|b" and values 1 and 2 this builds "1|2|", and the last character is dropped
    // to give "1|2". Fields the row lacks are skipped, and if it lacks every one the result is an
    // empty string, not null.
    std::string joined;
    for (const std::string& field : splitText(*fields, *separator)) {
        if (data.is_object() && data.contains(field))
            joined += textForm(data.at(field)) + *separator;
    }
    if (joined.size() >= 2 && joined.find(*separator) != std::string::npos)
        joined.pop_back();
    return joined;
}

}  // namespace

std::optional<std::int64_t> CommonUtils::getInt(const Json& value)
{
    if (value.is_null())
        return std::nullopt;
    // Whole numbers bypass the double, which cannot hold each integer above 2^53: 9007199254740993
    // would come back as 9007199254740992.
    if (isWholeNumber(value))
        return value.get<std::int64_t>();
    const auto number = numericValue(value);
    return number ? truncatedInt(*number) : std::nullopt;
}

// Integers keep their JSON type, but a number read from text comes back as a double, so "12" gives
// 12.0. Unreadable text gives null.
Json CommonUtils::getNumber(const Json& value)
{
    if (value.is_null() || isWholeNumber(value))
        return value;
    const auto number = numericValue(value);
    return number ? Json(*number) : Json();
}

bool CommonUtils::isNumeric(const Json& value)
{
    if (value.is_null())
        return false;
    return isWholeNumber(value) || numericValue(value).has_value();
}

// Strings must match exactly, so "TRUE" is false here. Numbers count as true when equal to 1, so
// 1.0 is true and 2 is false; null, arrays and objects are false.
bool CommonUtils::isTrue(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_string())
        return value == "true" || value == "1";
    return value.is_number() && value.get<double>() == 1.0;
}

int CommonUtils::intFromBool(const Json& value)
{
    return isTrue(value) ? 1 : 0;
}

// Unlike isTrue, null stays distinguishable as none. Any other value that does not read as "true"
// or "1" is false, not none.
std::optional<bool> CommonUtils::getBool(const Json& value)
{
    if (value.is_null())
        return std::nullopt;
    if (value.is_boolean())
        return value.get<bool>();
    const std::string text = textForm(value);
    return text == "true" || text == "1";
}

// Case is ignored here, unlike in isTrue and getBool, so "True" is accepted.
bool CommonUtils::boolFromString(std::string_view text)
{
    return toLowerText(text) == "true" || text == "1";
}

// Tries seven spellings of the key, the given one first, rather than folding the map's own keys:
// "status" does not find "STATus". The first spelling present wins even if its value is null, so a
// null result does not prove that the key is missing.
Json CommonUtils::getCaseInsensitiveKeyValue(const Json& map, std::string_view key)
{
    if (!map.is_object())
        return nullptr;
    const std::string dashCamel = dashToCamel(key);
    const std::array<std::optional<std::string>, 7> variants{
        std::string(key),
        toUpperText(key),
        toLowerText(key),
        StringExtension::snakeToCamelCase(key),
        StringExtension::snakeToPascalCase(key),
        dashCamel,
        withSmallFirstLetter(dashCamel),
    };
    for (const auto& variant : variants) {
        // A case conversion can yield no spelling, which is skipped.
        if (!variant)
            continue;
        const auto found = map.find(*variant);
        if (found != map.end())
            return *found;
    }
    return nullptr;
}

Json CommonUtils::getFieldValueMapFromDataAndSeparator(const Json& data,
                                                       std::optional<std::string_view> nameFields,
                                                       std::optional<std::string_view> labelFields)
{
    // Maps the label's text to the name value: for the row {"id": 7, "name": "Bolt"}, name field
    // "id" and label field "name" give {"Bolt": 7}. A null label leaves the map empty.
    Json result = Json::object();
    const Json label = fieldValue(data, labelFields);
    if (!label.is_null())
        result[textForm(label)] = fieldValue(data, nameFields);
    return result;
}

std::optional<std::string> CommonUtils::getSeparator(std::optional<std::string_view> text)
{
    if (!text)
        return std::nullopt;
    // The order of this list decides, not the position in the text: "a.b|c" gives "|", so its
    // fields are "a.b" and "c".
    for (const char* separator : {"|", ".", "-", "_", "&"}) {
        if (text->find(separator) != std::string_view::npos)
            return separator;
    }
    return std::nullopt;
}

std::vector<std::string> CommonUtils::getSegmentsFromCombination(std::string_view text)
{
    // The order differs from getSeparator and "&" is not tried: "a|b.c" is cut at the dot into
    // "a|b" and "c". Text without a separator comes back as one segment.
    for (const char* separator : {".", "-", "|", "_"}) {
        if (text.find(separator) != std::string_view::npos)
            return splitText(text, separator);
    }
    return {std::string(text)};
}

SelectCriteriaType CommonUtils::getSelectCriteriaTypeFormString(std::string_view text)
{
    return enumFromText<SelectCriteriaType>(text).value_or(SelectCriteriaType::Equal);
}

std::string CommonUtils::getChartTypeAsString(std::optional<ChartType> type)
{
    return std::string(toValue(type.value_or(ChartType::HorizontalBar)));
}

ChartType CommonUtils::getChartTypeFromString(std::string_view text)
{
    return enumFromText<ChartType>(text).value_or(ChartType::HorizontalBar);
}

SearchResultDisplayType CommonUtils::getSearchResultDisplayType(std::string_view text)
{
    const std::string upper = toUpperText(text);
    if (upper == "TABLE")
        return SearchResultDisplayType::TABLE;
    if (upper == "TILE")
        return SearchResultDisplayType::TILE;
    // Unknown texts, the empty one included, are shown as a list.
    return SearchResultDisplayType::LIST;
}

Json CommonUtils::getResultDisplayTypesInString()
{
    Json choices = Json::object();
    for (SearchResultDisplayType type : enumValues<SearchResultDisplayType>())
        choices[std::string(toValue(type))] = StringExtension::capitalizeFirstLetter(toValue(type));
    return choices;
}

HrefLinkAction CommonUtils::getActionType(std::string_view text)
{
    struct ActionTexts {
        std::string_view small;
        std::string_view capital;
        HrefLinkAction action;
    };
    // Just the all-small and all-capital spellings match. A mixed one such as "Post" falls through
    // to get, as does any unknown text.
    static constexpr std::array<ActionTexts, 5> kActions{{
        {"post", "POST", HrefLinkAction::post},
        {"delete", "DELETE", HrefLinkAction::delete_},
        {"patch", "PATCH", HrefLinkAction::patch},
        {"local_update", "LOCAL_UPDATE", HrefLinkAction::localUpdate},
        {"local_get", "LOCAL_GET", HrefLinkAction::localGet},
    }};
    for (const ActionTexts& texts : kActions) {
        if (text == texts.small || text == texts.capital)
            return texts.action;
    }
    return HrefLinkAction::get;
}

}  // namespace plexar
