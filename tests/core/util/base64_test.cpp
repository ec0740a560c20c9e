/*
 * Checks the Base64 encoder against known texts, the decoder against the encoder, and the
 * decoder's refusal of text the encoder would not write.
 */
#include <gtest/gtest.h>

#include "util/base64.h"

namespace plexar {
namespace {

TEST(Base64Test, EncodesTheStandardVectors)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(encodeBase64(bytes), text) << bytes;
}

TEST(Base64Test, DecodesWhatItEncodes)
{
    std::string every;
    for (int c = 0; c < 256; ++c)
        every += static_cast<char>(c);
    // The lengths built are 0, 38, 76, 111, 149, 187 and 222, so the remainders by three give no,
    // one and two padding signs.
    for (std::size_t length = 0; length <= every.size(); length += 37) {
        const std::string bytes = every.substr(0, length) + every.substr(0, length % 3);
        const auto decoded = decodeBase64(encodeBase64(bytes));
        ASSERT_TRUE(decoded) << decoded.error();
        EXPECT_EQ(*decoded, bytes);
    }
}

TEST(Base64Test, RejectsAnythingButCanonicalText)
{
    // "Zh==" and "Zm9=" have the right shape but set bits that the padding leaves unused; "Zg=="
    // and "Zm8=" are the canonical forms.
    const std::string_view bad[] = {"Zg=", "Zm9", "Zg==Zg==", "Z===", "Zm9v\n", " Zm9v", "Zm-v", "Zh==", "Zm8=Zm9v",
                                    "Zm9=", "===="};
    for (const auto text : bad)
        EXPECT_FALSE(decodeBase64(text)) << text;
}

}  // namespace
}  // namespace plexar
