#pragma once
// A back-end service played in the test's own process, with the path layout of the real
// service: each route is a method and a path pattern (a regular expression matched
// against the whole path); a request that no route serves is answered 404, as the real
// service answers an address it does not know, and is listed in `unserved()` so a test
// can show which URL the program got wrong. A request without the expected credentials
// is answered 401.
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "support/fake_http_server.h"
#include "util/json.h"

namespace plexar::test {

class ServiceServer {
public:
    // The captures of the path pattern: [0] the whole path, [1]... the groups.
    using Route = std::function<FakeReply(const RecordedRequest&, const std::smatch&)>;
    using CredentialCheck = std::function<bool(const RecordedRequest&)>;

    ServiceServer();

    void on(std::string method, std::string pathPattern, Route route);
    void requireCredentials(CredentialCheck check);

    // "http://127.0.0.1:<port>"
    std::string baseUrl() const { return _server.baseUrl(); }
    std::vector<RecordedRequest> requests() const { return _server.requests(); }
    // "<method> <path>?<query>" of the last request received; empty before the first.
    std::string lastRequest() const;
    // "<method> <path>?<query>" of every request, in order ("?" only with a query).
    std::vector<std::string> received() const;
    // "<method> <path>?<query>" of every request answered 404 for want of a route.
    std::vector<std::string> unserved() const;

    // The request's query parameters, names and values percent-decoded.
    static std::map<std::string, std::string> queryOf(const RecordedRequest& request);

    static FakeReply json(int status, const Json& body, HttpHeaders headers = {});
    static FakeReply notFound();
    // The decoded value of a query parameter ("+" a blank, "%XX" its byte), as the
    // service reads it; none when the request lacks the parameter.
    static std::optional<std::string> queryValue(const RecordedRequest& request, std::string_view name);

private:
    FakeReply answer(const RecordedRequest& request);

    struct Entry {
        std::string method;
        std::regex pattern;
        Route route;
    };
    FakeHttpServer _server;
    mutable std::mutex _mutex;
    std::vector<Entry> _routes;
    CredentialCheck _credentials;
    std::vector<std::string> _unserved;
};

// The request's query as decoded name=value pairs ("%24top=1" gives "$top" = "1"); a
// name that comes again keeps its last value.
std::map<std::string, std::string> queryParameters(const RecordedRequest& request);

// The rows [first, end) of a collection of `count` rows that an OData request's $skip
// and $top ask for.
std::pair<std::size_t, std::size_t> odataPage(const RecordedRequest& request, std::size_t count);

}  // namespace plexar::test
