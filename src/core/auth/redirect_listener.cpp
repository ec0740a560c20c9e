#include "auth/redirect_listener.h"

#include <httplib.h>

#include "auth/oauth_redirect.h"

namespace plexar {
namespace {

// The library's default shares the port with any other socket that asks (SO_REUSEPORT),
// which would let a second listener take the browser's answer: the port is ours alone.
void exclusivePort(socket_t socket)
{
    int yes = 1;
#ifdef _WIN32
    setsockopt(socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<char*>(&yes), sizeof(yes));
#else
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
#endif
}

}  // namespace

Result<std::unique_ptr<RedirectListener>> RedirectListener::open(
    int port, std::string path, std::optional<ListenerTls> tls, AnswerCheck check)
{
    std::unique_ptr<httplib::Server> server;
    if (tls) {
        const std::string certificate = tls->certificateFile.string();
        const std::string key = tls->keyFile.string();
        server = std::make_unique<httplib::SSLServer>(
            certificate.c_str(), key.c_str(), nullptr, nullptr, tls->keyPassword.c_str());
        if (!server->is_valid())
            return Error{"The certificate of the login listener cannot be loaded"};
    } else {
        server = std::make_unique<httplib::Server>();
    }
    server->set_socket_options(exclusivePort);
    if (port <= 0 || !server->bind_to_port(OAuthRedirect::kListenHost, port))
        return Error{"Port " + std::to_string(port) + " cannot be bound"};

    std::unique_ptr<RedirectListener> listener(new RedirectListener(std::move(server), port));
    RedirectListener* self = listener.get();
    self->_server->Get(".*",
        [self, path = std::move(path), check = std::move(check)](
            const httplib::Request& request, httplib::Response& response) {
            if (request.path != path) {
                response.status = 404;
                return;
            }
            QueryParams params(request.params.begin(), request.params.end());  // a repeated name keeps its first value
            if (!check(params)) {
                response.status = 400;
                response.set_content(kNotTakenPage, "text/html");
                return;
            }
            response.set_content(kReceivedPage, "text/html");
            std::lock_guard lock(self->_mutex);
            if (!self->_answer)
                self->_answer = std::move(params);
            self->_changed.notify_all();
        });
    // Everything else, other methods and paths included, is answered 404 and ignored; a
    // request dropped keeps its page.
    self->_server->set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
            if (response.status == 400)
                return httplib::Server::HandlerResponse::Unhandled;
            response.status = 404;
            response.set_content("Not found", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        }));
    self->_thread = std::thread([self] { self->_server->listen_after_bind(); });
    // stop() only reaches a server that runs: wait for it, so that close() never misses it.
    for (int waited = 0; !self->_server->is_running() && waited < 2000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return listener;
}

RedirectListener::RedirectListener(std::unique_ptr<httplib::Server> server, int port)
    : _server(std::move(server)), _port(port)
{
}

RedirectListener::~RedirectListener()
{
    close();
    if (_thread.joinable())
        _thread.join();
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
    _server->stop();
}

}  // namespace plexar
