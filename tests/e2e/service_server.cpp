#include "e2e/service_server.h"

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

}  // namespace plexar::test
