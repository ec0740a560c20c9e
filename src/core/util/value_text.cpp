/*
 * Turns loose JSON values into text and reads numbers back out of text. textForm recurses through
 * lists and maps and hands floating numbers to floatingText, which lays out the digits and
 * exponent that shortestDigits extracts. The parsers trim white space, then accept a text only if
 * the whole rest of it is a number; failure is an empty optional, not an exception.
 */
#include "util/value_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "util/json_text.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// Decimal digits of a finite non-zero magnitude and the power of ten of the first digit.
struct ShortestDigits {
    std::string digits;
    int exponent = 0;
};

// Lets to_chars choose the fewest digits that read back exactly, then takes its scientific form
// apart: 1234.5 becomes "1.2345e+03", so digits "12345" and exponent 3. At most 17 digits, a point
// and an exponent like e-308 fit the buffer easily.
ShortestDigits shortestDigits(double magnitude)
{
    char buffer[32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = scientific.find('e');
    ShortestDigits result;
    for (char c : scientific.substr(0, e)) {
        if (c != '.')
            result.digits += c;
    }
    result.exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    return result;
}

// Fixed notation for magnitudes from 1e-6 up to below 1e21, exponent notation beyond.
std::string floatingText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // signbit also sees the sign of -0.0, which a comparison with 0 would miss.
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0)
        return sign + "0.0";

    const auto [digits, exponent] = shortestDigits(std::fabs(value));
    const int count = static_cast<int>(digits.size());
    const int point = exponent + 1;  // digits before the decimal point
    // A whole number is padded with zeros: 1500 has digits "15" and point 4, giving "1500.0".
    if (count <= point && point <= 21)
        return sign + digits + std::string(std::size_t(point - count), '0') + ".0";
    if (0 < point && point <= 21)
        return sign + digits.substr(0, std::size_t(point)) + "." +
               digits.substr(std::size_t(point));
    // 0.00015 has digits "15" and point -3, so three zeros follow "0.".
    if (-6 < point && point <= 0)
        return sign + "0." + std::string(std::size_t(-point), '0') + digits;
    std::string text = sign + digits.substr(0, 1);
    if (count > 1)
        text += "." + digits.substr(1);
    return text + (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
}

}  // namespace

std::string textForm(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::string:
        // Texts stay unquoted inside lists and maps too, so the result cannot be parsed back
        // reliably.
        return value.get_ref<const std::string&>();
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
        return std::to_string(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return std::to_string(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return floatingText(value.get<double>());
    case Json::value_t::array: {
        std::string text = "[";
        for (const Json& item : value)
            text += (text.size() > 1 ? ", " : "") + textForm(item);
        return text + "]";
    }
    case Json::value_t::object: {
        std::string text = "{";
        for (const auto& [key, item] : value.items())
            text += (text.size() > 1 ? ", " : "") + key + ": " + textForm(item);
        return text + "}";
    }
    case Json::value_t::binary:
    case Json::value_t::discarded:
        break;
    }
    return jsonText(value);
}

std::optional<double> parseNumericText(std::string_view text)
{
    text = trimText(text);
    // from_chars takes a minus but no plus, so the plus is removed here; without the check after
    // it, "+-5" would pass as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return std::nullopt;
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Rejects trailing characters ("12px"), values out of range ("1e999"), and "inf" and "nan",
    // which from_chars itself accepts.
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> parseWholeNumber(std::string_view text)
{
    text = trimText(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::optional<std::int64_t> exactInt64(double value)
{
    // The limit itself is excluded above: the largest int64, 2^63 - 1, has no exact double.
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    // The negated range test also catches NaN, for which every comparison in it is false. The cast
    // below would be undefined for anything outside the range.
    if (!(value >= -kLimit && value < kLimit) || value != std::trunc(value))
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

}  // namespace plexar
