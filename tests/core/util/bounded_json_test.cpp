/*
 * Checks a JSON reader that enforces bounds on depth, number of values, text length and memory
 * while it reads, and otherwise has to agree with the JSON library. The first tests trip the
 * bounds one at a time and look at the refusal. The middle ones compare values, member order and
 * number kinds with Json::parse, and rejected texts with Json::accept. The last fixes the wording
 * of syntax errors, which must stay short however long the input is.
 */
#include "util/bounded_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "util/server_words.h"

namespace plexar {
namespace {

// nested(4) is "[[[[]]]]", which counts as four values as well as four levels.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// `count` copies of `element` in a list.
std::string listOf(std::size_t count, const std::string& element)
{
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i)
        text += (i ? "," : "") + element;
    return text + "]";
}

TEST(BoundedJson, ReadsWithinTheBoundsAndStopsAtTheFirstValuePastThem)
{
    // Small enough for short texts to cross one bound alone: nested(5) holds five values, within
    // the six allowed, so only its depth can refuse it.
    const JsonBounds bounds{.maxDepth = 4, .maxValues = 6, .maxTextBytes = 1 << 21, .maxMemoryBytes = 4096};
    struct Case {
        std::string text;
        const char* error;  // part of the refusal; none when read
    };
    // The text of 5000 letters is a single value at no depth and far below 2 MiB, so the memory
    // bound is what stops it. The blanks followed by "1" are one byte over the length bound.
    const Case cases[] = {
        {nested(4), nullptr},
        {R"({"a":[{"b":1}]})", nullptr},
        {"[1,2,3,4,5]", nullptr},  // six values with the list
        {nested(5), "it nests deeper than 4 levels"},
        {R"({"a":{"b":{"c":{"d":{}}}}})", "it nests deeper than 4 levels"},
        {"[1,2,3,4,5,6]", "it holds more than 6 values"},
        {std::string(1 << 20, '['), "it nests deeper than 4 levels"},  // unterminated, still refused first
        {std::string(1 << 21, ' ') + "1", "it is larger than 2 MiB, the most read as JSON"},
        {"\"" + std::string(5000, 'x') + "\"", "it would take more than 4096 bytes of memory"},
        {"[1,", "parse error"},
    };
    for (const auto& c : cases) {
        const auto read = parseBoundedJson(c.text, bounds);
        if (!c.error) {
            ASSERT_TRUE(read) << c.text << ": " << read.error();
            EXPECT_EQ(*read, Json::parse(c.text));
        } else {
            // Shows only the start of the text, since some rows are a megabyte or more.
            ASSERT_FALSE(read) << c.text.substr(0, 40);
            EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
        }
    }
}

// A text of a few bytes per value can build tens of bytes per value: the memory bound
// counts what is built, not what is read.
TEST(BoundedJson, TheMemoryBoundStopsASmallTextThatBuildsALargeValue)
{
    // The other bounds keep their defaults, so a refusal here can come from memory alone.
    const JsonBounds bounds{.maxMemoryBytes = 1 << 20};
    // This is 300,001 bytes of text, well under the 1,048,576 bytes that the lists built from it
    // would pass.
    const std::string emptyLists = listOf(100'000, "[]");
    const auto refused = parseBoundedJson(emptyLists, bounds);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "it would take more than 1048576 bytes of memory");
    EXPECT_TRUE(parseBoundedJson(emptyLists)) << "the default bounds count no memory";

    // About 67,000 bytes of text, so the bound leaves room for roughly fifteen times its size.
    const std::string records = listOf(1000, R"({"OrderNumber":"US164011","Supplier":"Lee Supplies","Amount":12.5})");
    EXPECT_TRUE(parseBoundedJson(records, bounds)) << "a realistic text costs a few times its size";
}

TEST(BoundedJson, TheDefaultLengthIsRefusedBeforeAnythingIsRead)
{
    // These brackets would also break the depth bound. Getting the length error instead shows that
    // the length is checked first.
    const std::string tooLong(kMaxJsonTextBytes + 1, '[');
    const auto read = parseBoundedJson(tooLong);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), "it is larger than 32 MiB, the most read as JSON");
}

TEST(BoundedJson, DecodesAsTheJsonParserDoes)
{
    // An object past the members searched one by one finds its repeated keys by index.
    std::string manyMembers = "{";
    // Keys k0 to k699 come first, then i from 700 to 999 repeats k0 to k299. The repeats must be
    // found among hundreds of members and end up as the library leaves them.
    for (int i = 0; i < 1000; ++i)
        manyMembers += "\"k" + std::to_string(i % 700) + "\":" + std::to_string(i) + ",";
    // The empty key closes the object after the comma that the loop leaves behind.
    manyMembers += R"("":[]})";
    const std::vector<std::string> texts = {
        R"({"items":[{"b":1,"a":[true,null,-2,3.5e2,18446744073709551615],"c":{"z":"é\n","y":{}}},[]],"count":2})",
        R"({"a":1,"b":2,"a":3})",
        manyMembers,
        R"([1,[2,[3,{"k":[]}]]])",
        R"("text")",
        "42",
        "null",
    };
    for (const std::string& text : texts) {
        const auto decoded = parseBoundedJson(text);
        ASSERT_TRUE(decoded) << text.substr(0, 40) << ": " << decoded.error();
        // Comparing the dumped texts also catches a difference in member order.
        EXPECT_EQ(decoded->dump(), Json::parse(text).dump()) << "values and member order of " << text.substr(0, 40);
    }
}

