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

}  // namespace
}  // namespace plexar
