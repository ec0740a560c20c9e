/*
 * Checks which scheme, host and port are taken from an address, and which addresses are refused.
 * Each row goes through checkedOriginOf, which gives an origin or a message, and then through
 * originOf, which must give the same origin or none.
 */
#include <gtest/gtest.h>

#include "backend/request_origin.h"

namespace plexar {
namespace {

using namespace std::string_literals;

// The origin the credential checks judge is the one libcurl connects to; an address the
// two parsers could read apart has none.
struct AddressCase {
    const char* name;
    // A std::string, not a pointer, so that a row can hold a NUL. That row also needs the s suffix
    // to keep the bytes after it.
    std::string address;
    std::optional<RequestOrigin> origin;  // none: refused
    const char* reason = "";              // part of the refusal
};

// Accepted rows show the normal form: scheme and host in lower case, user info dropped, IPv6
// brackets kept, and 443 filled in for https without a port. Refusals that find two readings name
// both, as with 127.1 and 127.0.0.1.
const AddressCase kAddresses[] = {
    {"plain", "https://erp.example.com/items", RequestOrigin{"https", "erp.example.com", 443}},
    {"letter_case_and_port", "HTTP://ERP.Example.com:8080/x?a=1", RequestOrigin{"http", "erp.example.com", 8080}},
    {"user_info", "https://ann:pw@erp.example.com/x", RequestOrigin{"https", "erp.example.com", 443}},
    {"ipv6", "http://[::1]:9000/x", RequestOrigin{"http", "[::1]", 9000}},
    {"nul_before_at", "https://attacker.example\0@erp.example.com/items"s, std::nullopt,
     "https://****@erp.example.com/items is refused: it holds a control character"},
    {"newline_in_path", "https://erp.example.com/a\nb", std::nullopt, "control character"},
    {"delete_character", "https://erp.example.com\x7f/", std::nullopt, "control character"},
    {"one_slash", "http:/erp.example.com/x", std::nullopt,
     "it can be read as going to no host or to http://erp.example.com:80"},
    {"short_ipv4", "http://127.1/x", std::nullopt, "http://127.1:80 or to http://127.0.0.1:80"},
    {"escaped_host", "https://erp%2Eexample.com/x", std::nullopt, "or to https://erp.example.com:443"},
    {"two_at_signs", "https://a@attacker.example@erp.example.com/", std::nullopt, "cannot be read"},
    {"not_http", "ftp://erp.example.com/x", std::nullopt, "not an http or https address"},
    {"relative", "items?limit=5", std::nullopt, "cannot be read"},
};

class CheckedOrigin : public ::testing::TestWithParam<AddressCase> {};

TEST_P(CheckedOrigin, IsTheOneBothParsersRead)
{
    const AddressCase& c = GetParam();
    const auto origin = checkedOriginOf(c.address);
    if (c.origin) {
        ASSERT_TRUE(origin) << origin.error();
        EXPECT_EQ(*origin, *c.origin);
    } else {
        ASSERT_FALSE(origin);
        // Only a part of the message is compared, so each refused row needs a reason: an empty one
        // would match any message.
        EXPECT_NE(origin.error().find(c.reason), std::string::npos) << origin.error();
        EXPECT_EQ(origin.error().find('\0'), std::string::npos) << "no raw control character in the message";
    }
    EXPECT_EQ(originOf(c.address), c.origin ? c.origin : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Rows, CheckedOrigin, ::testing::ValuesIn(kAddresses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexar
