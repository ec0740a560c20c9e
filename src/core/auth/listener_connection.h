#pragma once
// One connection to the login listener, served without a thread of its own: the listener
// polls its socket and the connection goes on as far as the bytes at hand allow. With TLS it
// first waits for a whole hello and hands it to TLS, which may answer it with a retry that
// keeps nothing of it (ListenerTlsContext): the connection then waits for the client's
// next hello as if it had said nothing. It reads
// the request's head (through TLS when the listener has a certificate), sends the answer
// the listener gives it, closes, and reads what the client still sends until the client
// closes too (so that no reset takes the answer from it). All of it within one deadline,
// after which the listener drops it wherever it stands.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "auth/listener_tls_context.h"
#include "auth/loopback_socket.h"
#include "auth/request_head.h"

namespace plexar {

class ListenerConnection {
public:
    using Clock = std::chrono::steady_clock;
    // The longest request head read, empty lines before its request line included; a
    // longer one is answered without being read further.
    static constexpr std::size_t kLongestHead = 16 * 1024;

    enum class Progress {
        Waiting,       // for the socket (poll awaitedEvents())
        HeadReceived,  // head() holds it: the listener answers
        HeadTooLong,   // the head is longer than kLongestHead: the listener answers
        Done,          // answered or given up: the listener drops the connection
    };

    // `tls` is the TLS session on the socket; none for a plain connection. The connection
    // was accepted at `opened` and is dropped at `deadline`.
    ListenerConnection(FileHandle socket, TlsSession tls, Clock::time_point opened, Clock::time_point deadline);
    ~ListenerConnection();
    ListenerConnection(const ListenerConnection&) = delete;
    ListenerConnection& operator=(const ListenerConnection&) = delete;

    int socket() const { return _socket.get(); }
    Clock::time_point deadline() const { return _deadline; }
    // What to poll the socket for: POLLIN or POLLOUT.
    short awaitedEvents() const { return _awaited; }
    // The bytes the client has sent so far (with TLS, its handshake and records as they came,
    // from its last hello answered with a retry on).
    std::uint64_t bytesHeard() const;
    // Whether the answer went out whole: only the client's close is awaited.
    bool answered() const { return _stage == Stage::Draining; }
    // Whether the client's hello was answered with a retry, and nothing came since: it
    // holds no TLS state, only its socket.
    bool retried() const { return _retried && _stage == Stage::Hello && bytesHeard() == 0; }
    // Whether the client has said something whole that the listener answered before the
    // request: with TLS, a handshake message (its hello). A plain request has nothing of
    // the kind: its head is answered once it is whole.
    bool spokeWhole() const { return _spokeWhole; }
    // When the client's turn to send began: the accept, or the listener's last handshake
    // message. A browser takes its turns at once; a connection that trickles holds its turn.
    Clock::time_point turnBegan() const { return _turnBegan; }

    // With TLS, before its hello is answered: takes what the client has sent so far without
    // answering it (proceed() does); false when the client has gone.
    bool hearHello();
    // Whether a whole hello, or something else than one, waits to be answered (proceed()).
    bool holdsHello() const;

    // Goes on after poll() found the socket ready.
    Progress proceed();
    // The request's head, once proceed() said HeadReceived.
    std::string_view head() const { return std::string_view(_received).substr(0, _headLength); }
    // Sends `bytes` (the whole answer, head and body) and closes; goes on at once.
    Progress answer(std::string bytes);

private:
    enum class Io { Moved, WantsRead, WantsWrite, Ended };
    enum class Stage { Hello, Reading, Answering, Sending, Draining, Done };

    Progress proceedStage();
    Io tlsOutcome(int result) const;
    Io receive(char* into, std::size_t size, std::size_t& got);
    // With TLS: what the socket holds, handed to TLS (its memory BIO), a record's worth at most.
    Io hear();
    Io send(const char* from, std::size_t size, std::size_t& sent);
    // Done when the connection ended, else Waiting for the direction asked.
    Progress waitFor(Io io);
    Progress readHello();
    Progress readHead();
    Progress sendAnswer();
    Progress drain();

    FileHandle _socket;
    TlsSession _tls;
    Clock::time_point _deadline;
    Clock::time_point _turnBegan;
    bool _spokeWhole = false;
    std::uint64_t _plainBytesHeard = 0;
    bool _retried = false;  // a hello was answered with a retry
    short _awaited;
    Stage _stage;
    std::string _received;
    RequestHeadEnd _headEnd;
    std::size_t _headLength = 0;
    std::string _answer;
    std::size_t _sent = 0;
};

}  // namespace plexar
