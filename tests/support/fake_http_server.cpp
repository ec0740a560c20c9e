/*
 * Runs an HTTP server on its own thread and answers each request through a handler that the test
 * can replace at any time. A request is first turned into a plain record and stored, then handed
 * to the handler, whose reply is copied into the response. The handler and the list of records are
 * shared between the server's threads and the test, so both are reached under one mutex.
 */
#include "support/fake_http_server.h"

#include <httplib.h>

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cctype>

namespace plexar::test {

std::optional<std::string> RecordedRequest::header(std::string_view name) const
{
    for (const auto& [key, value] : headers) {
        // Sizes are compared first, because std::equal reads as many characters from name as key
        // has.
        const bool same = key.size() == name.size()
            && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
        if (same)
            return value;
    }
    return std::nullopt;
}

FakeHttpServer::FakeHttpServer() : _server(std::make_unique<httplib::Server>())
{
    // Until a test sets a handler, requests get status 200 with an empty body.
    _handler = [](const RecordedRequest&) { return FakeReply{}; };
    auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        RecordedRequest recorded{request.method, request.path, "", {}, request.body, {}};
        // The target is the path with its query, so "/items?q=1" records "q=1".
        if (const auto q = request.target.find('?'); q != std::string::npos)
            recorded.query = request.target.substr(q + 1);
        for (const auto& [name, value] : request.headers)
            recorded.headers.emplace_back(name, value);
        for (const auto& [field, file] : request.files)
            recorded.files.push_back({field, file.filename, file.content_type, file.content});
        Handler handler;
        {
            // The lock covers the record and the copy of the handler, not the call, so a handler
            // may itself call requests() or setHandler() without a deadlock.
            std::lock_guard lock(_mutex);
            _requests.push_back(recorded);
            handler = _handler;
        }
        const FakeReply reply = handler(recorded);
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers)
            response.headers.emplace(name, value);
        response.set_content(reply.body, reply.contentType);
    };
    _server->Get(".*", answer);
    _server->Post(".*", answer);
    _server->Put(".*", answer);
    _server->Patch(".*", answer);
    _server->Delete(".*", answer);
    // Bound before the thread starts, so the port is known when the constructor returns.
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Waits until the server runs, so a test can send at once and the destructor's stop meets a
    // running server.
    while (!_server->is_running())
        std::this_thread::yield();
}

FakeHttpServer::~FakeHttpServer()
{
    // Stop makes the listening call return; without it the join would wait for ever.
    _server->stop();
    _thread.join();
}

std::string FakeHttpServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

void FakeHttpServer::setHandler(Handler handler)
{
    std::lock_guard lock(_mutex);
    _handler = std::move(handler);
}

std::vector<RecordedRequest> FakeHttpServer::requests() const
{
    // Returns a copy, which later requests do not change.
    std::lock_guard lock(_mutex);
    return _requests;
}

int closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port is left zero, so bind picks a free one and getsockname reports which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);  // bound, never listened on, now closed
    return ntohs(address.sin_port);
}

}  // namespace plexar::test
