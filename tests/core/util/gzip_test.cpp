#include <gtest/gtest.h>

#include <cstdint>

#include "core/util/largest_allocation.h"
#include "util/gzip.h"

namespace plexar {
namespace {

TEST(Gzip, RoundTripsAndRefusesAnythingButOneCompleteStream)
{
    const std::string text(200000, 'x');  // more than one chunk each way
    const auto packed = gzipCompress(text + "end");
    ASSERT_TRUE(packed);
    EXPECT_EQ(*gzipDecompress(*packed), text + "end");
    EXPECT_EQ(*gzipDecompress(*gzipCompress("")), "");

    // The trailer's size is what the inflated text is kept in: one that says less or more
    // than the stream brings is refused all the same.
    const auto statingSize = [&](std::uint32_t size) {
        std::string stream = *packed;
        for (std::size_t i = 0; i < 4; ++i)
            stream[stream.size() - 4 + i] = static_cast<char>(size >> (8 * i));
        return stream;
    };
    for (const std::string& bad : {std::string("plain text"), packed->substr(0, packed->size() / 2),
                                   *packed + "trailing", std::string(), statingSize(100), statingSize(300000),
                                   statingSize(0)})
        EXPECT_FALSE(gzipDecompress(bad)) << bad.size() << " bytes";
}

// What the last four bytes of a stream state is the sender's word: the room kept for the
// inflated bytes grows with those inflated, whatever it states.
TEST(Gzip, ReservesRoomForWhatIsInflatedNotForWhatTheTrailerStates)
{
    const auto stating = [](std::string stream, std::uint32_t size) {
        for (std::size_t i = 0; i < 4; ++i)
            stream[stream.size() - 4 + i] = static_cast<char>(size >> (8 * i));
        return stream;
    };
    constexpr std::uint32_t k512MiB = 512u << 20;
    const std::string text(100'000, 'x');
    const std::string packed = *gzipCompress(text);
    const struct {
        const char* name;
        std::string bytes;
        std::size_t inflated;  // the bytes a stream brings before it ends or breaks
    } cases[] = {
        {"not GZIP at all", stating(std::string(537'000, 'x'), k512MiB), 0},
        {"a stream stating more than it brings", stating(packed, k512MiB), text.size()},
        {"a sound stream", packed, text.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t largest = 0;
        {
            const test::LargestAllocation watch;
            const auto inflated = gzipDecompress(c.bytes);
            largest = watch.bytes();
            EXPECT_EQ(inflated.ok(), c.bytes == packed);
        }
        // A string doubles its room as it grows; the chunk each step inflates into comes on top.
        EXPECT_LE(largest, 2 * c.inflated + 64 * 1024 + 64);
    }
}

// A sound stream ends in room of its own size: the room is its stated size once half of
// that came out, so it never doubles past it.
TEST(Gzip, ASoundStreamIsKeptInRoomOfItsSize)
{
    for (const std::size_t size : {std::size_t{600'000}, std::size_t{1'100'000}}) {
        std::string text;
        for (int i = 0; text.size() < size; ++i)
            text += std::to_string(i * 7919) + ",";
        const std::string packed = *gzipCompress(text);
        std::size_t largest = 0;
        {
            const test::LargestAllocation watch;
            const auto inflated = gzipDecompress(packed);
            largest = watch.bytes();
            ASSERT_TRUE(inflated) << inflated.error();
            EXPECT_EQ(*inflated, text);
        }
        EXPECT_LE(largest, text.size() + 64) << text.size() << " bytes";
    }
}

TEST(Gzip, InflatesUpToTheLimitAndNoFurther)
{
    std::string text;
    for (int i = 0; text.size() < 300000; ++i)
        text += std::to_string(i * 7919) + ",";
    const std::string packed = *gzipCompress(text);
    const std::size_t ratio = text.size() / packed.size();  // rounded down: one short of the real ratio
    const struct {
        const char* name;
        InflateLimit limit;
        bool inflates;
    } cases[] = {
        {"default", {}, true},
        {"bytes exactly", {.maxBytes = text.size()}, true},
        {"one byte short", {.maxBytes = text.size() - 1}, false},
        {"one chunk", {.maxBytes = 64 * 1024}, false},
        {"ratio above", {.maxRatio = ratio + 1}, true},
        {"ratio below", {.maxRatio = ratio}, false},
    };
    for (const auto& c : cases) {
        const auto inflated = gzipDecompress(packed, c.limit);
        ASSERT_EQ(bool(inflated), c.inflates) << c.name;
        if (inflated)
            EXPECT_EQ(*inflated, text) << c.name;
        else
            EXPECT_EQ(inflated.error(), "gzip: the data inflates to more than " +
                                            std::to_string(c.limit.bytesFor(packed.size())) +
                                            " bytes, the most accepted for " + std::to_string(packed.size()) +
                                            " compressed bytes")
                << c.name;
    }
}

TEST(Gzip, StreamOfZerosIsStoppedByTheDefaultRatio)
{
    // 4 MiB of zeros pack into about 4 KiB: over a thousand to one, as any bomb is.
    const std::string packed = *gzipCompress(std::string(std::size_t{4} << 20, '\0'));
    const auto inflated = gzipDecompress(packed);
    ASSERT_FALSE(inflated);
    EXPECT_NE(inflated.error().find("inflates to more than " + std::to_string(packed.size() * 1000)),
              std::string::npos)
        << inflated.error();
    EXPECT_EQ(InflateLimit{}.bytesFor(std::size_t{1} << 40), std::size_t{512} << 20);
}

}  // namespace
}  // namespace plexar
