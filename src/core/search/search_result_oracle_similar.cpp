#include "search/search_result_repository.h"

#include "backend/log_redaction.h"
#include "backend/request_origin.h"
#include "backend/rest_service.h"
#include "backend/service_refusal.h"
#include "search/search_reply.h"
#include "session/session.h"
#include "util/uri.h"

namespace plexar {
namespace {

// The GET of the search: through the instance's OAuth2 client when it signed in with one
// (its token renewed as due, never sent without it); else with the instance's JSON
// headers, credentials only to the instance's own origin.
Result<HttpResponse> sendSearch(Session& session, const std::string& url, const AppInstance& instance,
                                const EntityDefinition& definition)
{
    const auto rest = RestService::init(session, instance);
    if (rest->getClient()) {
        auto answer = rest->get(url);
        if (!answer)
            return Error{answer.error()};
        if (!*answer)
            return Error{"The search was not sent: its address is not a web address: " + redactedUrl(url)};
        return std::move(**answer);
    }
    const auto uri = parseUri(url);
    if (!uri)
        return Error{uri.error()};
    const bool ownOrigin = originOf(*uri) && originOf(*uri) == originOfInstance(instance);
    HttpRequest request{.method = "GET", .url = uri->toString()};
    const JsonHeaderOptions options{.appInstance = &instance, .instanceCode = definition.entityInstanceCode};
    for (const auto& [name, value] : session.logins().getRESTHeaderForJson(false, options))
        if (ownOrigin || !isCredentialName(name))
            request.headers.emplace_back(name, value);
    return session.services().transport->send(request);
}

// "items" with "hasMore", "limit" and "offset", or a bare list of rows. A reply that names
// no offset keeps the requested one: its rows are the page asked for. Any other reply
// holds no rows the program can read, which the result's message says.
void readSimilarReply(SearchResult& result, Json& reply)
{
    Json rows = Json::array();
    if (reply.is_object() && reply.contains("items") && reply.at("items").is_array()) {
        if (const auto more = reply.find("hasMore"); more != reply.end() && more->is_boolean())
            result.hasMore = more->get<bool>();
        if (const auto limit = reply.find("limit"); limit != reply.end() && limit->is_number_integer())
            result.limit = limit->get<std::int64_t>();
        if (const auto offset = reply.find("offset"); offset != reply.end() && offset->is_number_integer())
            result.offset = offset->get<std::int64_t>();
        rows = std::move(reply.at("items"));
    } else if (reply.is_array()) {
        rows = std::move(reply);
    } else {
        result.errorMessage = "The server's answer holds no list of records (\"items\"): " + serviceWords(reply.dump());
        return;
    }
    if (!rows.empty())
        result.count = static_cast<std::int64_t>(rows.size());
    result.items = std::move(rows);
}

}  // namespace

std::shared_ptr<SearchResult> SearchResultRepository::findNonCloudSearchResultsSimilarToOracle()
{
    SearchResult& result = *searchResult;
    if (!appInstance) {
        result.errorMessage = "No login to search: log in to the instance first";
        return searchResult;
    }
    const EntityDefinition& definition = *result.entityDefinition;
    const auto sent =
        resultOf([&] { return sendSearch(_session, result.fullSearchUrl.value_or(""), *appInstance, definition); });
    if (!sent || !*sent) {
        result.errorMessage = !sent ? sent.error() : sent->error();
        return searchResult;
    }
    const HttpResponse& response = **sent;
    const std::string contentType = response.header("content-type").value_or("");
    if (response.statusCode == 401) {
        result.errorMessage = "The login to " + appInstance->instanceName.value_or("the instance")
                              + " is not accepted (" + refusalMessage(response.statusCode, response.body)
                              + "): end its session and log in again.";
    } else if (response.statusCode != 200) {
        readRefusal(result, response);
    } else if (contentType.find("json") == std::string::npos || response.body.empty()) {
        result.errorMessage = "The server's answer cannot be read: it is no JSON ("
                              + (contentType.empty() ? std::string("no content type") : contentType)
                              + (response.body.empty() ? ", empty)" : ")");
    } else if (auto reply = decodedReply(result, response)) {
        readSimilarReply(result, *reply);
    }
    return searchResult;
}

}  // namespace plexar
