#include <gtest/gtest.h>

#include "util/json_text.h"

namespace plexar {
namespace {

// The library's own compact text, invalid UTF-8 replaced: what every stored and sent
// text has always been.
std::string libraryText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

TEST(JsonText, WritesWhatTheLibraryWrites)
{
    std::string everyAsciiByte;
    for (int c = 0; c < 0x80; ++c)
        everyAsciiByte += static_cast<char>(c);
    const Json cases[] = {
        nullptr,
        true,
        -0.0,
        1.0,
        1e300,
        0.1,
        std::int64_t{-9223372036854775807 - 1},
        std::uint64_t{18446744073709551615u},
        "",
        everyAsciiByte,
        "(1,'O''Brien',NULL,'{\"A\":\"Open (A)\"}','C:\\\\temp')",
        "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",  // two, three and four bytes
        "bad \xff byte, cut \xe2\x82",                  // replaced
        Json::array(),
        Json::object(),
        Json::binary({1, 2, 3}),
        Json{{"MenuFormField", Json::array({"(1,'a')", "(2,NULL)"})},
             {"k\"ey\x01", {{"n", Json::array({1, -2, 3.5, false, nullptr, Json::object()})}}}},
        Json{{"caf\xc3\xa9", "x"}, {"\xc3", Json::array({"\xc3", 1})}, {"\t", "\x7f"}},
    };
    for (const Json& value : cases)
        EXPECT_EQ(jsonText(value), libraryText(value)) << libraryText(value);
}

}  // namespace
}  // namespace plexar
