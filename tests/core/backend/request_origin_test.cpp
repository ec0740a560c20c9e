// Links a back-end wrote into its records, moved onto the instance's own origin.
#include <gtest/gtest.h>

#include "backend/request_origin.h"

namespace plexar {
namespace {

struct LinkCase {
    const char* name;
    const char* hostName;  // of the instance
    const char* link;
    const char* expected;
};

const LinkCase kLinks[] = {
    {"same_origin_unchanged", "http://127.0.0.1:8080", "http://127.0.0.1:8080/a/b?q=1",
     "http://127.0.0.1:8080/a/b?q=1"},
    {"other_name_takes_the_instance_host", "http://127.0.0.1:8080/", "http://localhost:8080/po/1/child/lines?x=1#f",
     "http://127.0.0.1:8080/po/1/child/lines?x=1#f"},
    {"other_port_and_scheme", "https://erp.example.com", "http://erp.internal:7001/api/items(5)",
     "https://erp.example.com/api/items(5)"},
    {"instance_port_kept", "https://erp.example.com:8443/base", "https://erp:443/x", "https://erp.example.com:8443/x"},
    {"user_info_of_the_link_dropped", "http://127.0.0.1:8080", "http://eve:pw@evil.example:9/a",
     "http://127.0.0.1:8080/a"},
    {"relative_link_unchanged", "http://127.0.0.1:8080", "lines?x=1", "lines?x=1"},
    {"unparsable_link_unchanged", "http://127.0.0.1:8080", "http://bad host/x", "http://bad host/x"},
    {"instance_without_host_unchanged", "", "http://localhost/x", "http://localhost/x"},
};

class OnInstanceOrigin : public ::testing::TestWithParam<LinkCase> {};

TEST_P(OnInstanceOrigin, MovesForeignNamesOntoTheInstanceHost)
{
    AppInstance instance;
    if (*GetParam().hostName)
        instance.hostName = GetParam().hostName;
    EXPECT_EQ(onInstanceOrigin(GetParam().link, instance), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, OnInstanceOrigin, ::testing::ValuesIn(kLinks),
                         [](const auto& info) { return std::string(info.param.name); });

using namespace std::string_literals;

// The origin the credential checks judge is the one libcurl connects to; an address the
// two parsers could read apart has none.
struct AddressCase {
    const char* name;
    std::string address;
    std::optional<RequestOrigin> origin;  // none: refused
    const char* reason = "";              // part of the refusal
};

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
        EXPECT_NE(origin.error().find(c.reason), std::string::npos) << origin.error();
        EXPECT_EQ(origin.error().find('\0'), std::string::npos) << "no raw control character in the message";
    }
    EXPECT_EQ(originOf(c.address), c.origin ? c.origin : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Rows, CheckedOrigin, ::testing::ValuesIn(kAddresses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexar
