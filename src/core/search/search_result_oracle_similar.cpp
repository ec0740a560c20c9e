#include "search/search_result_repository.h"

#include "backend/log_redaction.h"
#include "backend/request_origin.h"
#include "backend/rest_service.h"
#include "backend/service_refusal.h"
#include "search/search_reply.h"
#include "state/global_states.h"
#include "util/uri.h"

namespace plexar {
namespace {

// The GET with the instance's JSON headers; credentials only to the instance's own origin.
Result<HttpResponse> sendWithJsonHeaders(const Session& session, const std::string& url,
                                         const AppInstance& instance, const EntityDefinition& definition)
{
    const auto uri = parseUri(url);
    if (!uri)
        return Error{uri.error()};
    const bool ownOrigin = originOf(*uri) && originOf(*uri) == originOfInstance(instance);
    HttpRequest request{.method = "GET", .url = uri->toString()};
    const JsonHeaderOptions options{.appInstance = &instance, .instanceCode = definition.entityInstanceCode};
    for (const auto& [name, value] : GlobalStates::getRESTHeaderForJson(session, false, options))
        if (ownOrigin || !isCredentialName(name))
            request.headers.emplace_back(name, value);
    return session.services().transport->send(request);
}

// "items" with "hasMore", "limit" and "offset", or a bare list of rows. A reply that names
// no offset keeps the requested one: its rows are the page asked for.
void readSimilarReply(SearchResult& result, Json& reply)
{
    Json rows = Json::array();
    if (reply.is_object() && reply.contains("items")) {
        if (const auto more = reply.find("hasMore"); more != reply.end() && more->is_boolean())
            result.hasMore = more->get<bool>();
        if (const auto limit = reply.find("limit"); limit != reply.end() && limit->is_number_integer())
            result.limit = limit->get<std::int64_t>();
        if (const auto offset = reply.find("offset"); offset != reply.end() && offset->is_number_integer())
            result.offset = offset->get<std::int64_t>();
        if (!reply.at("items").is_array())
            return;
        rows = std::move(reply.at("items"));
    } else if (reply.is_array()) {
        rows = std::move(reply);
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
    const auto sent = resultOf(
        [&] { return sendWithJsonHeaders(_session, result.fullSearchUrl.value_or(""), *appInstance, definition); });
    if (!sent || !*sent) {
        result.errorMessage = !sent ? sent.error() : sent->error();
        return searchResult;
    }
    const HttpResponse& response = **sent;
    if (response.statusCode == 401) {
        result.errorMessage = "You don't have access to " + definition.entityName.value_or("") +
                              ".\nMessage from server " + serviceWords(response.body);
    } else if (response.statusCode != 200) {
        readRefusal(result, response);
    } else if (response.header("content-type").value_or("").ends_with("json") && !response.body.empty()) {
        if (auto reply = decodedReply(result, response))
            readSimilarReply(result, *reply);
    }
    return searchResult;
}

}  // namespace plexar
