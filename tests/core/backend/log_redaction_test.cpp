#include <gtest/gtest.h>

#include "backend/log_redaction.h"

namespace plexar {
namespace {

struct UrlCase {
    const char* url;
    const char* logged;
};

const UrlCase kUrls[] = {
    {"https://h/items?limit=5", "https://h/items?limit=5"},
    {"https://h/cb?code=1&access_token=abc&state=x#f", "https://h/cb?code=1&access_token=****&state=x#f"},
    {"https://h/x?API_KEY=k&Password=p", "https://h/x?API_KEY=****&Password=****"},
    {"https://ann:pw@h:8443/x?q=1", "https://****@h:8443/x?q=1"},
    {"items?sysparm_limit=2", "items?sysparm_limit=2"},
};

TEST(LogRedaction, UrlsKeepEverythingButCredentials)
{
    for (const auto& row : kUrls)
        EXPECT_EQ(redactedUrl(row.url), row.logged) << row.url;
}

// An error's text shown to the user: every address in it, wherever it stands, loses its
// credentials; the words around it stay.
TEST(LogRedaction, TextsKeepTheirWordsAndMaskTheCredentialsOfEveryAddressInThem)
{
    EXPECT_EQ(redactedText("Could not connect to https://ann:pw@h/x?token=t&q=1: timed out"),
              "Could not connect to https://****@h/x?token=****&q=1: timed out");
    EXPECT_EQ(redactedText("'https://h/a?apikey=k' then \"http://h/b?code=2\"\nand https://h/c?secret=s"),
              "'https://h/a?apikey=****' then \"http://h/b?code=2\"\nand https://h/c?secret=****");
    EXPECT_EQ(redactedText("socket closed"), "socket closed");
}

TEST(LogRedaction, HeadersAndDataMaskCredentialsAtAnyDepth)
{
    const HeaderMap headers{{"Accept", "application/json"},   {"Authorization", "Basic eDp5"},
                            {"APIKey", "k"},                   {"Cookie", "s=1"},
                            {"x-csrf-token", "t"}};
    EXPECT_EQ(redactedHeaders(headers),
              "{Accept: application/json, APIKey: ****, Authorization: ****, Cookie: ****, x-csrf-token: ****}");

    const Json data = {{"name", "Ann"}, {"login", {{"passWord", "pw"}, {"tokens", {"a", "b"}}}}, {"lines", {{{"id_token", "t"}}}}};
    EXPECT_EQ(redactedData(data),
              R"({"name":"Ann","login":{"passWord":"****","tokens":"****"},"lines":[{"id_token":"****"}]})");
}

}  // namespace
}  // namespace plexar
