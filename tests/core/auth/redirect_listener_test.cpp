// The loopback listener as a browser and as other processes on the machine meet it: only
// the browser's GET on the path is an answer, and connections that send nothing or half a
// request neither hold the answer up nor stay open past their time.
#include "auth/redirect_listener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "core/auth/oauth_test_support.h"

namespace plexar {
namespace {

using namespace std::chrono_literals;
using SteadyClock = test::RawClient::Clock;

bool answerCarriesState(const QueryParams& params)
{
    const auto state = params.find("state");
    return state != params.end() && state->second == "s";
}

std::string answerBody(const std::string& answer)
{
    const auto end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

// Requests as the browser, a stray client or a broken one sends them: only a GET on the
// path that carries the answer is taken; every other request on the path is told it was
// not taken, other paths are not found, and what is no request is refused.
TEST(RedirectListener, OnlyTheGetOnThePathIsTheAnswer)
{
    const int port = test::freeLoopbackPort();
    auto listener = RedirectListener::open(port, "/auth", std::nullopt, answerCarriesState);
    ASSERT_TRUE(listener) << listener.error();
    const std::string notTaken = RedirectListener::kNotTakenPage;
    struct Case {
        const char* name;
        std::string request;
        std::string status;  // the start of the answer
        std::string body;
    };
    const std::vector<Case> cases = {
        {"HEAD carrying the answer", "HEAD /auth?code=c&state=s HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
         "HTTP/1.1 400 ", ""},
        {"POST carrying the answer", "POST /auth?code=c&state=s HTTP/1.1\r\nContent-Length: 8\r\n\r\ncode=c&x",
         "HTTP/1.1 400 ", notTaken},
        {"PUT carrying the answer", "PUT /auth?code=c&state=s HTTP/1.1\r\n\r\n", "HTTP/1.1 400 ", notTaken},
        {"GET without the state", "GET /auth?code=c HTTP/1.1\r\n\r\n", "HTTP/1.1 400 ", notTaken},
        {"GET on another path", "GET /favicon.ico?state=s HTTP/1.1\r\n\r\n", "HTTP/1.1 404 ", "Not found"},
        {"no request line", "hello\r\n\r\n", "HTTP/1.1 400 ", "Bad request"},
        {"a target that is no path", "GET http://127.0.0.1/auth?state=s HTTP/1.1\r\n\r\n", "HTTP/1.1 400 ",
         "Bad request"},
        {"another HTTP version", "GET /auth?code=c&state=s HTTP/1.x\r\n\r\n", "HTTP/1.1 400 ", "Bad request"},
        {"a byte beyond ASCII", "GET /auth?code=c\xC3\xA9&state=s HTTP/1.1\r\n\r\n", "HTTP/1.1 400 ",
         "Bad request"},
        {"a fragment", "GET /auth?code=c&state=s#x HTTP/1.1\r\n\r\n", "HTTP/1.1 400 ", "Bad request"},
        {"a broken escape", "GET /auth?code=%zz&state=s HTTP/1.1\r\n\r\n", "HTTP/1.1 400 ", "Bad request"},
        {"two blanks", "GET  /auth?code=c&state=s HTTP/1.1\r\n\r\n", "HTTP/1.1 400 ", "Bad request"},
        {"empty lines before the request line", "\r\n\nGET /favicon.ico?state=s HTTP/1.1\r\n\r\n",
         "HTTP/1.1 404 ", "Not found"},
        {"a head without end", "GET /auth?state=s HTTP/1.1\r\nX-Long: " + std::string(20'000, 'x'),
         "HTTP/1.1 431 ", "Request header fields too large"},
        {"a head one byte too long", test::requestHeadOfLength(ListenerConnection::kLongestHead + 1), "HTTP/1.1 431 ",
         "Request header fields too large"},
        {"the browser's GET, lax line ends", "GET /auth?code=a%2Fb+c&state=s&code=second HTTP/1.1\n\n",
         "HTTP/1.1 200 ", RedirectListener::kReceivedPage},
        {"a second answer", "GET /auth?code=other&state=s HTTP/1.1\r\n\r\n", "HTTP/1.1 400 ", notTaken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RawClient client(port);
        ASSERT_TRUE(client.connected);
        ASSERT_TRUE(client.send(c.request));
        const std::string answer = client.receiveAll();
        EXPECT_TRUE(answer.starts_with(c.status)) << answer.substr(0, 40);
        EXPECT_NE(answer.find("Connection: close\r\n"), std::string::npos);
        EXPECT_EQ(answerBody(answer), c.body);
    }
    EXPECT_EQ((*listener)->waitForAnswer(0ms), (QueryParams{{"code", "a/b c"}, {"state", "s"}}))
        << "the first GET that carried the answer, its first value of a repeated name";
}

// A process on the machine holds connections that sent nothing or half a request, more than
// a pool of threads would have: the browser's answer is taken at once all the same.
TEST(RedirectListener, IdleConnectionsKeepNoAnswerWaiting)
{
    const int port = test::freeLoopbackPort();
    auto listener = RedirectListener::open(port, "/auth", std::nullopt, answerCarriesState);
    ASSERT_TRUE(listener) << listener.error();
    const unsigned held = std::max(8u, std::thread::hardware_concurrency());
    std::vector<std::unique_ptr<test::RawClient>> idle;
    for (unsigned i = 0; i < held; ++i) {
        idle.push_back(std::make_unique<test::RawClient>(port));
        ASSERT_TRUE(idle.back()->connected);
        if (i % 2 == 1) {
            ASSERT_TRUE(idle.back()->send("GET /auth?code=x&state=s HTTP/1.1\r\nHost: 127.0"));
        }
    }

    httplib::Client browser("127.0.0.1", port);
    browser.set_connection_timeout(2s);
    browser.set_read_timeout(2s);
    const auto asked = SteadyClock::now();
    const auto page = browser.Get("/auth?code=c&state=s");
    ASSERT_TRUE(page) << httplib::to_string(page.error());
    EXPECT_LT(SteadyClock::now() - asked, 1s);
    EXPECT_EQ(page->body, RedirectListener::kReceivedPage);
    EXPECT_EQ((*listener)->waitForAnswer(0ms), (QueryParams{{"code", "c"}, {"state", "s"}}));
}

// A connection has a fixed time to send its head: one that sends nothing, and one that
// sends a byte now and then so that no single read waits long, are both closed when it
// is up.
TEST(RedirectListener, AHeadNotSentInTimeClosesTheConnection)
{
    const int port = test::freeLoopbackPort();
    auto listener = RedirectListener::open(port, "/auth", std::nullopt, answerCarriesState, LoopbackAddresses::Ipv4, 300ms);
    ASSERT_TRUE(listener) << listener.error();
    test::RawClient silent(port);
    test::RawClient trickling(port);
    ASSERT_TRUE(silent.connected && trickling.connected);
    const auto opened = SteadyClock::now();
    const std::string request = "GET /auth?code=c&state=s HTTP/1.1\r\nX-Slow: " + std::string(200, 'x');
    bool closed = false;
    for (std::size_t sent = 0; sent < request.size() && !closed; ++sent) {
        trickling.send(request.substr(sent, 1));
        closed = trickling.closedBy(SteadyClock::now() + 50ms);
    }
    EXPECT_TRUE(closed);
    EXPECT_GE(SteadyClock::now() - opened, 250ms);
    EXPECT_LT(SteadyClock::now() - opened, 3s);
    EXPECT_TRUE(silent.closedBy(opened + 3s));
}

}  // namespace
}  // namespace plexar
