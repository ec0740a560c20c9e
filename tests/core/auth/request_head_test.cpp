#include "auth/request_head.h"

#include <gtest/gtest.h>

#include <string>

namespace plexar {
namespace {

// The end found when the bytes come all at once and when they come one by one.
struct HeadEnds {
    std::optional<std::size_t> atOnce;
    std::optional<std::size_t> byteByByte;
};

HeadEnds headEndOf(const std::string& bytes)
{
    HeadEnds ends{RequestHeadEnd().find(bytes), std::nullopt};
    RequestHeadEnd growing;
    for (std::size_t length = 1; length <= bytes.size(); ++length)
        ends.byteByByte = growing.find(std::string_view(bytes).substr(0, length));
    return ends;
}

TEST(RequestHeadEnd, IsTheFirstBlankLineAfterTheRequestLineHoweverTheBytesCome)
{
    const struct {
        const char* name;
        std::string bytes;
        std::optional<std::size_t> end;
    } cases[] = {
        {"crlf", "GET / HTTP/1.1\r\nHost: a\r\n\r\nbody", 27},
        {"lax lf", "GET / HTTP/1.1\nHost: a\n\nbody", 24},
        {"lf after crlf", "GET / HTTP/1.1\r\n\n", 17},
        {"the first of both", "GET / HTTP/1.1\n\n\r\n\r\n", 16},
        {"lf cr lf ends nothing", "GET / HTTP/1.1\n\r\n", std::nullopt},
        {"empty lines before the request line", "\r\n\n\r\nGET / HTTP/1.1\r\n\r\n", 23},
        {"empty lines alone", "\r\n\r\n\n\n\r\n", std::nullopt},
        {"a cr that begins no empty line", "\r\r\n\n", 4},
        {"incomplete", "GET / HTTP/1.1\r\nHost: a\r\n", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HeadEnds ends = headEndOf(c.bytes);
        EXPECT_EQ(ends.atOnce, c.end);
        EXPECT_EQ(ends.byteByByte, c.end);
    }
}

// A client that sends empty lines or one long header line byte by byte, up to the longest
// head, makes each byte be looked at once or twice, not once for every piece after it.
TEST(RequestHeadEnd, CostsInProportionToTheLengthHoweverFinelyCut)
{
    constexpr std::size_t kLength = 16 * 1024;
    std::string crlfs;
    while (crlfs.size() < kLength)
        crlfs += "\r\n";
    const std::string longLine = "GET / HTTP/1.1\r\nX: " + std::string(kLength, 'x');
    for (const std::string& bytes : {std::string(kLength, '\n'), crlfs, longLine}) {
        SCOPED_TRACE(bytes.substr(0, 6));
        RequestHeadEnd end;
        for (std::size_t length = 1; length <= bytes.size(); ++length)
            ASSERT_EQ(end.find(std::string_view(bytes).substr(0, length)), std::nullopt);
        EXPECT_LE(end.bytesLookedAt(), 2 * bytes.size());
    }
}

}  // namespace
}  // namespace plexar
