#include "auth/connection_to_drop.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <string>

namespace plexar {
namespace {

using namespace std::chrono_literals;
using Clock = ListenerConnection::Clock;

// A listener's connection accepted at `opened`, and the client's end of it.
struct AcceptedConnection {
    std::unique_ptr<ListenerConnection> connection;
    FileHandle client;
};

AcceptedConnection acceptedAt(Clock::time_point opened, const std::string& sent = "")
{
    int ends[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    EXPECT_TRUE(prepareDescriptor(ends[0]));
    AcceptedConnection accepted{std::make_unique<ListenerConnection>(FileHandle{ends[0]}, nullptr, opened, opened + 1h),
                                FileHandle{ends[1]}};
    if (!sent.empty()) {
        EXPECT_EQ(::send(ends[1], sent.data(), sent.size(), 0), static_cast<ssize_t>(sent.size()));
        if (accepted.connection->proceed() == ListenerConnection::Progress::HeadReceived)
            accepted.connection->answer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    }
    return accepted;
}

// When every place is taken: an answered connection goes first, then of those past their
// time to speak the one that sent the fewest bytes, the longest silent of those; one still
// within its time to speak is never chosen, however little it sent.
TEST(ConnectionToDrop, TheOneThatSentTheLeastForLongestMakesRoom)
{
    const Clock::time_point now = Clock::now();
    const auto old = now - ListenerConnection::kTimeToSpeak;
    std::vector<AcceptedConnection> held;
    held.push_back(acceptedAt(now));                                    // new: its time to speak
    held.push_back(acceptedAt(old - 2s, "GET /auth?code="));            // half a request
    held.push_back(acceptedAt(old - 1s));                               // silent
    held.push_back(acceptedAt(old - 3s));                               // silent longer
    held.push_back(acceptedAt(now, "GET /auth HTTP/1.1\r\n\r\n"));      // answered
    ASSERT_TRUE(held.back().connection->answered());

    ListenerConnections connections;
    for (auto& accepted : held)
        connections.push_back(std::move(accepted.connection));
    const std::vector<ListenerConnection*> order = {connections[4].get(), connections[3].get(),
                                                    connections[2].get(), connections[1].get()};
    for (ListenerConnection* expected : order) {
        const auto drop = connectionToDrop(connections, now);
        ASSERT_TRUE(drop);
        EXPECT_EQ(connections[*drop].get(), expected);
        connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(*drop));
    }
    EXPECT_FALSE(connectionToDrop(connections, now)) << "the new connection was chosen within its time to speak";
    EXPECT_EQ(firstDroppableAt(connections), now + ListenerConnection::kTimeToSpeak);
}

}  // namespace
}  // namespace plexar
