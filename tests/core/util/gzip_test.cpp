#include <gtest/gtest.h>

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

    for (const std::string& bad : {std::string("plain text"), packed->substr(0, packed->size() / 2),
                                   *packed + "trailing", std::string()})
        EXPECT_FALSE(gzipDecompress(bad)) << bad.size() << " bytes";
}

}  // namespace
}  // namespace plexar
