// Other programs on the machine flood the login listener while the browser answers it:
// some connect and reset as fast as they can, one holds many connections that send nothing,
// or that trickle, and opens another the moment one is dropped. The browser's request is
// read and answered all the same, whether it sends at once or only after a pause.
#include <gtest/gtest.h>

#include <future>

#include "auth/listener_certificate.h"
#include "auth/redirect_listener.h"
#include "core/auth/listener_flood.h"
#include "core/auth/oauth_test_support.h"
#include "services/secret_store.h"
#include "support/temp_dir.h"

namespace plexar {
namespace {

using namespace std::chrono_literals;

constexpr int kRounds = 3;

TEST(RedirectListenerUnderFlood, TheBrowsersAnswerIsTakenEveryTime)
{
    test::TempDir home;
    InMemorySecretStore secrets;
    const auto certificate = ListenerCertificate::forInstallation(home.path(), secrets);
    ASSERT_TRUE(certificate.ok()) << certificate.error();
    for (const bool overTls : {false, true}) {
        SCOPED_TRACE(overTls ? "TLS" : "plain");
        const int port = test::freeLoopbackPort();
        const auto tls = overTls ? std::optional<ListenerTls>(*certificate) : std::nullopt;
        const auto checkedBy = overTls ? std::optional(certificate->certificateFile) : std::nullopt;
        auto listener = RedirectListener::open(port, "/auth", tls, [](const QueryParams&) { return true; });
        ASSERT_TRUE(listener) << listener.error();

        test::ResetFlood resetting(port);
        test::ResetFlood resettingToo(port);
        test::HeldFlood holding(port, RedirectListener::kMostConnections);
        const auto floodBy = std::chrono::steady_clock::now() + 5s;
        while ((resetting.made() < 100 || holding.opened() < RedirectListener::kMostConnections)
               && std::chrono::steady_clock::now() < floodBy)
            std::this_thread::sleep_for(1ms);
        ASSERT_GE(holding.opened(), RedirectListener::kMostConnections) << "the flood did not begin";

        // The first answer is taken; every later one is read and told it was not.
        int taken = 0;
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            auto atOnce = std::async(std::launch::async, test::browserAnswer, port, "/auth?code=now", 0ms, checkedBy);
            auto afterAPause = std::async(std::launch::async, test::browserAnswer, port, "/auth?code=later", 100ms,
                                          checkedBy);
            for (auto* browser : {&atOnce, &afterAPause}) {
                const std::string answer = browser->get();
                const bool received =
                    answer.starts_with("HTTP/1.1 200 ") && answer.ends_with(RedirectListener::kReceivedPage);
                taken += received ? 1 : 0;
                EXPECT_TRUE(received || (answer.starts_with("HTTP/1.1 400 ")
                                         && answer.ends_with(RedirectListener::kNotTakenPage)))
                    << (answer.empty() ? "closed unanswered" : answer);
            }
        }
        EXPECT_EQ(taken, 1);
        EXPECT_TRUE((*listener)->waitForAnswer(0ms));
        EXPECT_GT(resetting.made() + resettingToo.made(), 1'000u);
    }
}

// One process holds thousands of connections that send nothing and reopens each one the
// moment it is dropped: the listener accepts as fast as they come, so a browser that sends
// its answer at once is taken within a second, and the connections are still being made.
TEST(RedirectListenerUnderFlood, ThousandsOfIdleConnectionsHoldUpNoBrowserThatSpeaksAtOnce)
{
    constexpr std::size_t kIdle = 2'000;
    ASSERT_TRUE(test::descriptorsFor(2 * kIdle)) << "the process may not open " << 2 * kIdle << " descriptors";
    test::TempDir home;
    InMemorySecretStore secrets;
    const auto certificate = ListenerCertificate::forInstallation(home.path(), secrets);
    ASSERT_TRUE(certificate.ok()) << certificate.error();
    for (const bool overTls : {false, true}) {
        SCOPED_TRACE(overTls ? "TLS" : "plain");
        const int port = test::freeLoopbackPort();
        const auto tls = overTls ? std::optional<ListenerTls>(*certificate) : std::nullopt;
        const auto checkedBy = overTls ? std::optional(certificate->certificateFile) : std::nullopt;
        auto listener = RedirectListener::open(port, "/auth", tls, [](const QueryParams&) { return true; });
        ASSERT_TRUE(listener) << listener.error();

        test::HeldFlood holding(port, kIdle);
        const auto floodBy = std::chrono::steady_clock::now() + 10s;
        while (holding.opened() < kIdle && std::chrono::steady_clock::now() < floodBy)
            std::this_thread::sleep_for(1ms);
        ASSERT_GE(holding.opened(), kIdle) << "the flood did not begin";

        const auto asked = std::chrono::steady_clock::now();
        const std::string answer = test::browserAnswer(port, "/auth?code=now", 0ms, checkedBy);
        const auto took = std::chrono::steady_clock::now() - asked;
        EXPECT_LT(took, 1s) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 ") && answer.ends_with(RedirectListener::kReceivedPage))
            << (answer.empty() ? "closed unanswered" : answer);
        // Accepting keeps the pace at which the dropped connections are opened again.
        const auto reopenedBy = std::chrono::steady_clock::now() + 5s;
        while (holding.opened() < 3 * kIdle && std::chrono::steady_clock::now() < reopenedBy)
            std::this_thread::sleep_for(1ms);
        EXPECT_GE(holding.opened(), 3 * kIdle);
    }
}


// Processes hold thousands of connections that each say a little at once and a byte more
// every second, never ending what they say: a request's head, or half a TLS hello. Each
// trickles and gives its place up to the browser, which sends its request (and each of its
// handshake messages) at once: it is answered within a second, while the flood begins and
// after a round of trickles.
TEST(RedirectListenerUnderFlood, ThousandsOfTricklingConnectionsHoldUpNoBrowserThatSpeaksAtOnce)
{
    constexpr auto kPeriod = 1s;
    struct Fill {
        bool overTls;
        std::size_t count;
    };
    constexpr Fill kFills[] = {{false, 1'024}, {false, 4'000}, {true, 256}, {true, 1'024}};
    ASSERT_TRUE(test::descriptorsFor(4'000 + 1'024)) << "the process may not open " << 4'000 + 1'024 << " descriptors";
    test::TempDir home;
    InMemorySecretStore secrets;
    const auto certificate = ListenerCertificate::forInstallation(home.path(), secrets);
    ASSERT_TRUE(certificate.ok()) << certificate.error();
    const std::string head = "GET /auth?code=slow HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(4'000, 'x');
    const std::string hello = test::tlsClientHello();
    ASSERT_GT(hello.size(), 100u);
    for (const Fill& fill : kFills) {
        SCOPED_TRACE(std::to_string(fill.count) + (fill.overTls ? " TLS hellos" : " request heads"));
        const int port = test::freeLoopbackPort();
        const auto tls = fill.overTls ? std::optional<ListenerTls>(*certificate) : std::nullopt;
        const auto checkedBy = fill.overTls ? std::optional(certificate->certificateFile) : std::nullopt;
        auto listener = RedirectListener::open(port, "/auth", tls, [](const QueryParams&) { return true; });
        ASSERT_TRUE(listener) << listener.error();

        test::TrickleFlood trickling(port, fill.count, fill.overTls ? hello : head,
                                     fill.overTls ? hello.size() / 2 : 1, kPeriod);
        const auto floodBy = std::chrono::steady_clock::now() + 20s;
        while (trickling.opened() < fill.count && std::chrono::steady_clock::now() < floodBy)
            std::this_thread::sleep_for(1ms);
        ASSERT_GE(trickling.opened(), fill.count) << "the flood did not begin";
        const auto flooded = std::chrono::steady_clock::now();

        // The first answer is taken, the one after a round of trickles told it was not.
        for (const char* page : {RedirectListener::kReceivedPage, RedirectListener::kNotTakenPage}) {
            const auto asked = std::chrono::steady_clock::now();
            const std::string answer = test::browserAnswer(port, "/auth?code=now", 0ms, checkedBy);
            const auto took = std::chrono::steady_clock::now() - asked;
            EXPECT_LT(took, 1s) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
            EXPECT_TRUE(answer.ends_with(page)) << (answer.empty() ? "closed unanswered" : answer.substr(0, 40));
            std::this_thread::sleep_until(flooded + kPeriod);
        }
    }
}


// Processes hold thousands of connections that each send a whole TLS hello, the same one
// over and over, and nothing after it, reopening each one the moment it is dropped. The
// browser, whose every handshake message comes at once, is answered within a second, and
// no browser's connection is closed once its handshake is done.
TEST(RedirectListenerUnderFlood, ThousandsOfWholeTlsHellosHoldUpNoBrowser)
{
    using namespace std::chrono_literals;
    constexpr int kBrowsers = 6;
    ASSERT_TRUE(test::descriptorsFor(4'000 + 1'024)) << "the process may not open " << 4'000 + 1'024 << " descriptors";
    test::TempDir home;
    InMemorySecretStore secrets;
    const auto certificate = ListenerCertificate::forInstallation(home.path(), secrets);
    ASSERT_TRUE(certificate.ok()) << certificate.error();
    const std::string hello = test::tlsClientHello();
    for (const std::size_t count : {std::size_t{1'024}, std::size_t{4'000}}) {
        SCOPED_TRACE(std::to_string(count) + " whole hellos");
        const int port = test::freeLoopbackPort();
        auto listener = RedirectListener::open(port, "/auth", *certificate, [](const QueryParams&) { return false; });
        ASSERT_TRUE(listener) << listener.error();

        test::TrickleFlood replaying(port, count, hello, hello.size(), 1s);
        const auto floodBy = std::chrono::steady_clock::now() + 20s;
        while (replaying.opened() < count && std::chrono::steady_clock::now() < floodBy)
            std::this_thread::sleep_for(1ms);
        ASSERT_GE(replaying.opened(), count) << "the flood did not begin";

        std::chrono::milliseconds slowest{0};
        for (int browser = 0; browser < kBrowsers; ++browser) {
            const auto asked = std::chrono::steady_clock::now();
            const std::string answer = test::browserAnswer(port, "/auth?code=now", 0ms, certificate->certificateFile);
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
            slowest = std::max(slowest, took);
            EXPECT_TRUE(answer.ends_with(RedirectListener::kNotTakenPage))
                << "browser " << browser << ": " << (answer.empty() ? "closed unanswered" : answer.substr(0, 40));
        }
        EXPECT_LT(slowest, 1s) << "the slowest of " << kBrowsers << " browsers: " << slowest.count() << " ms";
    }
}

}  // namespace
}  // namespace plexar
