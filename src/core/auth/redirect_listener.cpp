#include "auth/redirect_listener.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <vector>

#include "auth/listener_connection.h"
#include "auth/request_head.h"

namespace plexar {
namespace {

using Clock = ListenerConnection::Clock;

std::string httpAnswer(int status, std::string_view reason, std::string_view type, std::string_view body,
                       bool withBody)
{
    std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) + "\r\n"
                         + "Content-Type: " + std::string(type) + "\r\n"
                         + "Content-Length: " + std::to_string(body.size()) + "\r\n"
                         + "Cache-Control: no-store\r\nConnection: close\r\n\r\n";
    if (withBody)
        answer += body;
    return answer;
}

std::string notFound(bool withBody)
{
    return httpAnswer(404, "Not Found", "text/plain", "Not found", withBody);
}

// A client that closes early makes a write fail with EPIPE instead of a signal that would
// end the program (TLS writes cannot ask for that per call). The signal stays with this
// thread, pending, and goes when it ends.
void keepBrokenPipesFromThisThread()
{
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
}

// Milliseconds until `moment` (at least 1, so a moment just reached is passed when poll
// returns, and at most a minute); 0 for `now` itself, and -1 for none.
int pollTimeout(std::optional<Clock::time_point> moment, Clock::time_point now)
{
    if (!moment)
        return -1;
    if (*moment == now)
        return 0;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*moment - now).count();
    return static_cast<int>(std::clamp<long long>(wait, 1, 60'000));
}

std::optional<Clock::time_point> earlier(std::optional<Clock::time_point> a, std::optional<Clock::time_point> b)
{
    if (!a || !b)
        return a ? a : b;
    return std::min(*a, *b);
}

std::optional<Clock::time_point> firstDeadline(const ListenerConnections& connections)
{
    if (connections.empty())
        return std::nullopt;
    return (*std::ranges::min_element(connections, {}, &ListenerConnection::deadline))->deadline();
}

// Whether a connection has sent nothing yet (and so was answered nothing).
bool isSilent(const ListenerConnection& connection)
{
    return connection.bytesHeard() == 0 && !connection.answered() && !connection.retried();
}

// Keeps the connection at the end of `held`; beyond `most`, the first of them yields.
void keepAtMost(ListenerConnections& held, std::unique_ptr<ListenerConnection> connection, std::size_t most)
{
    held.push_back(std::move(connection));
    if (held.size() > most)
        held.erase(held.begin());
}

// How long accepting rests when the process has no descriptor left and no connection can
// make room.
constexpr std::chrono::milliseconds kRestWithoutDescriptors{100};

}  // namespace

Result<std::unique_ptr<RedirectListener>> RedirectListener::open(int port, std::string path,
                                                                 std::optional<ListenerTls> tls, AnswerCheck check,
                                                                 LoopbackAddresses addresses,
                                                                 std::chrono::milliseconds connectionTime)
{
    std::optional<ListenerTlsContext> context;
    if (tls) {
        auto loaded = ListenerTlsContext::load(*tls);
        if (!loaded)
            return Error{loaded.error()};
        context = std::move(*loaded);
    }
    auto sockets = listenOnLoopback(port, addresses);
    if (!sockets)
        return Error{sockets.error()};
    auto wake = wakePipe();
    if (!wake)
        return Error{wake.error()};
    std::unique_ptr<RedirectListener> listener(new RedirectListener(std::move(*sockets), std::move(*wake), port,
                                                                    std::move(path), std::move(context),
                                                                    std::move(check), connectionTime));
    listener->_thread = std::thread([self = listener.get()] { self->serve(); });
    return listener;
}

RedirectListener::RedirectListener(std::vector<FileHandle> sockets, std::pair<FileHandle, FileHandle> wake,
                                   int port, std::string path, std::optional<ListenerTlsContext> tls,
                                   AnswerCheck check, std::chrono::milliseconds connectionTime)
    : _sockets(std::move(sockets)),
      _wakeRead(std::move(wake.first)),
      _wakeWrite(std::move(wake.second)),
      _port(port),
      _path(std::move(path)),
      _tls(std::move(tls)),
      _check(std::move(check)),
      _connectionTime(connectionTime)
{
}

RedirectListener::~RedirectListener()
{
    close();
}

std::optional<QueryParams> RedirectListener::waitForAnswer(std::chrono::milliseconds timeLimit)
{
    std::optional<QueryParams> answer;
    {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, timeLimit, [this] { return _answer.has_value() || _closed; });
        answer = _answer;
    }
    close();
    return answer;
}

