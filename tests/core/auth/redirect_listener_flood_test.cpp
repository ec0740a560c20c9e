// Other programs on the machine flood the login listener while the browser answers it:
// some connect and reset as fast as they can, one holds as many connections as the
// listener serves and opens another the moment one is dropped. The browser's answer is
// taken all the same, whether it sends at once or only after a pause.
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

        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            auto atOnce = std::async(std::launch::async, test::browserAnswer, port, "/auth?code=now", 0ms, checkedBy);
            auto afterAPause = std::async(std::launch::async, test::browserAnswer, port, "/auth?code=later", 100ms,
                                          checkedBy);
            for (auto* browser : {&atOnce, &afterAPause}) {
                const std::string answer = browser->get();
                EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 ") && answer.ends_with(RedirectListener::kReceivedPage))
                    << (answer.empty() ? "closed unanswered" : answer);
            }
        }
        EXPECT_GT(resetting.made() + resettingToo.made(), 1'000u);
    }
}

}  // namespace
}  // namespace plexar