// The same value as the library's reader makes, kind for kind (a whole number unsigned
// unless negative, a text byte for byte).
bool sameKinds(const Json& a, const Json& b)
{
    // The types are compared first because the library's == treats numbers of different kinds as
    // equal, such as 1 and 1.0.
    if (a.type() != b.type() || a.size() != b.size())
        return false;
    // Members are paired by position, so the same members in another order do not match.
    if (a.is_object())
        return std::ranges::equal(a.items(), b.items(), [](const auto& x, const auto& y) {
            return x.key() == y.key() && sameKinds(x.value(), y.value());
        });
    if (a.is_array())
        return std::ranges::equal(a, b, sameKinds);
    return a == b;
}

TEST(BoundedJson, ReadsEveryTextAsTheLibrarysReaderDoes)
{
    // The number row sits on the edges of the integer kinds: 18446744073709551615 is the largest
    // unsigned 64-bit value, and one more has to become floating point. The last text starts with
    // a UTF-8 byte order mark, which is skipped.
    const std::string texts[] = {
        R"json({"MenuFormField":["(1,'O''Brien',NULL,'{\"A\":\"Open\"}')","(2)"],"MenuPath":[]})json",
        " \t\r\n{ \"a\" : [ 0 , -0 , 7 , -123456789012345678 , 123456789012345678 ] , \"b\" : { } } \n",
        "[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\", \"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf \x7f\", \"\", true, false, null]",
        R"({"a":1,"b":2,"a":{"c":[[],[{}]]}})",
        "\"alone\"",
        "-42",
        R"([1,2,{"x":[3.5]}])",
        R"([1,2,"\u00e9\ud83d\ude00"])",
        R"([1e3,-1E-2])",
        "[1234567890123456789,-9223372036854775808,18446744073709551615,18446744073709551616]",
        "\xef\xbb\xbf[1]",
    };
    for (const std::string& text : texts) {
        const auto read = parseBoundedJson(text);
        ASSERT_TRUE(read) << text << ": " << read.error();
        EXPECT_TRUE(sameKinds(*read, Json::parse(text))) << text << " read as " << read->dump();
    }

    // Not JSON: refused, as the library refuses it.
    const std::string notJson[] = {
        "[01]", "[-]", "[1,]", "{\"a\":1,}", "[1 2]", "{\"a\" 1}", "{1:2}", "[tru]", "[truex]", "[nul]",
        "\"tab\there\"", "\"\\x\"", "\"cut", "\"\xc3\"", "\"\xe0\x80\xaf\"", "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"", "\"\xc0\xaf\"", "[1]]", "[1] [2]", "{\"a\":1}}", "[\"a\"",
    };
    // Several of these are malformed UTF-8: C0 AF is an overlong "/", ED A0 80 encodes a
    // surrogate, and F4 90 80 80 lies beyond U+10FFFF.
    for (const std::string& text : notJson) {
        const auto read = parseBoundedJson(text);
        EXPECT_FALSE(read) << text;
        // Checks the list itself: a text that the library accepts does not belong in it.
        EXPECT_FALSE(Json::accept(text)) << text;
    }
}

// The refusal says where the reader stopped and what it expected, never what it read: a
// token reply of 300 KB left open is not quoted.
TEST(BoundedJson, RefusesWhatIsNotOneJsonValueInAFewWords)
{
    // The part before the letters is 18 characters long, so the input ends after 300,018 and the
    // error names column 300019.
    const std::string openString = "{\"access_token\": \"" + std::string(300'000, 'x');
    struct Case {
        std::string text;
        std::string error;
    };
    // The column is where reading stopped, counted from 1: {"a":1 has six characters, so its
    // missing brace is reported at column 7. "1e999" is valid syntax but too large for a double,
    // hence a message of another form.
    const Case cases[] = {
        {"", "parse error at line 1, column 1: syntax error while parsing value - unexpected end of input; "
             "expected '[', '{', or a literal"},
        {"<html><body>Bad Gateway</body></html>",
         "parse error at line 1, column 1: syntax error while parsing value - invalid literal; expected a JSON value"},
        {R"({"a":1)", "parse error at line 1, column 7: syntax error while parsing object - unexpected end of input; "
                      "expected '}'"},
        {R"({"a":1} x)", "parse error at line 1, column 9: syntax error while parsing value - invalid literal; "
                         "expected end of input"},
        {"[1,]", "parse error at line 1, column 4: syntax error while parsing value - unexpected ']'; "
                 "expected '[', '{', or a literal"},
        {R"({"a" 1})", "parse error at line 1, column 6: syntax error while parsing object separator - "
                       "unexpected number literal; expected ':'"},
        {openString, "parse error at line 1, column 300019: syntax error while parsing value - invalid string: "
                     "missing closing quote"},
        {"1e999", "number overflow parsing at byte 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const auto read = parseBoundedJson(c.text);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error(), c.error);
        EXPECT_LE(read.error().size(), kMaxShownServerCharacters);
        // The same refusal through the other entry point, which returns a discarded value in place
        // of an error text.
        EXPECT_TRUE(boundedJsonOrDiscarded(c.text).is_discarded());
    }
}

}  // namespace
}  // namespace plexar