void RedirectListener::close()
{
    {
        std::lock_guard lock(_mutex);
        _closed = true;
        _changed.notify_all();
    }
    const char wake = 1;
    [[maybe_unused]] const auto written = ::write(_wakeWrite.get(), &wake, 1);  // a full pipe wakes it as well
    std::lock_guard joining(_joining);
    if (_thread.joinable())
        _thread.join();
    _sockets.clear();  // the port is free once close returns
}

void RedirectListener::serve()
{
    keepBrokenPipesFromThisThread();
    Connections connections;
    std::vector<pollfd> polled;
    Clock::time_point restUntil;  // accepting rests until then for want of descriptors
    while (true) {
        const Clock::time_point now = Clock::now();
        const auto all = {&connections.speaking, &connections.silent, &connections.retried};
        for (ListenerConnections* held : {&connections.speaking, &connections.silent, &connections.retried,
                                          &connections.hellos})
            std::erase_if(*held, [now](const auto& connection) { return connection->deadline() <= now; });
        ListenerConnections& speaking = connections.speaking;
        const bool accepting = now >= restUntil;
        std::optional<Clock::time_point> wakeAt = earlier(
            firstDeadline(speaking), earlier(firstDeadline(connections.silent), firstDeadline(connections.retried)));
        if (!accepting)
            wakeAt = earlier(wakeAt, restUntil);
        if (!connections.hellos.empty())
            wakeAt = now;  // hellos wait to be answered: poll only looks

        polled.assign({{_wakeRead.get(), POLLIN, 0}});
        for (const FileHandle& socket : _sockets)
            polled.push_back({accepting ? socket.get() : -1, POLLIN, 0});  // poll passes over -1
        for (const ListenerConnections* held : all)
            for (const auto& connection : *held)
                polled.push_back({connection->socket(), connection->awaitedEvents(), 0});
        if (::poll(polled.data(), polled.size(), pollTimeout(wakeAt, now)) < 0 && errno != EINTR)
            return;
        if (polled[0].revents != 0)
            return;  // close() asked

        const pollfd* speakingReady = polled.data() + 1 + _sockets.size();
        const pollfd* silentReady = speakingReady + speaking.size();
        const pollfd* retriedReady = silentReady + connections.silent.size();
        advanceReady(speaking, speakingReady);
        advanceUnplaced(connections, connections.retried, retriedReady);
        advanceUnplaced(connections, connections.silent, silentReady);
        const bool waiting = std::any_of(polled.begin() + 1, polled.begin() + 1 + _sockets.size(),
                                         [](const pollfd& socket) { return (socket.revents & POLLIN) != 0; });
        if (waiting && !acceptWaiting(connections))
            restUntil = Clock::now() + kRestWithoutDescriptors;
        answerHellos(connections);
    }
}

void RedirectListener::answerHellos(Connections& connections)
{
    ListenerConnections& hellos = connections.hellos;
    const Clock::time_point until = Clock::now() + kHelloAnswering;
    while (!hellos.empty() && Clock::now() < until) {
        auto connection = std::move(hellos.back());
        hellos.pop_back();
        if (advance(*connection))
            hold(connections, std::move(connection));
    }
}

bool RedirectListener::advance(ListenerConnection& connection)
{
    auto progress = connection.proceed();
    if (progress == ListenerConnection::Progress::HeadReceived)
        progress = connection.answer(answerTo(connection.head()));
    else if (progress == ListenerConnection::Progress::HeadTooLong)
        progress = connection.answer(httpAnswer(431, "Request Header Fields Too Large", "text/plain",
                                                "Request header fields too large", true));
    return progress != ListenerConnection::Progress::Done;
}

void RedirectListener::advanceReady(ListenerConnections& connections, const pollfd* ready)
{
    for (std::size_t i = 0; i < connections.size(); ++i) {
        if (ready[i].revents != 0 && !advance(*connections[i]))
            connections[i].reset();
    }
    std::erase(connections, nullptr);
}

void RedirectListener::advanceUnplaced(Connections& connections, ListenerConnections& waiting, const pollfd* ready)
{
    const bool silent = &waiting == &connections.silent;
    ListenerConnections moved;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        if (ready[i].revents == 0)
            continue;
        if (!advance(*waiting[i]))
            waiting[i].reset();
        else if (silent ? !isSilent(*waiting[i]) : !waiting[i]->retried())
            moved.push_back(std::move(waiting[i]));
    }
    std::erase(waiting, nullptr);
    for (auto& connection : moved)
        hold(connections, std::move(connection));
}

void RedirectListener::advanceWaiting(ListenerConnections& connections)
{
    std::vector<pollfd> polled;
    for (const auto& connection : connections)
        polled.push_back({connection->socket(), connection->awaitedEvents(), 0});
    if (::poll(polled.data(), polled.size(), 0) > 0)
        advanceReady(connections, polled.data());
}

