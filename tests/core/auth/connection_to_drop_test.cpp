#include "auth/connection_to_drop.h"

#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <string>

#include "auth/listener_certificate.h"
#include "core/auth/listener_flood.h"
#include "services/secret_store.h"
#include "support/temp_dir.h"

namespace plexar {
namespace {

using namespace std::chrono_literals;
using Clock = ListenerConnection::Clock;

// A listener's connection accepted at `opened`, and the client's end of it.
struct AcceptedConnection {
    std::unique_ptr<ListenerConnection> connection;
    FileHandle client;
};

// The client says `sent` (a whole request is answered); over `tls` the listener reads it as
// TLS and answers what it can.
AcceptedConnection acceptedAt(Clock::time_point opened, const std::string& sent = "",
                              const ListenerTlsContext* tls = nullptr)
{
    int ends[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    EXPECT_TRUE(prepareDescriptor(ends[0]));
    TlsSession session = tls ? tls->sessionFor(ends[0]) : nullptr;
    AcceptedConnection accepted{
        std::make_unique<ListenerConnection>(FileHandle{ends[0]}, std::move(session), opened, opened + 1h),
        FileHandle{ends[1]}};
    if (!sent.empty()) {
        EXPECT_EQ(::send(ends[1], sent.data(), sent.size(), 0), static_cast<ssize_t>(sent.size()));
        if (accepted.connection->proceed() == ListenerConnection::Progress::HeadReceived)
            accepted.connection->answer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    }
    return accepted;
}

// A TLS client that the listener's connection answered: the client's hello is answered with
// a retry, its second hello with the listener's part of the handshake, whose end the client
// has not sent yet.
struct AnsweredHandshake {
    AcceptedConnection accepted;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    std::unique_ptr<SSL, void (*)(SSL*)> client{nullptr, SSL_free};
};

std::unique_ptr<AnsweredHandshake> handshakeAnsweredAt(Clock::time_point opened, const ListenerTlsContext& tls)
{
    auto answered = std::make_unique<AnsweredHandshake>();
    answered->accepted = acceptedAt(opened, "", &tls);
    const int client = answered->accepted.client.get();
    EXPECT_TRUE(prepareDescriptor(client));
    answered->client.reset(SSL_new(answered->context.get()));
    SSL_set_fd(answered->client.get(), client);
    ListenerConnection& connection = *answered->accepted.connection;
    for (int step = 0; step < 2 && !connection.spokeWhole(); ++step) {
        SSL_connect(answered->client.get());  // a hello, the first time and after the retry
        connection.proceed();
    }
    return answered;
}

// When every place is taken: an answered connection goes first; then those that have said
// nothing whole, however much of it they sent, the one whose turn began first; then those
// whose TLS hello the listener answered, again the one whose turn began first.
TEST(ConnectionToDrop, AConnectionThatTricklesMakesRoomForOneThatSpeaks)
{
    test::TempDir home;
    InMemorySecretStore secrets;
    const auto certificate = ListenerCertificate::forInstallation(home.path(), secrets);
    ASSERT_TRUE(certificate.ok()) << certificate.error();
    const auto tls = ListenerTlsContext::load(*certificate);
    ASSERT_TRUE(tls) << tls.error();
    const std::string hello = test::tlsClientHello();

    const Clock::time_point now = Clock::now();
    std::vector<AcceptedConnection> held;
    const auto earlier = handshakeAnsweredAt(now - 4s, *tls);  // its hello answered
    const auto later = handshakeAnsweredAt(now - 5s, *tls);    // its hello answered after
    held.push_back(std::move(earlier->accepted));
    held.push_back(std::move(later->accepted));
    held.push_back(acceptedAt(now - 1s, "G"));                          // a byte, lately
    held.push_back(acceptedAt(now - 3s, "GET /auth?code=" + std::string(4'000, 'x')));  // much, long ago
    held.push_back(acceptedAt(now - 2s, hello.substr(0, hello.size() / 2), &*tls));     // half a hello
    held.push_back(acceptedAt(now, "GET /auth HTTP/1.1\r\n\r\n"));      // answered
    ASSERT_TRUE(held.back().connection->answered());
    EXPECT_TRUE(held[0].connection->spokeWhole() && held[1].connection->spokeWhole());
    EXPECT_FALSE(held[4].connection->spokeWhole());

    ListenerConnections connections;
    for (auto& accepted : held)
        connections.push_back(std::move(accepted.connection));
    const std::vector<ListenerConnection*> order = {connections[5].get(), connections[3].get(), connections[4].get(),
                                                    connections[2].get(), connections[0].get(), connections[1].get()};
    for (ListenerConnection* expected : order) {
        const auto drop = connectionToDrop(connections);
        ASSERT_TRUE(drop);
        EXPECT_EQ(connections[*drop].get(), expected);
        connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(*drop));
    }
    EXPECT_FALSE(connectionToDrop(connections));
}

}  // namespace
}  // namespace plexar
