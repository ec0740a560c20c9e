#include "auth/listener_connection.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <vector>

#include "core/auth/oauth_test_support.h"

namespace plexar {
namespace {

using Progress = ListenerConnection::Progress;

// The limit holds for the whole head however its bytes come: all at once, in the pieces a
// read takes, or with its end in the read that crosses the limit.
TEST(ListenerConnection, AHeadOverTheLimitIsTooLongHoweverItArrives)
{
    constexpr std::size_t limit = ListenerConnection::kLongestHead;
    const std::vector<std::vector<std::size_t>> arrivals = {
        {},                        // at once
        {4096, 4096, 4096, 4096},  // the first pieces, then the rest
        {limit - 4},
        {1},
    };
    for (const std::size_t length : {limit, limit + 1, limit + 4095, limit + 4096}) {
        for (const auto& pieces : arrivals) {
            SCOPED_TRACE(std::to_string(length) + " bytes in " + std::to_string(pieces.size() + 1) + " pieces");
            int ends[2];
            ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
            FileHandle client(ends[1]);
            ASSERT_TRUE(prepareDescriptor(ends[0]));
            const auto now = ListenerConnection::Clock::now();
            ListenerConnection connection(FileHandle{ends[0]}, nullptr, now, now + std::chrono::seconds(10));

            const std::string head = test::requestHeadOfLength(length);
            std::size_t sent = 0;
            Progress progress = Progress::Waiting;
            for (std::size_t i = 0; sent < head.size(); ++i) {
                const std::size_t size = i < pieces.size() ? pieces[i] : head.size() - sent;
                ASSERT_EQ(::send(client.get(), head.data() + sent, size, 0), static_cast<ssize_t>(size));
                sent += size;
                progress = connection.proceed();
                if (sent < head.size()) {
                    ASSERT_EQ(progress, Progress::Waiting);
                }
            }
            if (length <= limit) {
                ASSERT_EQ(progress, Progress::HeadReceived);
                EXPECT_EQ(connection.head(), head);
            } else {
                EXPECT_EQ(progress, Progress::HeadTooLong);
            }
        }
    }
}

}  // namespace
}  // namespace plexar
