/*
 * Holds parseReply to the results of Json::parse on valid text, and to an empty result on text
 * that is not exactly one JSON value.
 */
#include <gtest/gtest.h>

#include "search/reply_json.h"

namespace plexar {
namespace {

TEST(ReplyJson, DecodesAsTheJsonParserDoes)
{
    // The large number is 2^64 - 1, which a double could not hold exactly; the second text repeats
    // "a", so both parsers must settle the duplicate alike.
    const std::vector<std::string> texts = {
        R"({"items":[{"b":1,"a":[true,null,-2,3.5e2,18446744073709551615],"c":{"z":"é\n","y":{}}},[]],"count":2})",
        R"({"a":1,"b":2,"a":3})",
        R"([1,[2,[3,{"k":[]}]]])",
        R"("text")",
        "42",
        "null",
    };
    for (const std::string& text : texts) {
        const auto decoded = parseReply(text);
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(*decoded, Json::parse(text)) << text;
        EXPECT_EQ(decoded->dump(), Json::parse(text).dump()) << "member order of " << text;
    }
}

TEST(ReplyJson, RefusesWhatIsNotOneJsonValue)
{
    for (const char* text : {"", "<html>", R"({"a":1)", R"({"a":1} x)", "[1,]"})
        EXPECT_FALSE(parseReply(text)) << text;
}

}  // namespace
}  // namespace plexar
