#include "util/text_basics.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(TrimTextTest, RemovesWhiteSpaceCharactersAtBothEndsOnly)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {" \t\r\n", ""},
        {"  a b  ", "a b"},
        {"\xC2\xA0x\xE3\x80\x80", "x"},                      // no-break and ideographic spaces
        {"\xEF\xBB\xBFtext\xE2\x80\xA9\n", "text"},           // byte-order mark, paragraph separator
        {"a\xE2\x80\x80 \xE2\x80\x80" "b", "a\xE2\x80\x80 \xE2\x80\x80" "b"},
        {"x\xE2\xC2\xA0", "x\xE2"},                         // a stray lead byte stays
        {"x\x80\xA0", "x\x80\xA0"},                         // continuation bytes alone are no space
    };
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(trimText(text), trimmed) << text;
}

}  // namespace
}  // namespace plexar
