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

// Milliseconds until the earliest deadline (at least 1, so a deadline just reached is
// passed when poll returns); -1 without connections.
int pollTimeout(const std::vector<std::unique_ptr<ListenerConnection>>& connections, Clock::time_point now)
{
    if (connections.empty())
        return -1;
    Clock::time_point earliest = connections.front()->deadline();
    for (const auto& connection : connections)
        earliest = std::min(earliest, connection->deadline());
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(earliest - now).count();
    return static_cast<int>(std::clamp<long long>(wait, 1, 60'000));
}

}  // namespace

Result<std::unique_ptr<RedirectListener>> RedirectListener::open(int port, std::string path,
                                                                 std::optional<ListenerTls> tls, AnswerCheck check,
                                                                 std::chrono::milliseconds connectionTime)
{
    std::optional<ListenerTlsContext> context;
    if (tls) {
        auto loaded = ListenerTlsContext::load(*tls);
        if (!loaded)
            return Error{loaded.error()};
        context = std::move(*loaded);
    }
    auto socket = listenOnLoopback(port);
    if (!socket)
        return Error{socket.error()};
    auto wake = wakePipe();
    if (!wake)
        return Error{wake.error()};
    std::unique_ptr<RedirectListener> listener(new RedirectListener(std::move(*socket), std::move(*wake), port,
                                                                    std::move(path), std::move(context),
                                                                    std::move(check), connectionTime));
    listener->_thread = std::thread([self = listener.get()] { self->serve(); });
    return listener;
}

RedirectListener::RedirectListener(FileHandle socket, std::pair<FileHandle, FileHandle> wake, int port,
                                   std::string path, std::optional<ListenerTlsContext> tls, AnswerCheck check,
                                   std::chrono::milliseconds connectionTime)
    : _socket(std::move(socket)),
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
    _socket.reset();  // the port is free once close returns
}

void RedirectListener::serve()
{
    keepBrokenPipesFromThisThread();
    std::vector<std::unique_ptr<ListenerConnection>> connections;  // in the order accepted
    std::vector<pollfd> polled;
    while (true) {
        const Clock::time_point now = Clock::now();
        std::erase_if(connections, [now](const auto& connection) { return connection->deadline() <= now; });
        polled.assign({{_wakeRead.get(), POLLIN, 0}, {_socket.get(), POLLIN, 0}});
        for (const auto& connection : connections)
            polled.push_back({connection->socket(), connection->awaitedEvents(), 0});
        if (::poll(polled.data(), polled.size(), pollTimeout(connections, now)) < 0 && errno != EINTR)
            return;
        if (polled[0].revents != 0)
            return;  // close() asked

        for (std::size_t i = 0; i < connections.size(); ++i) {
            if (polled[i + 2].revents == 0)
                continue;
            ListenerConnection& connection = *connections[i];
            auto progress = connection.proceed();
            if (progress == ListenerConnection::Progress::HeadReceived)
                progress = connection.answer(answerTo(connection.head()));
            else if (progress == ListenerConnection::Progress::HeadTooLong)
                progress = connection.answer(httpAnswer(431, "Request Header Fields Too Large", "text/plain",
                                                        "Request header fields too large", true));
            if (progress == ListenerConnection::Progress::Done)
                connections[i].reset();
        }
        std::erase(connections, nullptr);

        if ((polled[1].revents & POLLIN) == 0)
            continue;
        while (true) {
            FileHandle accepted(::accept(_socket.get(), nullptr, nullptr));
            if (accepted.get() < 0) {
                // Out of descriptors: the oldest connection makes room for the next try.
                if ((errno == EMFILE || errno == ENFILE) && !connections.empty()) {
                    connections.erase(connections.begin());
                    continue;
                }
                break;  // none waiting any more
            }
            if (!prepareDescriptor(accepted.get()))
                continue;
            TlsSession tls = _tls ? _tls->sessionFor(accepted.get()) : nullptr;
            if (_tls && !tls)
                continue;
            if (connections.size() >= kMostConnections)
                connections.erase(connections.begin());
            connections.push_back(std::make_unique<ListenerConnection>(std::move(accepted), std::move(tls),
                                                                       Clock::now() + _connectionTime));
        }
    }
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
    if (request->method != "GET" || !_check(request->query))
        return httpAnswer(400, "Bad Request", "text/html; charset=utf-8", kNotTakenPage, withBody);
    {
        std::lock_guard lock(_mutex);
        if (!_answer)
            _answer = request->query;
        _changed.notify_all();
    }
    return httpAnswer(200, "OK", "text/html; charset=utf-8", kReceivedPage, true);
}

}  // namespace plexar
