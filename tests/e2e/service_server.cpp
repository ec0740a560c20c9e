#include "e2e/service_server.h"

#include <algorithm>

#include "util/percent_encoding.h"
#include "util/text_basics.h"

namespace plexar::test {

ServiceServer::ServiceServer()
{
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

std::vector<std::string> ServiceServer::received() const
{
    std::vector<std::string> seen;
    for (const RecordedRequest& request : requests())
        seen.push_back(request.method + " " + request.path + (request.query.empty() ? "" : "?" + request.query));
    return seen;
}

std::vector<std::string> ServiceServer::unserved() const
{
    std::lock_guard lock(_mutex);
    return _unserved;
}

std::string ServiceServer::lastRequest() const
{
    const std::vector<RecordedRequest> received = requests();
    if (received.empty())
        return "";
    const RecordedRequest& last = received.back();
    return last.method + " " + last.path + (last.query.empty() ? "" : "?" + last.query);
}

std::map<std::string, std::string> ServiceServer::queryOf(const RecordedRequest& request)
{
    std::map<std::string, std::string> parameters;
    if (request.query.empty())
        return parameters;
    for (const std::string& pair : splitText(request.query, "&")) {
        const std::size_t equals = pair.find('=');
        parameters[percentDecode(pair.substr(0, equals))] =
            equals == std::string::npos ? "" : percentDecode(pair.substr(equals + 1));
    }
    return parameters;
}

FakeReply ServiceServer::json(int status, const Json& body, HttpHeaders headers)
{
    return FakeReply{status, body.dump(), "application/json", std::move(headers)};
}

FakeReply ServiceServer::notFound()
{
    return json(404, {{"error", "Resource not found"}});
}

std::optional<std::string> ServiceServer::queryValue(const RecordedRequest& request, std::string_view name)
{
    std::string_view rest = request.query;
    while (!rest.empty()) {
        const std::string_view pair = rest.substr(0, rest.find('&'));
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        if (pair.substr(0, equals) != name)
            continue;
        std::string value(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        std::replace(value.begin(), value.end(), '+', ' ');
        return percentDecode(value);
    }
    return std::nullopt;
}

FakeReply ServiceServer::answer(const RecordedRequest& request)
{
    std::vector<Entry> routes;
    CredentialCheck credentials;
    {
        std::lock_guard lock(_mutex);
        routes = _routes;
        credentials = _credentials;
    }
    for (const Entry& entry : routes) {
        std::smatch match;
        if (entry.method != request.method || !std::regex_match(request.path, match, entry.pattern))
            continue;
        if (credentials && !credentials(request))
            return json(401, {{"error", "Unauthorized"}});
        return entry.route(request, match);
    }
    std::lock_guard lock(_mutex);
    _unserved.push_back(request.method + " " + request.path + (request.query.empty() ? "" : "?" + request.query));
    return notFound();
}

std::map<std::string, std::string> queryParameters(const RecordedRequest& request)
{
    std::map<std::string, std::string> parameters;
    if (request.query.empty())
        return parameters;
    for (const std::string& pair : splitText(request.query, "&")) {
        const auto equals = pair.find('=');
        const std::string name = pair.substr(0, equals);
        parameters[percentDecode(name)] = equals == std::string::npos ? "" : percentDecode(pair.substr(equals + 1));
    }
    return parameters;
}

std::pair<std::size_t, std::size_t> odataPage(const RecordedRequest& request, std::size_t count)
{
    std::map<std::string, std::string> query = queryParameters(request);
    const std::size_t first = std::min<std::size_t>(query["$skip"].empty() ? 0 : std::stoul(query["$skip"]), count);
    const std::size_t top = query["$top"].empty() ? count : std::stoul(query["$top"]);
    return {first, std::min(count, first + top)};
}

}  // namespace plexar::test
