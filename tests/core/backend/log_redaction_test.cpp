/*
 * Checks that the redaction helpers put **** in place of credentials and leave the text around
 * them as it was. Tables of input and expected output run through redactedUrl and redactedText,
 * and the last test hands headers and JSON to redactedHeaders and redactedData. Whole outputs are
 * compared, so a mask that takes one character too many fails just as one that leaves a credential
 * showing. The cases share no state, so a new one is simply a new row in a table.
 */
#include <gtest/gtest.h>

#include "backend/log_redaction.h"

namespace plexar {
namespace {

struct UrlCase {
    const char* url;
    const char* logged;
};

// Parameter names match whatever their case, and the name keeps its spelling in the output. In
// front of a host the user and the password go together: ann:pw@h:8443 becomes ****@h:8443, port
// kept. The parameters code and state stay readable, even next to a masked access_token.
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
    // The colon after q=1 belongs to the sentence and has to survive, as do the quotes and the
    // line break around the addresses in the next check.
    EXPECT_EQ(redactedText("Could not connect to https://ann:pw@h/x?token=t&q=1: timed out"),
              "Could not connect to https://****@h/x?token=****&q=1: timed out");
    EXPECT_EQ(redactedText("'https://h/a?apikey=k' then \"http://h/b?code=2\"\nand https://h/c?secret=s"),
              "'https://h/a?apikey=****' then \"http://h/b?code=2\"\nand https://h/c?secret=****");
    EXPECT_EQ(redactedText("socket closed"), "socket closed");
}

// Shared by the two tests below; the name goes into the failure message through SCOPED_TRACE.
struct TextCase {
    const char* name;
    const char* text;
    const char* shown;
};

// A credential is masked wherever an address carries it: in its fragment, in a parameter
// parted by ";" (of the query or of a path segment), under a name written in escapes, in
// an address inside another's value, and in a second address joined to the first by a
// character no address holds.
TEST(LogRedaction, EveryCredentialAnAddressCarriesIsMasked)
{
    const TextCase cases[] = {
        {"fragment", "https://h/cb#access_token=abc&expires_in=60&state=x",
         "https://h/cb#access_token=****&expires_in=60&state=x"},
        {"query parted by ;", "https://h/x?q=1;token=abc", "https://h/x?q=1;token=****"},
        {"path segment", "https://h/a;v=1;password=abc/b?q=1", "https://h/a;v=1;password=****/b?q=1"},
        {"escaped name", "https://h/x?p%61ssword=abc&q=1", "https://h/x?p%61ssword=****&q=1"},
        {"escape escaped", "https://h/x?api%255Fkey=abc", "https://h/x?api%255Fkey=****"},
        {"escaped past any sound name", "https://h/x?%2525252525=abc", "https://h/x?%2525252525=****"},
        {"address in a value", "https://h/login?next=https://h/cb?token=abc&q=1",
         "https://h/login?next=https://h/cb?token=****&q=1"},
        {"user in an address in a value", "https://h/go?to=https://ann:pw@i/x", "https://h/go?to=https://****@i/x"},
        {"joined by |", "https://a/x?q=1|https://b/y?token=abc", "https://a/x?q=1|https://b/y?token=****"},
        {"joined by \\", "https://a/x?q=1\\https://b/y?secret=abc", "https://a/x?q=1\\https://b/y?secret=****"},
        {"joined by {", "https://a/x?q={https://b/y?apikey=abc}", "https://a/x?q={https://b/y?apikey=****}"},
        {"joined by ^", "https://a/x?q=1^https://ann:pw@b/y", "https://a/x?q=1^https://****@b/y"},
        {"joined by a control character", "https://a/x?q=1\x01https://b/y?token=abc",
         "https://a/x?q=1\x01https://b/y?token=****"},
        {"after a joining character, no scheme", "https://a/x|b?token=abc", "https://a/x|b?token=****"},
        {"a value in letters beyond ASCII", "https://h/x?password=pässwörter&q=1", "https://h/x?password=****&q=1"},
        {"an address as a credential's value", "proxy_auth=http://user:pw@proxy:3128", "proxy_auth=****"},
        {"an address as a credential's value, then a path", "https://h/a;proxy_auth=http://u:p@proxy:3128/b?q=1",
         "https://h/a;proxy_auth=****/b?q=1"},
        {"an address glued to another's host", "https://a.example.comhttps://ann:pw@b/x",
         "https://a.example.comhttps://****@b/x"},
        {"an address glued to a host with its user", "https://x:y@ahttps://ann:pw@b",
         "https://****@ahttps://****@b"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(redactedText(c.text), c.shown);
        // Both functions have to agree here, since none of these texts has words around its
        // address.
        EXPECT_EQ(redactedUrl(c.text), c.shown);
    }
}

// A credential's value ends where an address would end or part its parameters: the words
// written right after it, without a blank, stay.
TEST(LogRedaction, TheWordsRightAfterACredentialStay)
{
    // Punctuation beyond ASCII, such as the ideographic comma or the em dash, ends a value, while
    // the letters of "pässwörter" in the table above belong to it. Ending a value at the first
    // byte outside ASCII would therefore leave half a password readable.
    const TextCase cases[] = {
        {"a bar", "failed at https://h/x?token=abc|retrying", "failed at https://h/x?token=****|retrying"},
        {"a semicolon", "https://h/x?token=abc;then the rest", "https://h/x?token=****;then the rest"},
        {"a fragment", "https://h/x?token=abc#top", "https://h/x?token=****#top"},
        {"braces", "see {https://h/x?token=abc}.", "see {https://h/x?token=****}."},
        {"a caret", "https://h/x?token=abc^2 tries", "https://h/x?token=****^2 tries"},
        {"a backslash", "https://h/x?token=abc\\n(1 of 3)", "https://h/x?token=****\\n(1 of 3)"},
        {"an ideographic comma", "https://h/x?token=abc、再試行します", "https://h/x?token=****、再試行します"},
        {"an ideographic full stop", "https://h/x?token=abc。次へ", "https://h/x?token=****。次へ"},
        {"an em dash", "https://h/x?token=abc—erneut versuchen", "https://h/x?token=****—erneut versuchen"},
        {"guillemets", "«https://h/x?token=abc»", "«https://h/x?token=****»"},
        {"a no-break space", "https://h/x?token=abc\u00A0encore", "https://h/x?token=****\u00A0encore"},
        {"a fullwidth comma", "https://h/x?token=abc，重试", "https://h/x?token=****，重试"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(redactedText(c.text), c.shown);
    }
}

TEST(LogRedaction, HeadersAndDataMaskCredentialsAtAnyDepth)
{
    // The expected line lists the headers sorted without regard to case: Accept comes before
    // APIKey, which a comparison by byte would turn round.
    const HeaderMap headers{{"Accept", "application/json"},   {"Authorization", "Basic eDp5"},
                            {"APIKey", "k"},                   {"Cookie", "s=1"},
                            {"x-csrf-token", "t"}};
    EXPECT_EQ(redactedHeaders(headers),
              "{Accept: application/json, APIKey: ****, Authorization: ****, Cookie: ****, x-csrf-token: ****}");

    // A masked member loses its whole value whatever its type, so the array under "tokens" becomes
    // a single "****". Objects and arrays under harmless names are walked into, as "login" and
    // "lines" show, and the members keep their order.
    const Json data = {{"name", "Ann"}, {"login", {{"passWord", "pw"}, {"tokens", {"a", "b"}}}}, {"lines", {{{"id_token", "t"}}}}};
    EXPECT_EQ(redactedData(data),
              R"({"name":"Ann","login":{"passWord":"****","tokens":"****"},"lines":[{"id_token":"****"}]})");
}

}  // namespace
}  // namespace plexar
