/*
 * Checks both directions between values and text: textForm writes a Json value as text, and
 * parseNumericText reads a number from text or returns nothing.
 */
#include <gtest/gtest.h>

#include "util/value_text.h"

namespace plexar {
namespace {

TEST(ValueText, TextFormOfEveryKindOfValue)
{
    // A whole double keeps ".0", which tells 4.0 from the integer 4. Exponents begin at 1e21 and
    // appear again for 1.5e-7, while 0.000001 is still written out. Text inside a list or object
    // carries no quotes.
    const std::vector<std::pair<Json, std::string>> cases = {
        {Json(), "null"},
        {"x y", "x y"},
        {true, "true"},
        {-12, "-12"},
        {18446744073709551615u, "18446744073709551615"},
        {4.0, "4.0"},
        {0.0, "0.0"},
        {-0.5, "-0.5"},
        {3.7, "3.7"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456.789, "123456.789"},
        {1e20, "100000000000000000000.0"},
        {1e21, "1e+21"},
        {-2.5e22, "-2.5e+22"},
        {0.000001, "0.000001"},
        {1.5e-7, "1.5e-7"},
        {Json::array({"a", 1, nullptr}), "[a, 1, null]"},
        {Json{{"k", 2.0}, {"m", Json::array()}}, "{k: 2.0, m: []}"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value.dump());
        EXPECT_EQ(textForm(value), text);
    }
}

TEST(ValueText, NumericTextIsASignedDecimalWithOptionalExponent)
{
    // Hex, nan and inf are refused although strtod would read them, and 1e999 gives nothing
    // because it overflows a double.
    const std::vector<std::pair<std::string_view, std::optional<double>>> cases = {
        {"42", 42},           {"  42 ", 42},     {"\t-3.7\n", -3.7}, {"+5", 5},
        {"1e3", 1000},        {"2.5E-1", 0.25},  {".5", 0.5},        {"5.", 5},
        {"\u00A07\u3000", 7}, {"", std::nullopt}, {" ", std::nullopt}, {"+", std::nullopt},
        {"+-5", std::nullopt}, {"--5", std::nullopt}, {"12abc", std::nullopt},
        {"1 2", std::nullopt}, {"0x10", std::nullopt}, {"1,5", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt}, {"-Infinity", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& [text, number] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseNumericText(text), number);
    }
}

}  // namespace
}  // namespace plexar
