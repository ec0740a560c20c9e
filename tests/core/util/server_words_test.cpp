/*
 * Checks how text received from a server is made fit to show: shownServerWords turns it into one
 * bounded line, and quotedServerWords puts it between double quotes. The expected texts are exact
 * where the input is small. For large inputs the tests count characters with characterCount and
 * compare the count with kMaxShownServerCharacters.
 */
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
    // The words are a std::string so that a case can hold a zero byte; that case gives its length,
    // 10, because a C string would end at the zero.
    struct Case {
        const char* name;
        std::string words;
        std::string shown;
    };
    // The ellipsis counts toward the limit: 41 letters come back as 39 and the ellipsis. Control
    // characters and separators count as blanks, and a run of blanks becomes one space, while
    // direction marks vanish without leaving one. The surrogate ED A0 80 gives three replacement
    // characters, the cut-off E2 80 just one. Literals such as "a\x80" "b" are split because \x
    // would take the b as a further hex digit.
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
        {"C1 control characters", "a\u009b[31mb\u0080c\u009fd", "a [31mb c d"},
        {"marks that turn the direction", "a\u202eb\u2066c\u2069 \u200f d\u061c\u202a\u202c", "abc d"},
        {"bytes that are not UTF-8", "a\x80" "b\xff" "c\xc0\x80" "d", "a\ufffdb\ufffdc\ufffd\ufffdd"},
        {"a surrogate and a sequence cut short", "a\xed\xa0\x80" "b\xe2\x80", "a\ufffd\ufffd\ufffdb\ufffd"},
        {"no line separator from bytes given apart", "A\xe2\n\x80\xa8" "B", "A\ufffd \ufffd\ufffdB"},
        {"continuation bytes count", "A" + std::string(kMost + 10, '\x80'),
         "A" + times(kMost - 2, "\ufffd") + "\u2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownServerWords(c.words, kMost), c.shown);
    }
}

// Every byte read counts: a refusal of one letter and 1,300 stray continuation bytes is cut
// like any other, so no message outgrows four bytes a character.
TEST(ServerWords, TheBoundHoldsForBytesAsForCharacters)
{
    for (const std::string& words : {"A" + std::string(1300, '\x80'), std::string(100'000, '\xff'),
                                     std::string(10'000, 'x') + std::string(10'000, '\xbf')}) {
        const std::string shown = shownServerWords(words);
        // Each input is longer than the limit, so the cut text must fill it exactly, ellipsis
        // included.
        EXPECT_EQ(characterCount(shown), kMaxShownServerCharacters);
        EXPECT_LE(shown.size(), 4 * kMaxShownServerCharacters);
    }
}

// Quoted, the words cannot close their quote: each mark that reads as a double quote
// becomes a single one.
TEST(ServerWords, QuotedWordsKeepNoMarkThatReadsAsADoubleQuote)
{
    struct Case {
        const char* name;
        const char* words;
        const char* quoted;
    };
    const Case cases[] = {
        {"a double quote", "a\"b", "\"a'b\""},
        {"curly quotes", "a\u201Cb\u201Dc", "\"a'b'c\""},
        {"a full-width quote", "a\uFF02b", "\"a'b\""},
        {"a modifier letter double apostrophe", "a\u02EEb", "\"a'b\""},
        {"a ditto mark", "a\u3003b", "\"a'b\""},
        {"a double low-reversed-9 quotation mark", "a\u2E42b", "\"a'b\""},
        {"a heavy low double comma ornament", "a\u2760b", "\"a'b\""},
        {"sans-serif heavy double comma ornaments", "a\U0001F676b\U0001F677c\U0001F678", "\"a'b'c'\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quotedServerWords(c.words), c.quoted);
    }
}

TEST(ServerWords, AHundredThousandCharactersWithLineBreaksBecomeOneShortLine)
{
    // A line break stands at index 79, 159 and so on, which makes 1,250 lines of 79 letters.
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
