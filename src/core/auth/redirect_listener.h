#pragma once
// The small HTTP server on the loopback address that receives the browser's redirect at
// the end of a desktop OAuth2 login. It binds 127.0.0.1, and ::1 too for a redirect to
// "localhost", so that no other program takes the answer there. Of the GET requests on its
// path it takes the first that the login accepts as the answer of its attempt; any other
// request on the path (a stray one, a forged one, the late answer of an earlier attempt,
// another method) is answered with a page saying it was not taken, and dropped: the wait
// goes on. Other paths are not found. Plain or TLS.
//
// One thread of its own serves every connection at once: it waits on all their sockets
// together (poll), and each connection has a fixed time from its accept to send its
// request's head (and, with TLS, its handshake) and take the answer; past it, it is closed.
// So connections that send nothing or half a request hold no thread and keep no answer
// waiting, however many a process on the machine opens. Reading and accepting take turns,
// so a flood of connections cannot keep a request that came from being read. Connections
// are accepted as fast as they come: one that has sent nothing yet costs a descriptor and
// no place, and beyond kMostSilentConnections of them the one that came first yields to
// the newest. A connection that has sent something takes one of kMostConnections places;
// beyond them, once every request that came has been read and answered, one that trickles
// makes room for one that speaks (connection_to_drop.h). Accepting never waits for a place.
// With TLS, a connection accepted with a whole hello waits for it to be answered, the newest
// first; one whose hello was answered with a retry (listener_tls_context.h) waits for its
// next hello at the cost of its descriptor; beyond kMostRetriedConnections of either, the
// first yields.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "auth/authorization_code_grant.h"
#include "auth/connection_to_drop.h"
#include "auth/listener_tls_context.h"
#include "auth/loopback_socket.h"
#include "util/result.h"

struct pollfd;

namespace plexar {

class RedirectListener {
public:
    // Whether a request's parameters are the answer the login waits for; asked on the
    // listener's thread.
    using AnswerCheck = std::function<bool(const QueryParams&)>;

    // The page of the answer taken: the login goes on in the program (the code exchange
    // may still fail there).
    static constexpr const char* kReceivedPage =
        "<html><h3 style=\"text-align: center;margin-top: 10%;\"><i>The answer of the sign-in was received. "
        "Return to the program.</i></h3></html>";
    // The page of a request dropped (HTTP 400).
    static constexpr const char* kNotTakenPage =
        "<html><h3 style=\"text-align: center;margin-top: 10%;\"><i>This answer was not taken: it is not "
        "the answer of the sign-in the program waits for. Close this window.</i></h3></html>";

    // How long a connection has from its accept to the end of its answer.
    static constexpr std::chrono::milliseconds kConnectionTime{10'000};
    // The connections that have sent something served at once.
    static constexpr std::size_t kMostConnections = 64;
    // The connections that have sent nothing yet kept at once: a browser sends its request
    // the moment it connects, so it is not among them long.
    static constexpr std::size_t kMostSilentConnections = 256;
    // The TLS connections whose hello was answered with a retry, waiting for their next one,
    // kept at once: each holds its socket alone, and a browser sends its next hello at once.
    // As many whole hellos wait to be answered at most.
    static constexpr std::size_t kMostRetriedConnections = 8'192;

    // Binds the loopback addresses at `port` and starts serving; fails when the port
    // cannot be bound on one of them or the TLS files cannot be loaded.
    static Result<std::unique_ptr<RedirectListener>> open(int port, std::string path,
                                                           std::optional<ListenerTls> tls, AnswerCheck check,
                                                           LoopbackAddresses addresses = LoopbackAddresses::Ipv4,
                                                           std::chrono::milliseconds connectionTime = kConnectionTime);
    ~RedirectListener();
    RedirectListener(const RedirectListener&) = delete;
    RedirectListener& operator=(const RedirectListener&) = delete;

    int port() const { return _port; }
    // The query parameters of the first GET on the path that the check took; none when the
    // time limit passes or the listener is closed first. The listener is closed when this
    // returns.
    std::optional<QueryParams> waitForAnswer(std::chrono::milliseconds timeLimit);
    // Stops serving and frees the port before it returns; safe from any thread but the
    // listener's own (the check), and more than once.
    void close();

private:
    // How many connections are accepted at most before those already open are read again:
    // a TLS connection's hello is only taken then, not answered, so more of them are.
    static constexpr int kAcceptsBetweenReads = 8;
    static constexpr int kTlsAcceptsBetweenReads = 512;
    // How long the whole hellos that wait are answered, the newest first, before those
    // already open are read again.
    static constexpr std::chrono::milliseconds kHelloAnswering{5};

    RedirectListener(std::vector<FileHandle> sockets, std::pair<FileHandle, FileHandle> wake, int port,
                     std::string path, std::optional<ListenerTlsContext> tls, AnswerCheck check,
                     std::chrono::milliseconds connectionTime);

    // The connections open: those that have sent something (or been answered), in their
    // places; the silent ones, in the order they came; and those answered with a retry, in
    // the order they were.
    struct Connections {
        ListenerConnections speaking;
        ListenerConnections silent;
        ListenerConnections retried;
        ListenerConnections hellos;  // with a whole TLS hello not answered yet, in the order they came
    };

    void serve();
    // Goes on with a connection whose socket is ready; false once it is done with.
    bool advance(ListenerConnection& connection);
    // Goes on with each connection whose socket poll found ready (`ready`, in their order),
    // and drops those done with.
    void advanceReady(ListenerConnections& connections, const pollfd* ready);
    // Goes on with each connection of `waiting` (the silent ones, or those answered with a
    // retry) whose socket poll found ready; those no longer waiting so are held anew.
    void advanceUnplaced(Connections& connections, ListenerConnections& waiting, const pollfd* ready);
    // Reads what came on any connection, without waiting.
    void advanceWaiting(ListenerConnections& connections);
    // Answers the whole hellos that wait, the newest first, for kHelloAnswering at most: a
    // browser's connection is among the newest, however many came before it.
    void answerHellos(Connections& connections);
    // Keeps a connection where it now belongs: among the silent ones, among those answered
    // with a retry, or in a place.
    void hold(Connections& connections, std::unique_ptr<ListenerConnection> connection);
    // Puts a connection that spoke in a place, making room when all are taken and one can.
    void takePlace(ListenerConnections& speaking, std::unique_ptr<ListenerConnection> connection);
    // Accepts the connections waiting, a few at most; false when none could be taken for
    // want of descriptors.
    bool acceptWaiting(Connections& connections);
    // A connection waiting on one of the sockets, from each in turn; none when none waits.
    std::optional<FileHandle> acceptOne(bool& outOfDescriptors);
    // The whole HTTP answer to a request's head.
    std::string answerTo(std::string_view head);

    std::vector<FileHandle> _sockets;
    std::size_t _nextSocket = 0;  // the one accepted from first next time
    FileHandle _wakeRead;   // readable once close() wants the thread to stop
    FileHandle _wakeWrite;
    int _port;
    std::string _path;
    std::optional<ListenerTlsContext> _tls;
    AnswerCheck _check;
    std::chrono::milliseconds _connectionTime;
    std::thread _thread;
    std::mutex _joining;  // close() from two threads joins once
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _taken = false;  // the listener's thread's own: whether it took an answer
    std::optional<QueryParams> _answer;
    bool _closed = false;
};

}  // namespace plexar
