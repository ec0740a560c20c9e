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

}  // namespace
}  // namespace plexar
