#include "util/server_words.h"

#include <gtest/gtest.h>

#include <string>

namespace plexar {
namespace {

// Characters as a reader counts them: UTF-8 sequences count once.
std::size_t characterCount(const std::string& text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

TEST(ServerWords, ShowsOneLineCutAtAWholeCharacter)
{
    constexpr std::size_t kMost = 40;
    const auto times = [](std::size_t count, std::string_view piece) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += piece;
        return text;
    };
    struct Case {
        const char* name;
        std::string words;
        std::string shown;
    };
    const Case cases[] = {
        {"as it stands", "Purchase order 45 does not exist", "Purchase order 45 does not exist"},
        {"line breaks and runs of blanks", "  At least one\r\n\r\n  attribute\tis required \n",
         "At least one attribute is required"},
        {"control characters", std::string("a\0b\x1b[31mc\x7f", 10), "a b [31mc"},
        {"Unicode line and paragraph separators", "a\u2028b\u2029c\u0085d", "a b c d"},
        {"exactly the most", times(kMost, "x"), times(kMost, "x")},
        {"one too many", times(kMost + 1, "x"), times(kMost - 1, "x") + "\u2026"},
        {"a blank before the cut is dropped", times(kMost - 2, "x") + " yz", times(kMost - 2, "x") + "\u2026"},
        {"multi-byte characters count once", times(kMost + 1, "\u00fc"), times(kMost - 1, "\u00fc") + "\u2026"},
        {"nothing but blanks", " \r\n\t ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownServerWords(c.words, kMost), c.shown);
    }
}

TEST(ServerWords, AHundredThousandCharactersWithLineBreaksBecomeOneShortLine)
{
    std::string words;
    for (int i = 0; i < 100'000; ++i)
        words += i % 80 == 79 ? '\n' : 'x';
    const std::string shown = shownServerWords(words);
    EXPECT_EQ(characterCount(shown), kMaxShownServerCharacters);
    EXPECT_EQ(shown.find('\n'), std::string::npos);
    EXPECT_TRUE(shown.ends_with("\u2026"));
}

}  // namespace
}  // namespace plexar
