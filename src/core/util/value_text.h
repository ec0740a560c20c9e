#pragma once
// How loose values read as text and as numbers. The text form of a value is what the
// conversions compare and parse: texts unchanged, integers as digits, floating numbers
// as the shortest text that reads back, always with a fraction or exponent ("4.0",
// "3.7", "1e+21"), booleans "true"/"false", null "null", lists "[a, b]", maps "{k: v}".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/json.h"

namespace plexar {

std::string textForm(const Json& value);

// The value of a numeric text: an optional sign, digits with an optional decimal point and
// fraction, an optional exponent, white space around it ignored. None for any other text
// and for texts that name a non-finite value ("nan", "inf").
std::optional<double> parseNumericText(std::string_view text);

// The value of a whole number written in decimal digits with an optional sign, white
// space around it ignored; none for any other text.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

// The number as a 64-bit integer when it is whole and within that type's range; none for
// a fraction, a number too large either way, and a non-finite one.
std::optional<std::int64_t> exactInt64(double value);

}  // namespace plexar
