/*
 * Sends requests through CurlHttpTransport to an in-process HTTP server and checks both ends: what
 * send returns and what the server recorded. An answer of any status is a result, and a failed
 * exchange is an error text. Ambiguous addresses and headers that would break their line are
 * refused beforehand, which the tests prove by finding the server's request list empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "backend/transfer_failure.h"
#include "services/http_transport.h"
#include "support/fake_http_server.h"

namespace plexar {
namespace {

// GoogleTest builds a new fixture for each test, so every test starts with an empty request list;
// the checks for an empty list or for a first entry rely on that.
class CurlHttpTransportTest : public ::testing::Test {
protected:
    test::FakeHttpServer server;
    CurlHttpTransport transport;
};

TEST_F(CurlHttpTransportTest, EveryVerbCarriesItsHeadersAndBody)
{
    server.setHandler([](const test::RecordedRequest& r) {
        return test::FakeReply{201, R"({"echo":")" + r.method + R"("})", "application/json",
                               {{"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}, {"ETag", "W/\"7\""}}};
    });
    for (const std::string method : {"GET", "POST", "PUT", "PATCH", "DELETE"}) {
        HttpRequest request{method, server.baseUrl() + "/items/1?q=a%20b&limit=5",
                            {{"Authorization", "Basic eDp5"}, {"X-Empty", ""}}};
        // GET and DELETE keep an unset body, which the last check of the loop expects to arrive as
        // empty.
        if (method != "GET" && method != "DELETE")
            request.body = R"({"name":"x"})";
        auto response = transport.send(request);
        ASSERT_TRUE(response) << method << ": " << response.error();
        EXPECT_EQ(response->statusCode, 201);
        EXPECT_EQ(response->body, R"({"echo":")" + method + R"("})");
        // Both cookies must survive in the order sent, so repeated headers may not be merged or
        // overwritten. The lookup ignores letter case: the server sends Set-Cookie.
        EXPECT_EQ(response->headerValues("set-cookie"), (std::vector<std::string>{"a=1", "b=2"}));
        EXPECT_EQ(response->header("etag"), "W/\"7\"");

        const auto seen = server.requests().back();
        EXPECT_EQ(seen.method, method);
        EXPECT_EQ(seen.path, "/items/1");
        EXPECT_EQ(seen.query, "q=a%20b&limit=5");
        EXPECT_EQ(seen.header("authorization"), "Basic eDp5");
        // A header with an empty value does not reach the server at all, so a caller cannot use
        // one to send a blank value.
        EXPECT_EQ(seen.header("x-empty"), std::nullopt);
        EXPECT_EQ(seen.body, request.body.value_or(""));
    }
}

TEST_F(CurlHttpTransportTest, ErrorAnswersAreResultsAndFailuresAreErrors)
{
    server.setHandler([](const test::RecordedRequest&) { return test::FakeReply{500, "<html>down</html>", "text/html"}; });
    auto answer = transport.send({"GET", server.baseUrl() + "/x"});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->statusCode, 500);
    EXPECT_FALSE(answer->isSuccess());

    EXPECT_FALSE(transport.send({"GET", "http://127.0.0.1:" + std::to_string(test::closedPort()) + "/x"}));
    // libcurl can read file addresses as well, so the transport has to turn them down or a request
    // could return the contents of a local file.
    EXPECT_FALSE(transport.send({"GET", "file:///etc/passwd"}));
    EXPECT_FALSE(transport.send({"GET", "not a url"}));
}

// A failed exchange says what is wrong and what the user can do, naming the server, and
// gives the transfer library's own words once, after that.
TEST_F(CurlHttpTransportTest, AFailedExchangeSaysWhatIsWrongAndWhatToDoBeforeTheLibrarysWords)
{
    // Kept without the path, because the message names only scheme, host and port, not the /x that
    // was asked for.
    const std::string closed = "http://127.0.0.1:" + std::to_string(test::closedPort());
    const auto unreachable = transport.send({"GET", closed + "/x"});
    ASSERT_FALSE(unreachable);
    EXPECT_THAT(unreachable.error(),
                ::testing::StartsWith("The server " + closed + " cannot be reached: check that the address is right "
                                      "and that the service runs, then try again ("));
    EXPECT_THAT(unreachable.error(), ::testing::EndsWith(")"));
    const std::string libraryWords = "Couldn't connect to server";
    // Searching from the front and from the back must end at the same place; a second mention of
    // the words would part the two positions.
    EXPECT_EQ(unreachable.error().find(libraryWords), unreachable.error().rfind(libraryWords)) << "said once";
    // The failure is recognized from its text alone, so rewording these messages can change what
    // isNetworkFailure says about them.
    EXPECT_TRUE(isNetworkFailure(unreachable.error()));

    server.setHandler([](const test::RecordedRequest&) {
        // The reply takes 400 ms and the request below allows 100 ms, so the transport gives up
        // well before the server answers.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        return test::FakeReply{200, "late", "text/plain"};
    });
    HttpRequest hurried{"GET", server.baseUrl() + "/slow"};
    hurried.timeout = std::chrono::milliseconds(100);
    const auto late = transport.send(hurried);
    ASSERT_FALSE(late);
    EXPECT_THAT(late.error(), ::testing::StartsWith("The server " + server.baseUrl() +
                                                    " did not answer in time: try again later ("));
    EXPECT_TRUE(isNetworkFailure(late.error()));
    // A text that reports an HTTP status means the server did answer, so it is not a network
    // failure, even for a 500.
    EXPECT_FALSE(isNetworkFailure("HTTP 500: Login service down"));
}

TEST_F(CurlHttpTransportTest, UploadsAFileAsMultipart)
{
    HttpRequest request{"POST", server.baseUrl() + "/upload"};
    request.upload = MultipartFile{"file", "notes.txt", "text/plain", "hello"};
    ASSERT_TRUE(transport.send(request));
    const auto seen = server.requests().back();
    // Searched for rather than compared, because a multipart content type also carries a boundary
    // after its name.
    EXPECT_NE(seen.header("content-type")->find("multipart/form-data"), std::string::npos);
    ASSERT_EQ(seen.files.size(), 1u);
    EXPECT_EQ(seen.files[0].fieldName, "file");
    EXPECT_EQ(seen.files[0].fileName, "notes.txt");
    EXPECT_EQ(seen.files[0].contentType, "text/plain");
    EXPECT_EQ(seen.files[0].bytes, "hello");
}

TEST_F(CurlHttpTransportTest, RedirectsToAnotherHostDropTheCredentials)
{
    test::FakeHttpServer other;
    server.setHandler([&](const test::RecordedRequest&) {
        return test::FakeReply{302, "", "text/plain", HttpHeaders{{"Location", "http://localhost:" + std::to_string(other.port()) + "/landed"}}};
    });
    auto response = transport.send({"POST", server.baseUrl() + "/start",
                                    {{"Authorization", "Bearer secret"}, {"APIKey", "k"}, {"Accept", "application/json"}},
                                    R"({"a":1})"});
    ASSERT_TRUE(response) << response.error();
    EXPECT_EQ(response->statusCode, 200);
    // The response reports the address it finally came from, not the one requested.
    EXPECT_EQ(response->url, "http://localhost:" + std::to_string(other.port()) + "/landed");
    ASSERT_EQ(other.requests().size(), 1u);
    const auto landed = other.requests()[0];
    EXPECT_EQ(landed.method, "GET");  // a 302 after a POST fetches the new place
    EXPECT_EQ(landed.header("authorization"), std::nullopt);
    // libcurl withholds Authorization from another host by itself, but would pass on a custom
    // header such as APIKey, so the transport has to see to that one.
    EXPECT_EQ(landed.header("apikey"), std::nullopt);
    EXPECT_EQ(landed.header("accept"), "application/json");
}

TEST_F(CurlHttpTransportTest, AnAddressTwoParsersReadApartIsRefusedBeforeAnythingIsSent)
{
    using namespace std::string_literals;
    const std::string port = std::to_string(server.port());
    // Each names the test server as libcurl would read it and another host as the
    // program's own parser reads it (or cannot be read alike at all).
    const std::string addresses[] = {
        server.baseUrl() + "\0@config.example.com/x"s,
        server.baseUrl() + "\t@config.example.com/x",
        "http:/127.0.0.1:" + port + "/x",
        "http://127.1:" + port + "/x",
    };
    for (const auto& address : addresses) {
        const auto sent = transport.send({"GET", address, {{"Authorization", "Basic eDp5"}}});
        ASSERT_FALSE(sent) << address;
        EXPECT_THAT(sent.error(), ::testing::HasSubstr("is refused")) << address;
    }
    EXPECT_TRUE(server.requests().empty());
}

// A line break in a header would end its line and start another: with the token
// "abc\r\nX-Injected: 1" a separate X-Injected header would reach the server. Nothing is
// sent, and the message names the header, never its value.
TEST_F(CurlHttpTransportTest, AHeaderThatWouldBreakItsLineIsRefusedBeforeAnythingIsSent)
{
    using namespace std::string_literals;
    struct Case {
        const char* name;
        HttpHeaders headers;
        std::optional<MultipartFile> upload;
        // The part of the message that tells the user which piece of the request was at fault.
        const char* named;
    };
    // A CR or an LF alone is refused just like the pair. The NUL case needs the s suffix: without
    // it the literal would end after k and hold nothing to refuse.
    const Case cases[] = {
        {"CR LF in a value", {{"authorization", "Bearer abc\r\nX-Injected: 1"}}, {}, "the value of the header authorization"},
        {"LF alone", {{"Accept", "application/json\nX-Injected: 1"}}, {}, "the value of the header Accept"},
        {"CR alone", {{"Accept", "a\rb"}}, {}, "the value of the header Accept"},
        {"NUL", {{"APIKey", "k\0X"s}}, {}, "the value of the header APIKey"},
        {"a name", {{"X-A\r\nX-Injected", "1"}}, {}, "a header name"},
        {"an upload's file name", {}, MultipartFile{"file", "a.txt\r\nX-Injected: 1", "text/plain", "x"},
         "the name or type of the uploaded file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request{"POST", server.baseUrl() + "/items", c.headers, R"({"a":1})"};
        request.upload = c.upload;
        const auto sent = transport.send(request);
        ASSERT_FALSE(sent);
        // The whole text is compared, so a header value slipping into the message would fail the
        // test.
        EXPECT_EQ(sent.error(), "The request to " + server.baseUrl() + "/items was not sent: " + c.named
                                    + " holds a line break or a NUL character");
    }
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace plexar
