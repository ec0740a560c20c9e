#pragma once
// The small HTTP server on the loopback address that receives the browser's redirect at
// the end of a desktop OAuth2 login. It binds 127.0.0.1 only, answers only a GET on its
// path (anything else gets 404 and is ignored) and takes the first such request as the
// answer. Plain or TLS.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "auth/authorization_code_grant.h"
#include "util/result.h"

namespace httplib {
class Server;
}

namespace plexar {

// The certificate chain and the password-protected private key of a TLS listener (PEM).
struct ListenerTls {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    std::string keyPassword;
};

class RedirectListener {
public:
    // Whether an answer completes the login; decides the page the browser shows.
    using AnswerCheck = std::function<bool(const QueryParams&)>;

    static constexpr const char* kCompletePage =
        "<html><h3 style=\"text-align: center;margin-top: 10%;\"><i>Authentication is complete. "
        "You can close this window.</i></h3></html>";
    static constexpr const char* kErrorPage =
        "<html><h3 style=\"text-align: center;margin-top: 10%;\"><i>Authentication failed. "
        "Close this window and try again.</i></h3></html>";

    // Binds 127.0.0.1:`port` and starts serving; fails when the port cannot be bound or
    // the TLS files cannot be loaded.
    static Result<std::unique_ptr<RedirectListener>> open(int port, std::string path,
                                                           std::optional<ListenerTls> tls, AnswerCheck check);
    ~RedirectListener();
    RedirectListener(const RedirectListener&) = delete;
    RedirectListener& operator=(const RedirectListener&) = delete;

    int port() const { return _port; }
    // The query parameters of the first GET on the path; none when the time limit passes
    // or the listener is closed first. The listener is closed when this returns.
    std::optional<QueryParams> waitForAnswer(std::chrono::milliseconds timeLimit);
    // Stops serving; safe from any thread, and more than once.
    void close();

private:
    RedirectListener(std::unique_ptr<httplib::Server> server, int port);

    std::unique_ptr<httplib::Server> _server;
    int _port;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<QueryParams> _answer;
    bool _closed = false;
};

}  // namespace plexar
