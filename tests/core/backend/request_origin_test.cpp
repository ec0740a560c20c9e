// Links a back-end writes with another name for itself are moved onto the instance's origin.
#include <gtest/gtest.h>

#include "backend/request_origin.h"

namespace plexar {
namespace {

struct OriginCase {
    const char* name;
    std::string instanceHost;
    std::optional<std::int64_t> instancePort;
    std::string link;
    std::optional<std::string> expected;
};

const OriginCase kOrigins[] = {
    {"own_origin_unchanged", "http://127.0.0.1:8080", {}, "http://127.0.0.1:8080/a('1')/to_B?x=1",
     "http://127.0.0.1:8080/a('1')/to_B?x=1"},
    {"other_name_moved_with_query_and_fragment", "http://127.0.0.1:8080", {}, "http://localhost:8080/a/b?x=1#f",
     "http://127.0.0.1:8080/a/b?x=1#f"},
    {"other_port_and_scheme_moved", "https://erp.example.com", {}, "http://internal:8000/sap/x",
     "https://erp.example.com/sap/x"},
    {"instance_port_wins", "https://erp.example.com", 8443, "https://erp.example.com/x",
     "https://erp.example.com:8443/x"},
    {"instance_path_not_added", "https://api.example.com/v2.0/t/production/api/v2.0", {},
     "https://other.example.com/v2.0/t/production/api/v2.0/companies(1)/items",
     "https://api.example.com/v2.0/t/production/api/v2.0/companies(1)/items"},
    {"user_info_of_the_link_dropped", "http://127.0.0.1:8080", {}, "http://eve:pw@evil.example:9/a",
     "http://127.0.0.1:8080/a"},
    {"relative_link", "http://127.0.0.1:8080", {}, "A_Item('1')", std::nullopt},
    {"instance_without_http_host", "erp.example.com", {}, "http://localhost/a", std::nullopt},
};

class OnInstanceOrigin : public ::testing::TestWithParam<OriginCase> {};

TEST_P(OnInstanceOrigin, MovesTheLinkToTheInstanceOrigin)
{
    const OriginCase& row = GetParam();
    AppInstance instance;
    instance.hostName = row.instanceHost;
    instance.hostPort = row.instancePort;
    EXPECT_EQ(onInstanceOrigin(row.link, instance), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, OnInstanceOrigin, ::testing::ValuesIn(kOrigins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexar
