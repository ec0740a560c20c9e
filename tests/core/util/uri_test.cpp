/*
 * Checks parseUri, which splits an address into its parts or returns an error, and
 * lastPathSegment, which picks the collection name out of an address. Parsed addresses are written
 * back with toString to show what parsing keeps and what it escapes.
 */
#include <gtest/gtest.h>

#include "util/uri.h"

namespace plexar {
namespace {

TEST(Uri, SplitsAbsoluteAndRelativeReferences)
{
    const Uri absolute = *parseUri("https://user@erp.example.com:8443/a/b?q=x;y#top");
    EXPECT_EQ(absolute.scheme, "https");
    EXPECT_EQ(absolute.host, "erp.example.com");
    EXPECT_EQ(absolute.port, 8443);
    EXPECT_EQ(absolute.path, "/a/b");
    EXPECT_EQ(absolute.query, "q=x;y");
    EXPECT_EQ(absolute.fragment, "top");
    EXPECT_EQ(absolute.toString(), "https://user@erp.example.com:8443/a/b?q=x;y#top");

    const Uri relative = *parseUri("purchaseOrders?limit=200");
    EXPECT_TRUE(relative.scheme.empty());
    EXPECT_FALSE(relative.authority);
    EXPECT_EQ(relative.path, "purchaseOrders");
    EXPECT_EQ(relative.toString(), "purchaseOrders?limit=200");

    // The brackets stay in the host, which keeps the colons of the address apart from the one
    // before the port.
    const Uri ipv6 = *parseUri("http://[::1]:8080/x");
    EXPECT_EQ(ipv6.host, "[::1]");
    EXPECT_EQ(ipv6.port, 8080);
}

TEST(Uri, KeepsEscapesAndEscapesOnlyWhatAUriCannotHold)
{
    // Escapes already present stay as they are, so %2F does not become %252F, and a plus sign is
    // kept; a raw blank, brace, quote or non-ASCII byte is escaped.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://h/query?q=SELECT+Id+WHERE+A=%27O%5C%27B%27+LIMIT 200",
         "https://h/query?q=SELECT+Id+WHERE+A=%27O%5C%27B%27+LIMIT%20200"},
        {"https://h/a%2Fb/{{id}}", "https://h/a%2Fb/%7B%7Bid%7D%7D"},
        {"https://h/x?name=a%20b&v=\"ü\"", "https://h/x?name=a%20b&v=%22%C3%BC%22"},
    };
    for (const auto& [text, uri] : cases)
        EXPECT_EQ(parseUri(text)->toString(), uri) << text;
}

TEST(Uri, MalformedTextRaisesTheParseError)
{
    // In order: two broken escapes, a port with a letter, a port above 65535, a scheme starting
    // with a digit, a blank in the host, an unclosed bracket and an empty scheme.
    for (const std::string text : {"https://h/a%zz", "https://h/50%", "https://h:80x/a", "https://h:99999/",
                                   "1http://h/", "https://h b/", "https://[::1/", ":relative"}) {
        const Result<Uri> parsed = parseUri(text);
        ASSERT_FALSE(parsed) << text;
        EXPECT_TRUE(parsed.error().ends_with(": " + text)) << parsed.error();
    }
}

// A trailing slash, a query or a fragment does not change which collection an address names.
TEST(Uri, TheLastPathSegmentIsTheCollectionTheAddressNames)
{
    // The query or fragment is left out first and empty segments at the end are passed over, so
    // "lines/?limit=5" still gives "lines"; text without a slash is its own last segment.
    const std::pair<std::string, std::string> cases[] = {
        {"https://h/api/orders(1)/lines", "lines"},  {"https://h/api/orders(1)/lines/", "lines"},
        {"https://h/api/orders(1)/lines//", "lines"}, {"https://h/api/lines/?limit=5", "lines"},
        {"https://h/api/lines#top", "lines"},        {"purchaseOrders-lines", "purchaseOrders-lines"},
        {"to_PurchaseOrderItem/", "to_PurchaseOrderItem"},
    };
    for (const auto& [address, segment] : cases)
        EXPECT_EQ(lastPathSegment(address), segment) << address;
}

}  // namespace
}  // namespace plexar
