/*
 * Plays an HTTP service for tests from routes registered at run time. The server hands each
 * request to answer(), which copies the settings under the mutex, finds the first route that fits,
 * applies the credential checks, runs the route and lets the alteration edit its reply. Requests
 * without a route are logged. Two free functions help routes read query parameters and paging.
 */
#include "e2e/service_server.h"

#include <algorithm>

#include "util/percent_encoding.h"
#include "util/text_basics.h"

namespace plexar::test {
namespace {

std::string requestLine(const RecordedRequest& request)
{
    return request.method + " " + request.path + (request.query.empty() ? "" : "?" + request.query);
}

std::string formDecoded(std::string text)
{
    // Blanks come first so that an encoded plus survives: "a%2Bb+c" gives "a+b c".
    std::replace(text.begin(), text.end(), '+', ' ');
    return percentDecode(text);
}

}  // namespace

ServiceServer::ServiceServer()
{
    // Set in the body, once the members that answer() reads exist. The mutex member rules out
    // copying and moving, so the captured pointer stays right.
    _server.setHandler([this](const RecordedRequest& request) { return answer(request); });
}

void ServiceServer::on(std::string method, std::string pathPattern, Route route)
{
    std::lock_guard lock(_mutex);
    _routes.push_back({std::move(method), std::regex(pathPattern), std::move(route)});
}

void ServiceServer::requireCredentials(CredentialCheck check)
{
    std::lock_guard lock(_mutex);
    _credentials = std::move(check);
}

void ServiceServer::requireAuthorization(std::string authorization)
{
    // Takes no lock itself, since requireCredentials locks the same non-recursive mutex. Both fill
    // one slot, so the later call replaces the earlier.
    requireCredentials([authorization = std::move(authorization)](const RecordedRequest& request) {
        return request.header("Authorization") == authorization;
    });
}

void ServiceServer::requireLiveBearerToken(std::function<bool(const std::string& token)> live)
{
    std::lock_guard lock(_mutex);
    _refusal = [live = std::move(live)](const RecordedRequest& request) -> std::optional<FakeReply> {
        const std::string authorization = request.header("Authorization").value_or("");
        if (!authorization.starts_with("Bearer "))
            return json(401, {{"error", "Unauthorized"}}, {{"WWW-Authenticate", "Bearer realm=\"service\""}});
        // Skips the seven characters of "Bearer ": "Bearer abc" hands over "abc".
        if (!live(authorization.substr(7)))
            return json(401, {{"error", "Unauthorized"}},
                        {{"WWW-Authenticate", "Bearer realm=\"service\", error=\"invalid_token\", "
                                              "error_description=\"The access token expired or was revoked\""}});
        return std::nullopt;
    };
}

void ServiceServer::answerUnknownAddressesWith(FakeReply reply)
{
    std::lock_guard lock(_mutex);
    _unknownAddress = std::move(reply);
}

void ServiceServer::alterAnswers(std::function<void(const RecordedRequest&, FakeReply&)> alteration)
{
    std::lock_guard lock(_mutex);
    _alteration = std::move(alteration);
}

RecordedRequest ServiceServer::lastRequest() const
{
    const std::vector<RecordedRequest> all = requests();
    return all.empty() ? RecordedRequest{} : all.back();
}

std::vector<std::string> ServiceServer::received() const
{
    std::vector<std::string> lines;
    for (const RecordedRequest& request : requests())
        lines.push_back(requestLine(request));
    return lines;
}

std::vector<std::string> ServiceServer::unserved() const
{
    std::lock_guard lock(_mutex);
    return _unserved;
}

std::vector<std::string> ServiceServer::takeUnserved()
{
    std::lock_guard lock(_mutex);
    // Reads and clears under one lock, so a line added by the server meanwhile is not lost.
    return std::exchange(_unserved, {});
}

FakeReply ServiceServer::json(int status, const Json& body, HttpHeaders headers)
{
    return FakeReply{status, body.dump(), "application/json", std::move(headers)};
}

FakeReply ServiceServer::notFound()
{
    return json(404, {{"error", "Resource not found"}});
}

FakeReply ServiceServer::answer(const RecordedRequest& request)
{
    std::vector<Entry> routes;
    CredentialCheck credentials;
    std::function<std::optional<FakeReply>(const RecordedRequest&)> refusal;
    std::function<void(const RecordedRequest&, FakeReply&)> alteration;
    {
        // With copies, the checks and the route run unlocked and may call this object's setters;
        // what they change counts for later requests.
        std::lock_guard lock(_mutex);
        routes = _routes;
        credentials = _credentials;
        refusal = _refusal;
        alteration = _alteration;
    }
    for (const Entry& entry : routes) {
        std::smatch match;
        // Routes are tried in the order they were registered, so a narrow pattern must come before
        // a broad one that also fits.
        if (entry.method != request.method || !std::regex_match(request.path, match, entry.pattern))
            continue;
        // Checked only once a route fits, so an unknown address is reported as such even without
        // credentials. Refusals return before the alteration.
        if (credentials && !credentials(request))
            return json(401, {{"error", "Unauthorized"}});
        if (auto refused = refusal ? refusal(request) : std::nullopt)
            return *refused;
        FakeReply reply = entry.route(request, match);
        if (alteration)
            alteration(request, reply);
        return reply;
    }
    std::lock_guard lock(_mutex);
    _unserved.push_back(requestLine(request));
    return _unknownAddress;
}

std::map<std::string, std::string> queryParameters(const RecordedRequest& request)
{
    std::map<std::string, std::string> parameters;
    // Splitting comes before decoding, so an encoded "&" or "=" stays inside its name or value.
    for (const std::string& pair : splitText(request.query, "&")) {
        if (pair.empty())
            continue;
        // Only the first "=" divides: "a=b=c" gives "a" the value "b=c", and a bare "a" gets an
        // empty one.
        const std::size_t equals = pair.find('=');
        parameters[formDecoded(pair.substr(0, equals))] =
            equals == std::string::npos ? "" : formDecoded(pair.substr(equals + 1));
    }
    return parameters;
}

std::pair<std::size_t, std::size_t> requestedPage(const RecordedRequest& request, std::size_t count,
                                                  PagingParameters names)
{
    const std::map<std::string, std::string> query = queryParameters(request);
    const auto number = [&](std::string_view name, std::size_t absent) {
        const auto found = query.find(std::string(name));
        return found == query.end() || found->second.empty() ? absent : std::size_t(std::stoul(found->second));
    };
    const std::size_t first = std::min(number(names.offset, 0), count);
    // Capping the limit at count first keeps a huge limit from overflowing the sum. With 10 rows,
    // offset 8 and limit 5 reach 13, cut to 10: [8, 10). Offset 20 becomes 10, an empty page.
    return {first, std::min(count, first + std::min(number(names.limit, count), count))};
}

}  // namespace plexar::test
