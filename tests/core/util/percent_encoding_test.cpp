/*
 * Checks that percentEncode and percentDecode undo each other byte by byte, and how decoding
 * treats text that holds no complete escape.
 */
#include <gtest/gtest.h>

#include "util/percent_encoding.h"

namespace plexar {
namespace {

TEST(PercentEncoding, EscapesEverythingButUnreservedCharacters)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"", ""},
        {"a b+c", "a%20b%2Bc"},
        {"x/y?z#w&v=u", "x%2Fy%3Fz%23w%26v%3Du"},
        {"O'Brien", "O%27Brien"},
        {"50%", "50%25"},  // an encoded value encoded again would differ from its first form
        {"ü", "%C3%BC"},
    };
    for (const auto& [value, encoded] : cases) {
        EXPECT_EQ(percentEncode(value), encoded) << value;
        EXPECT_EQ(percentDecode(encoded), value) << encoded;
    }
}

TEST(PercentEncoding, DecodingLeavesAPercentThatBeginsNoEscape)
{
    // An escape needs two hex digits after its percent sign, so a cut "%2" or "%zz" comes back
    // unchanged.
    for (const char* text : {"100%", "%", "%2", "%zz", "a%2"})
        EXPECT_EQ(percentDecode(text), text) << text;
    EXPECT_EQ(percentDecode("%2f%2F"), "//");
}

}  // namespace
}  // namespace plexar
