/*
 * Fetches one page from a cloud back-end and writes it into the SearchResult the repository shares
 * with its caller. Each find method settles the instance with searchInstance and sends the request
 * through fetchThroughRestClient; the callback decodes the reply and takes out the list that
 * back-end keeps its rows under. The methods return the same result object they filled. Oracle
 * Cloud replies also supply count, limit, offset and links, while the other methods here take just
 * the rows.
 */
#include "backend/rest_replies.h"
#include "search/search_result_repository.h"

#include "search/search_reply.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

// The list under the key of a map reply, moved out of it; none when the reply is no map
// or holds no list there.
std::optional<Json> listUnder(Json& reply, const std::string& key)
{
    if (!reply.is_object())
        return std::nullopt;
    const auto found = reply.find(key);
    if (found == reply.end() || !found->is_array())
        return std::nullopt;
    // Moving spares a copy of the whole page but takes the list out of the reply, so a key can be
    // read this way just once.
    return std::move(*found);
}

std::optional<std::int64_t> integerUnder(const Json& reply, const char* key)
{
    const auto found = reply.find(key);
    // A fraction or a quoted number counts as missing: 20 is read, 20.0 and "20" are not.
    return found != reply.end() && found->is_number_integer() ? std::optional(found->get<std::int64_t>())
                                                               : std::nullopt;
}

// Oracle's collection reply. An offset that is missing or no whole number ends the reading
// before the links, and the requested offset stays.
void readOracleCollection(SearchResult& result, Json& reply)
{
    // A reply that is no map leaves the result as it was.
    if (!reply.is_object())
        return;
    // Items and count are overwritten even when the reply lacks them, so they become none. The
    // has-more flag and the limit keep their earlier values in that case.
    result.items = listUnder(reply, "items");
    result.count = integerUnder(reply, "count");
    if (const auto more = reply.find("hasMore"); more != reply.end() && more->is_boolean())
        result.hasMore = more->get<bool>();
    if (const auto limit = integerUnder(reply, "limit"))
        result.limit = limit;
    const auto offset = integerUnder(reply, "offset");
    if (!offset)
        return;
    result.offset = *offset;
    if (const auto links = listUnder(reply, "links"))
        result.links = links;
}

// Reads a 200 reply with `rows`; `webPageIsEmpty` first drops a web page (a login page).
template <class Rows>
void fetchRows(Session& session, SearchResult& result, const std::optional<AppInstance>& instance,
               bool webPageIsEmpty, Rows rows)
{
    // The callback refers to this call's arguments, so it must not be kept after the call ends.
    fetchThroughRestClient(session, result, instance, [&](const HttpResponse& response) {
        // Returning before the decoding leaves the items as they were and keeps a login page from
        // being parsed as JSON.
        if (webPageIsEmpty && isHtmlReply(response))
            return;
        // When decoding gives no reply, the items stay untouched; a decoded reply without the
        // expected list sets them to none.
        if (auto reply = decodedReply(result, response))
            result.items = rows(*reply);
    });
}

}  // namespace

// The result must not be null, as the find methods dereference it unchecked.
SearchResultRepository::SearchResultRepository(Session& session, std::shared_ptr<SearchResult> searchResult)
    : searchResult(std::move(searchResult)), _session(session)
{
}

std::shared_ptr<SearchResult> SearchResultRepository::findCloudSearchResults()
{
    SearchResult& result = *searchResult;
    fetchThroughRestClient(_session, result, searchInstance(_session.logins(), result, appInstance, EntityType::oracleCloud),
                           [&](const HttpResponse& response) {
                               // This reply is read whole instead of through fetchRows, because
                               // its paging fields are needed as well as its rows.
                               if (auto reply = decodedReply(result, response))
                                   readOracleCollection(result, *reply);
                           });
    return searchResult;
}

std::shared_ptr<SearchResult> SearchResultRepository::findSAPCloudSearchResults()
{
    fetchRows(_session, *searchResult, searchInstance(_session.logins(), *searchResult, appInstance, EntityType::sapHanaCloud),
              false,
              [](Json& reply) -> std::optional<Json> {
                  // OData 2 wraps its rows as "results" inside "d", while OData 4 lists them under
                  // "value". Once "d" is there, "value" is not tried, even if "d" holds no list.
                  if (reply.is_object() && reply.contains("d"))
                      return listUnder(reply.at("d"), "results");
                  return listUnder(reply, "value");
              });
    return searchResult;
}

std::shared_ptr<SearchResult> SearchResultRepository::findD365SearchResults(const std::optional<AppInstance>& instance)
{
    // Dynamics answers in OData 4 form. With false, a web page is not dropped first but goes on to
    // the decoding.
    fetchRows(_session, *searchResult, searchInstance(_session.logins(), *searchResult, instance), false,
              [](Json& reply) { return listUnder(reply, "value"); });
    return searchResult;
}

std::shared_ptr<SearchResult> SearchResultRepository::findServiceNowSearchResults(
    const std::optional<AppInstance>& instance)
{
    const auto found = searchInstance(_session.logins(), *searchResult, instance);
    // "result" is ServiceNow's usual key; an application that names its own key replaces it.
    std::string key = "result";
    if (found && found->application && StringExtension::isNotNull(found->application->searchResultKey))
        key = *found->application->searchResultKey;
    // The key is captured by reference, which holds because the local outlives the fetch call.
    fetchRows(_session, *searchResult, found, true, [&](Json& reply) { return listUnder(reply, key); });
    return searchResult;
}

std::shared_ptr<SearchResult> SearchResultRepository::findSalesForceSearchResults(
    const std::optional<AppInstance>& instance)
{
    // Salesforce lists the rows of a query under "records".
    fetchRows(_session, *searchResult, searchInstance(_session.logins(), *searchResult, instance), true,
              [](Json& reply) { return listUnder(reply, "records"); });
    return searchResult;
}

std::shared_ptr<SearchResult> SearchResultRepository::findSearchResults(const std::optional<AppInstance>& instance)
{
    const auto found = searchInstance(_session.logins(), *searchResult, instance);
    fetchRows(_session, *searchResult, found, true, [&](Json& reply) {
        // The instance's type decides how the data is unwrapped. The rows are then moved out of
        // this local value, not out of the reply.
        Json data = RestReplies::getDataFromRestResult(reply, found->type);
        return listUnder(data, "items");
    });
    return searchResult;
}

}  // namespace plexar
