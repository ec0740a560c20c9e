// Addresses a service's answer names for its records, taken only under the instance's
// service root.
#include <gtest/gtest.h>

#include "backend/answered_address.h"

namespace plexar {
namespace {

// A row with a taken address expects success and an exact match. A row with an empty one expects
// failure, and its refusal is then looked for inside the error text. The default on refusal lets
// an accepted row stop after four values.
struct AnsweredCase {
    const char* name;
    const char* hostName;  // of the instance
    std::string address;
    std::string taken;    // the address taken; empty: refused
    std::string refusal = {};  // part of the refusal
};

const AnsweredCase kAnswered[] = {
    {"same_origin_kept", "http://127.0.0.1:8080", "http://127.0.0.1:8080/a/b?q=1", "http://127.0.0.1:8080/a/b?q=1"},
    {"fragment_and_user_information_left_out", "http://127.0.0.1:8080/", "http://eve:pw@127.0.0.1:8080/po/1?x=1#f",
     "http://127.0.0.1:8080/po/1?x=1"},
    {"under_the_root", "https://bc.example/api/v2.0", "https://bc.example/api/v2.0/companies(c1)/purchaseOrders(o7)",
     "https://bc.example/api/v2.0/companies(c1)/purchaseOrders(o7)"},
    {"instance_port", "https://erp.example.com:8443/", "https://ERP.example.com:8443/x", "https://ERP.example.com:8443/x"},
    {"another_host_with_its_own_path", "https://bc.example/api/v2.0", "https://elsewhere.example/admin/x(1)", "",
     "the address https://elsewhere.example/admin/x(1) is not under the service's address https://bc.example/api/v2.0"},
    {"another_host_with_the_roots_path", "https://bc.example/api/v2.0", "https://elsewhere.example/api/v2.0/x(1)", "",
     "is not under the service's address"},
    {"another_name_of_the_host", "http://127.0.0.1:8080", "http://localhost:8080/po/1", "",
     "is not under the service's address http://127.0.0.1:8080"},
    {"another_port", "https://erp.example.com", "https://erp.example.com:8443/x", "", "is not under"},
    {"another_scheme", "https://erp.example.com", "http://erp.example.com/x", "", "is not under"},
    {"root_name_that_goes_on", "https://bc.example/api/v2.0", "https://bc.example/api/v2.0x/y", "",
     "is not under the service's address"},
    {"blank", "https://bc.example", "https://bc.example/purchaseOrders(o 7)", "",
     "holds a blank, a control character or another character no address holds"},
    {"control_character", "https://bc.example", "https://bc.example/a\r\nSet-Cookie: x", "",
     "the address https://bc.example/a%0D%0ASet-Cookie: x holds a blank"},
    {"no_scheme", "https://bc.example", "httpp.example/x", "", "is no absolute http or https address"},
    {"relative_path", "https://bc.example", "purchaseOrders(o7)", "", "is no absolute http or https address"},
    {"no_web_scheme", "https://bc.example", "ftp://bc.example/x", "", "is no absolute http or https address"},
    {"broken_escape", "https://bc.example", "https://bc.example/x%zz", "", "is no absolute http or https address"},
    {"parsers_read_apart", "http://127.0.0.1", "http://127.1/x", "", "can be read as more than one address"},
    {"dot_segments", "https://bc.example/api/v2.0", "https://bc.example/api/v2.0/../../admin", "",
     "leaves its path through a \".\" or \"..\" segment"},
    {"escaped_dot_segments", "https://bc.example/api/v2.0", "https://bc.example/api/v2.0/%2E%2e/admin", "",
     "leaves its path"},
    {"instance_without_host", "", "https://bc.example/x", "", "the instance has no host to hold it"},
};

// Adds nothing to its base; it carries the row type and gives the suite its name.
class AnsweredRecordAddress : public ::testing::TestWithParam<AnsweredCase> {};

TEST_P(AnsweredRecordAddress, IsTakenOnlyUnderTheServiceRoot)
{
    const AnsweredCase& c = GetParam();
    AppInstance instance;
    // The row with an empty host name leaves hostName as AppInstance sets it up, so the
    // missing-host refusal is tested without assigning an empty text.
    if (*c.hostName)
        instance.hostName = c.hostName;
    const Result<std::string> taken = answeredRecordAddress(c.address, instance);
    if (!c.taken.empty()) {
        // Ends the test on a failure, before the next line reads a value that is not there.
        ASSERT_TRUE(taken) << taken.error();
        EXPECT_EQ(*taken, c.taken);
        return;
    }
    ASSERT_FALSE(taken) << *taken;
    // find returns 0 for an empty text, so a refused row without a refusal would match whatever
    // the error says; give such a row its text.
    EXPECT_NE(taken.error().find(c.refusal), std::string::npos) << taken.error();
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, AnsweredRecordAddress, ::testing::ValuesIn(kAnswered),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexar
