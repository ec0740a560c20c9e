#pragma once
// The small HTTP server on the loopback address that receives the browser's redirect at
// the end of a desktop OAuth2 login. It binds 127.0.0.1 only and answers only a GET on its
// path (anything else gets 404 and is ignored). Of those it takes the first that the login
// accepts as the answer of its attempt; any other (a stray request, a forged one, the late
// answer of an earlier attempt) is answered with a page saying it was not taken, and
// dropped: the wait goes on. Plain or TLS.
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

    // Binds 127.0.0.1:`port` and starts serving; fails when the port cannot be bound or
    // the TLS files cannot be loaded.
    static Result<std::unique_ptr<RedirectListener>> open(int port, std::string path,
                                                           std::optional<ListenerTls> tls, AnswerCheck check);
    ~RedirectListener();
    RedirectListener(const RedirectListener&) = delete;
    RedirectListener& operator=(const RedirectListener&) = delete;

    int port() const { return _port; }
    // The query parameters of the first GET on the path that the check took; none when the
    // time limit passes or the listener is closed first. The listener is closed when this
    // returns.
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
