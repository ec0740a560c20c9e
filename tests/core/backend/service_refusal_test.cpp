/*
 * Pins down the one line a user sees when a service refuses a call. refusalMessage takes the HTTP
 * status and the raw body and must give "HTTP" and the status, then the words found in the body;
 * serviceWords gives the words alone. Two tables of bodies and expected texts cover JSON errors,
 * plain text and web pages. The remaining tests feed oversized bodies, to hold the result to one
 * line, to the limit kMaxShownServerCharacters and to whole UTF-8 characters.
 */
#include "backend/service_refusal.h"

#include <gtest/gtest.h>

#include "util/json.h"
#include "util/server_words.h"

namespace plexar {
namespace {

// One row of a table: status and body go into refusalMessage, and shown is the complete text it
// must return, prefix included. service only labels the row in a failure, so in the table of pages
// it describes the page instead.
struct Refusal {
    const char* service;
    int status;
    std::string body;
    std::string shown;
};

// The rows fix which words win. A message beats its code, and the code is shown only where no
// message came. A detail follows its message after ": ", but stands alone when it repeats the
// message, as "No Record found: Record doesn't exist" does. Several errors are joined by "; ", and
// entries in o:errorDetails replace the general title.
TEST(ServiceRefusal, ShowsEachServicesOwnWordsWithTheStatus)
{
    // The later rows cover bodies without a known error shape. Unknown JSON is shown as it came,
    // plain text loses its outer blanks and has its line break turned into a space, and an empty
    // body leaves "HTTP 404" without a colon. A page is shown by its title, with entities decoded,
    // or else by its body's words.
    const Refusal refusals[] = {
        {"Business Central", 400,
         R"({"error":{"code":"Internal_CompanyNotFound","message":"The company 'CRONUS UK Ltd.' does not exist."}})",
         "HTTP 400: The company 'CRONUS UK Ltd.' does not exist."},
        {"SAP (OData 2)", 400,
         R"({"error":{"code":"ME/006","message":{"lang":"en","value":"Purchase order 45 does not exist"}}})",
         "HTTP 400: Purchase order 45 does not exist"},
        {"OData without a message", 500, R"({"error":{"code":"Internal_ServerError"}})",
         "HTTP 500: Internal_ServerError"},
        {"ServiceNow", 403,
         R"({"error":{"message":"Operation Failed","detail":"ACL Exception Update Failed due to security constraints"},"status":"failure"})",
         "HTTP 403: Operation Failed: ACL Exception Update Failed due to security constraints"},
        {"ServiceNow, detail repeating the message", 404,
         R"({"error":{"message":"No Record found","detail":"No Record found: Record doesn't exist"}})",
         "HTTP 404: No Record found: Record doesn't exist"},
        {"Salesforce", 400,
         R"([{"message":"Required fields are missing: [Name]","errorCode":"REQUIRED_FIELD_MISSING","fields":["Name"]},)"
         R"({"message":"Bad date","errorCode":"INVALID_DATE"}])",
         "HTTP 400: Required fields are missing: [Name] (REQUIRED_FIELD_MISSING); Bad date (INVALID_DATE)"},
        {"QuickBooks", 400,
         R"({"Fault":{"Error":[{"Message":"Object Not Found","Detail":"Object Not Found : Something you're trying to use has been made inactive.","code":"610"}],"type":"ValidationFault"},"time":"2024-03-01T10:00:00.000-08:00"})",
         "HTTP 400: Object Not Found : Something you're trying to use has been made inactive."},
        {"Oracle problem details", 400,
         R"({"title":"Bad Request","detail":"Quantity must be a number.","o:errorCode":"27501"})",
         "HTTP 400: Bad Request: Quantity must be a number."},
        {"Oracle error details", 400,
         R"({"title":"Bad Request","o:errorDetails":[{"detail":"Attribute Quantity is invalid."},{"detail":"Line 2 is closed."}]})",
         "HTTP 400: Attribute Quantity is invalid.; Line 2 is closed."},
        {"OAuth token end point", 400, R"({"error":"invalid_grant","error_description":"AADSTS70008: expired"})",
         "HTTP 400: invalid_grant: AADSTS70008: expired"},
        {"plain text", 400, "  At least one of the following attributes\nis required  ",
         "HTTP 400: At least one of the following attributes is required"},
        {"JSON of no known shape", 500, R"({"status":"down"})", R"(HTTP 500: {"status":"down"})"},
        {"empty body", 404, "", "HTTP 404"},
        {"plain text that speaks of pages", 415, "Xhtml is not supported, send <json>",
         "HTTP 415: Xhtml is not supported, send <json>"},
        {"web server's error page", 404,
         "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"\"http://www.w3.org/TR/html4/strict.dtd\">\r\n"
         "<HTML><HEAD><TITLE>Not Found</TITLE>\r\n<META HTTP-EQUIV=\"Content-Type\" Content=\"text/html; "
         "charset=us-ascii\"></HEAD>\r\n<BODY><h2>Not Found</h2>\r\n<hr><p>HTTP Error 404. The requested resource "
         "is not found.</p>\r\n</BODY></HTML>\r\n",
         "HTTP 404: Not Found"},
        {"proxy's page with entities in its title", 502,
         "\n  <!doctype html><html><head><title>502 Bad Gateway &amp; more</title><style>p{}</style></head>"
         "<body><h1>Bad Gateway</h1></body></html>",
         "HTTP 502: 502 Bad Gateway & more"},
        {"web page without a title", 503, "<html><body><h1>Service\nUnavailable</h1><p>Try later.</p></body></html>",
         "HTTP 503: Service Unavailable Try later."},
    };
    for (const Refusal& refusal : refusals) {
        // EXPECT_EQ lets the loop go on after a mismatch, so the label is what tells which row
        // failed.
        SCOPED_TRACE(refusal.service);
        EXPECT_EQ(refusalMessage(refusal.status, refusal.body), refusal.shown);
    }
}

// A web page is shown by the words a browser would show of it: comments, scripts and style
// sheets are no words of the page, a title inside a comment is no title, and a page is
// known as one whatever comments, blanks or declarations come before its <html>.
TEST(ServiceRefusal, AWebPageIsShownByTheWordsABrowserShows)
{
    // The markup here would mislead a simple search for tags. The scripts hold '<b>' and '</p>' in
    // strings, so a script has to be dropped whole, also when its tag is in capitals. In the
    // quoted attribute "a > b" the first ">" does not end the tag, or b"> would show up before
    // "Bad request".
    const Refusal pages[] = {
        {"script, style and comments without a title", 502,
         "<html><head><style>body { color: red }</style><script>var x = '<b>';</script></head>"
         "<body><!-- upstream: 10.0.0.7 --><h1>Bad Gateway</h1><SCRIPT type=\"text/javascript\">"
         "document.write('</p>')</SCRIPT><p>The proxy got no answer.</p></body></html>",
         "HTTP 502: Bad Gateway The proxy got no answer."},
        {"a title inside a comment", 503,
         "<!DOCTYPE html><html><!-- <title>Internal build 4711</title> --><head><title>Service Unavailable"
         "</title></head><body>Down</body></html>",
         "HTTP 503: Service Unavailable"},
        {"only a title inside a comment", 503,
         "<html><head><!--<title>debug</title>--></head><body><p>Down for maintenance</p></body></html>",
         "HTTP 503: Down for maintenance"},
        {"a page opened by a comment", 500,
         "<!-- generated by the gateway --><html><body><h1>Internal Error</h1></body></html>",
         "HTTP 500: Internal Error"},
        {"comments, blanks and a doctype before <html>", 500,
         "\r\n  <!-- a -->\n<!-- b --> <!doctype html>\n<!-- c -->\n<html lang=\"en\"><title>Oops</title></html>",
         "HTTP 500: Oops"},
        {"an XHTML page", 404,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
         "<head><title>404 - Not Found</title></head></html>",
         "HTTP 404: 404 - Not Found"},
        {"a quoted \">\" inside a tag", 400, "<html><body><a title=\"a > b\">Bad</a> request</body></html>",
         "HTTP 400: Bad request"},
        {"an unclosed comment hides the rest", 500, "<html><body>Failed<!-- <p>stack trace", "HTTP 500: Failed"},
    };
    for (const Refusal& page : pages) {
        SCOPED_TRACE(page.service);
        EXPECT_EQ(refusalMessage(page.status, page.body), page.shown);
    }
}

TEST(ServiceRefusal, AnUnknownBodyIsCutAtAWholeCharacter)
{
    // The two bytes of "ü", C3 BC, are bytes 300 and 301 of this text. A cut after byte 300 would
    // leave half a character, so the expected text stops at the 299 x's and adds the ellipsis.
    const std::string longBody = std::string(299, 'x') + "\xC3\xBC" + "tail";
    EXPECT_EQ(serviceWords(longBody), std::string(299, 'x') + "\u2026");
    EXPECT_EQ(serviceWords("<p>Bad Gateway</p>"), "<p>Bad Gateway</p>") << "a piece of markup is no web page";
}

// The service's words, in every shape a refusal comes in, are one line of at most a few
// hundred characters, however long and however broken into lines they came.
TEST(ServiceRefusal, EveryShapeShowsOneShortLine)
{
    std::string words;
    // Every hundredth character is a line break, which gives 1,000 lines of 99 w's, far beyond the
    // limit in length and in number of lines.
    for (int i = 0; i < 100'000; ++i)
        words += i % 100 == 99 ? '\n' : 'w';
    const Json text = words;
    const Json shapes[] = {
        {{"error", {{"code", "X"}, {"message", text}}}},
        {{"error", {{"message", {{"lang", "en"}, {"value", text}}}}}},
        {{"error", {{"message", "Operation Failed"}, {"detail", text}}}},
        Json::array({{{"message", text}, {"errorCode", "E"}}}),
        {{"Fault", {{"Error", Json::array({{{"Message", "M"}, {"Detail", text}}})}}}},
        {{"title", "Bad Request"}, {"detail", text}},
        {{"o:errorDetails", Json::array({{{"detail", text}}})}},
        {{"error", "invalid_grant"}, {"error_description", text}},
    };
    for (const Json& shape : shapes) {
        // dump() escapes the line breaks, so they return only once the body is parsed. The words
        // must therefore be joined into one line after parsing, not before.
        const std::string shown = refusalMessage(400, shape.dump());
        // Only the first 60 bytes go into the trace, which keeps a failure readable if the text
        // was not cut.
        SCOPED_TRACE(shown.substr(0, 60));
        EXPECT_TRUE(shown.starts_with("HTTP 400: "));
        EXPECT_EQ(shown.find('\n'), std::string::npos);
        // size() counts bytes while the limit counts characters. The ellipsis is one character but
        // three bytes in UTF-8, hence the 2 added; the w's take one byte each.
        EXPECT_LE(shown.size(), std::string("HTTP 400: ").size() + kMaxShownServerCharacters + 2);
        EXPECT_TRUE(shown.ends_with("\u2026"));
    }
}

// A body of 32 MiB of "[" is read no deeper than the reader's bounds: it is shown as the
// text it is, not built into one list per byte.
TEST(ServiceRefusal, ABodyTooDeepToReadIsShownAsItsFirstCharacters)
{
    const std::string body(32u << 20, '[');
    // The ellipsis counts towards the limit, so one bracket fewer than kMaxShownServerCharacters
    // is left before it.
    EXPECT_EQ(refusalMessage(500, body), "HTTP 500: " + std::string(kMaxShownServerCharacters - 1, '[') + "\u2026");
}

}  // namespace
}  // namespace plexar
