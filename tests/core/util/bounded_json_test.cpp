#include "util/bounded_json.h"

#include <gtest/gtest.h>

#include <string>

namespace plexar {
namespace {

std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(BoundedJson, ReadsWithinTheBoundsAndStopsAtTheFirstValuePastThem)
{
    const JsonBounds bounds{.maxDepth = 4, .maxValues = 6};
    struct Case {
        std::string text;
        const char* error;  // part of the refusal; none when read
    };
    const Case cases[] = {
        {nested(4), nullptr},
        {R"({"a":[{"b":1}]})", nullptr},
        {"[1,2,3,4,5]", nullptr},  // six values with the list
        {nested(5), "it nests deeper than 4 levels"},
        {R"({"a":{"b":{"c":{"d":{}}}}})", "it nests deeper than 4 levels"},
        {"[1,2,3,4,5,6]", "it holds more than 6 values"},
        {std::string(1 << 20, '['), "it nests deeper than 4 levels"},  // unterminated, still refused first
        {"[1,", "parse error"},
    };
    for (const auto& c : cases) {
        const auto read = parseBoundedJson(c.text, bounds);
        if (!c.error) {
            ASSERT_TRUE(read) << c.text << ": " << read.error();
            EXPECT_EQ(*read, Json::parse(c.text));
        } else {
            ASSERT_FALSE(read) << c.text.substr(0, 40);
            EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
        }
    }
}

}  // namespace
}  // namespace plexar