void RedirectListener::hold(Connections& connections, std::unique_ptr<ListenerConnection> connection)
{
    // Silent, or answered with a retry: it waits at the cost of its descriptor alone, and
    // once too many wait so, the one that came first yields to it.
    if (isSilent(*connection))
        keepAtMost(connections.silent, std::move(connection), kMostSilentConnections);
    else if (connection->retried())
        keepAtMost(connections.retried, std::move(connection), kMostRetriedConnections);
    else
        takePlace(connections.speaking, std::move(connection));
}

void RedirectListener::takePlace(ListenerConnections& speaking,
                                 std::unique_ptr<ListenerConnection> connection)
{
    speaking.push_back(std::move(connection));
    if (speaking.size() <= kMostConnections)
        return;
    // One too many: every request that came is read and answered first, and only then
    // does a connection make room (connectionToDrop), the new one too if it ranks last.
    advanceWaiting(speaking);
    if (speaking.size() <= kMostConnections)
        return;
    if (const auto drop = connectionToDrop(speaking))
        speaking.erase(speaking.begin() + static_cast<std::ptrdiff_t>(*drop));
}

bool RedirectListener::acceptWaiting(Connections& connections)
{
    ListenerConnections& speaking = connections.speaking;
    for (int accepted = 0; accepted < (_tls ? kTlsAcceptsBetweenReads : kAcceptsBetweenReads); ++accepted) {
        bool outOfDescriptors = false;
        auto socket = acceptOne(outOfDescriptors);
        if (outOfDescriptors) {
            // The first of the silent connections makes room, else the first answered with a
            // retry, else the first whole hello waiting, else the one that ranks last of the
            // others, and the next one is taken.
            const auto waiting = {&connections.silent, &connections.retried, &connections.hellos};
            const auto yielding = std::ranges::find_if(waiting, [](const auto* held) { return !held->empty(); });
            if (yielding != waiting.end()) {
                (*yielding)->erase((*yielding)->begin());
                continue;
            }
            const auto drop = connectionToDrop(speaking);
            if (!drop)
                return false;
            speaking.erase(speaking.begin() + static_cast<std::ptrdiff_t>(*drop));
            continue;
        }
        if (!socket)
            return true;  // none waiting any more
        TlsSession tls = _tls ? _tls->sessionFor(socket->get()) : nullptr;
        if (_tls && !tls)
            continue;
        const Clock::time_point now = Clock::now();
        auto connection = std::make_unique<ListenerConnection>(std::move(*socket), std::move(tls), now,
                                                               now + _connectionTime);
        // A whole TLS hello that came with it waits to be answered, the newest first.
        if (!connection->hearHello())
            continue;
        if (connection->holdsHello()) {
            keepAtMost(connections.hellos, std::move(connection), kMostRetriedConnections);
            continue;
        }
        // What came with it (a request that waited to be accepted, a reset) is read at once.
        if (advance(*connection))
            hold(connections, std::move(connection));
    }
    return true;
}

std::optional<FileHandle> RedirectListener::acceptOne(bool& outOfDescriptors)
{
    for (std::size_t tried = 0; tried < _sockets.size(); ++tried) {
        const int listening = _sockets[_nextSocket].get();
        _nextSocket = (_nextSocket + 1) % _sockets.size();
        while (true) {
            FileHandle accepted(::accept(listening, nullptr, nullptr));
            if (accepted.get() < 0) {
                if (errno == ECONNABORTED || errno == EINTR)
                    continue;  // gone before it was taken
                outOfDescriptors = errno == EMFILE || errno == ENFILE;
                if (outOfDescriptors)
                    return std::nullopt;
                break;  // none waiting on this one
            }
            if (prepareDescriptor(accepted.get()))
                return accepted;
        }
    }
    return std::nullopt;
}

std::string RedirectListener::answerTo(std::string_view head)
{
    const auto request = readRequestHead(head);
    if (!request)
        return httpAnswer(400, "Bad Request", "text/plain", "Bad request", true);
    const bool withBody = request->method != "HEAD";
    if (request->path != _path)
        return notFound(withBody);
    // Only the browser's GET is an answer: a HEAD that took it would leave the browser's
    // own request a closed port.
    // Once an answer is taken, no other is, however right it looks.
    if (request->method != "GET" || _taken || !_check(request->query))
        return httpAnswer(400, "Bad Request", "text/html; charset=utf-8", kNotTakenPage, withBody);
    _taken = true;
    {
        std::lock_guard lock(_mutex);
        _answer = request->query;
        _changed.notify_all();
    }
    return httpAnswer(200, "OK", "text/html; charset=utf-8", kReceivedPage, true);
}

}  // namespace plexar
