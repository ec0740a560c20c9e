#pragma once
// A back-end played in the test's own process: an HTTP server on 127.0.0.1 (a free
// port) that records every request and answers through a handler the test sets.
// Requests cross libcurl and the wire like real ones.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/http_transport.h"

namespace httplib {
class Server;
}

namespace plexar::test {

struct RecordedRequest {
    std::string method;
    std::string path;          // without the query
    std::string query;         // the raw query text, as sent
    HttpHeaders headers;
    std::string body;
    std::vector<MultipartFile> files;  // the parts of a multipart upload

    std::optional<std::string> header(std::string_view name) const;
};

struct FakeReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    HttpHeaders headers = {};
};

class FakeHttpServer {
public:
    using Handler = std::function<FakeReply(const RecordedRequest&)>;

    FakeHttpServer();
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;
    int port() const { return _port; }

    void setHandler(Handler handler);
    std::vector<RecordedRequest> requests() const;

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    Handler _handler;
    std::vector<RecordedRequest> _requests;
};

// A port on 127.0.0.1 that nothing listens on.
int closedPort();

}  // namespace plexar::test
