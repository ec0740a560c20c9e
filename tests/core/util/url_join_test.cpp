/*
 * Checks that joinUrl puts exactly one slash between the pieces of an address, whatever slashes
 * they bring along.
 */
#include "util/url_join.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

struct JoinCase {
    const char* name;
    std::string url;
    std::string expected;
};

class UrlJoin : public ::testing::TestWithParam<JoinCase> {};

TEST_P(UrlJoin, OneSlashAtEverySeam)
{
    EXPECT_EQ(GetParam().url, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Seams, UrlJoin,
    ::testing::Values(
        JoinCase{"bare_pieces", joinUrl({"http://h", "api", "path"}), "http://h/api/path"},
        JoinCase{"slashes_on_both_sides", joinUrl({"http://h/", "/api/", "/path"}), "http://h/api/path"},
        JoinCase{"several_slashes", joinUrl({"http://h//", "//path"}), "http://h/path"},
        JoinCase{"empty_and_slash_only_pieces_add_nothing", joinUrl({"http://h", "", "/", "path"}),
                 "http://h/path"},
        JoinCase{"host_alone_keeps_its_slash", joinUrl({"http://h/", "", ""}), "http://h/"},
        JoinCase{"last_trailing_slash_kept", joinUrl({"http://h", "rest/get_po_headers/"}),
                 "http://h/rest/get_po_headers/"},
        JoinCase{"scheme_untouched", joinUrl({"https://h:8443", "a"}), "https://h:8443/a"},
        JoinCase{"inner_slashes_of_a_piece_kept", joinUrl({"http://h", "a/b/c"}), "http://h/a/b/c"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexar
