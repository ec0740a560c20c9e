#pragma once
// A back-end service played in the test's own process, with the path layout of the real
// service: each route is a method and a path pattern (a regular expression matched
// against the whole path); a request that no route serves is answered 404, as the real
// service answers an address it does not know, and is listed in `unserved()` so a test
// can show which URL the program got wrong. A request without the expected credentials
// is answered 401.
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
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
    // Answers 401 to a request the check refuses.
    void requireCredentials(CredentialCheck check);
    // Answers 401 to a request whose Authorization header is not `authorization` (a
    // bearer token, Basic credentials).
    void requireAuthorization(std::string authorization);
    // Answers 401 as a bearer-token service does (RFC 6750 section 3.1): the challenge
    // "Bearer" to a request without a bearer token, and error="invalid_token" to one whose
    // token `live` refuses (expired, revoked, never issued).
    void requireLiveBearerToken(std::function<bool(const std::string& token)> live);

    // "http://127.0.0.1:<port>"
    std::string baseUrl() const { return _server.baseUrl(); }
    // The answer to a request that no route serves: ServiceServer::notFound() unless set.
    void answerUnknownAddressesWith(FakeReply reply);
    // Each answer a route gives passes `alteration` before it goes: a service that does
    // its work and then says something else of it (a Location header that names another
    // address).
    void alterAnswers(std::function<void(const RecordedRequest&, FakeReply&)> alteration);

    // Every request received, in order, with its headers and body.
    std::vector<RecordedRequest> requests() const { return _server.requests(); }
    // The last request received; an empty one before the first.
    RecordedRequest lastRequest() const;
    // The request line ("<method> <path>?<query>", "?" only with a query) of every
    // request received, in order.
    std::vector<std::string> received() const;
    // The request lines of the requests answered 404 for want of a route.
    std::vector<std::string> unserved() const;
    // The same, forgotten once taken: a test that asks for unknown addresses on purpose.
    std::vector<std::string> takeUnserved();

    static FakeReply json(int status, const Json& body, HttpHeaders headers = {});
    static FakeReply notFound();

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
    std::function<std::optional<FakeReply>(const RecordedRequest&)> _refusal;  // a refusal with its own answer
    std::function<void(const RecordedRequest&, FakeReply&)> _alteration;
    FakeReply _unknownAddress = notFound();
    std::vector<std::string> _unserved;
};

// The request's query parameters as the services read them: names and values
// percent-decoded, "+" a blank ("%24top=1" gives "$top" = "1"); a name that comes again
// keeps its last value.
std::map<std::string, std::string> queryParameters(const RecordedRequest& request);

// The names of a service's paging parameters: OData's by default.
struct PagingParameters {
    std::string_view offset = "$skip";
    std::string_view limit = "$top";
};

// The rows [first, end) of a collection of `count` rows that the request's paging
// parameters ask for: from the offset (the first row without one), at most the limit
// (every row without one).
std::pair<std::size_t, std::size_t> requestedPage(const RecordedRequest& request, std::size_t count,
                                                  PagingParameters names = {});

}  // namespace plexar::test
