#pragma once
// The steps every REST search fetch shares: finding the instance, sending the GET of the
// result's URL, turning a reply that is not a 200 into the result's error message and
// reading the rows of a reply. Each system's fetch (BackendSystem::fetchSearchPage) is
// made of them.
#include <functional>
#include <optional>

#include "services/http_transport.h"
#include "definition/app_instance.h"
#include "backend/search_result.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class RestClients;
class LoginState;

// The given instance, else the login named by the definition's application code, else
// the login of `type` (the definition's type when none is named).
std::optional<AppInstance> searchInstance(const LoginState& logins, const SearchResult& result,
                                          const std::optional<AppInstance>& given,
                                          std::optional<EntityType> type = std::nullopt);

// A 400 sets the message to the body and adds the attributes the back-end requires
// ("At least one of the following attributes ...") to the definition's elements; any
// other status sets it to the status and body. Both leave the rows absent.
void readRefusal(SearchResult& result, const HttpResponse& response);

// The JSON of a 200 body, or why it is none (the result's message is set to that).
std::optional<Json> decodedReply(SearchResult& result, const HttpResponse& response);

// Whether the reply is a web page (a login page answered with 200).
bool isHtmlReply(const HttpResponse& response);

// Sends the GET of the result's URL through the instance's REST client; a 200 goes to
// `read`, anything else ends in the result's message.
void fetchThroughRestClient(const RestClients& clients, SearchResult& result, const std::optional<AppInstance>& instance,
                            const std::function<void(const HttpResponse&)>& read);

// The list under the key of a map reply, moved out of it; none when the reply is no map
// or holds no list there.
std::optional<Json> listUnder(Json& reply, const std::string& key);

// Reads a 200 reply's rows with `rows`; `webPageIsEmpty` first drops a web page (a login page).
void fetchRows(const RestClients& clients, SearchResult& result, const std::optional<AppInstance>& instance,
               bool webPageIsEmpty, const std::function<std::optional<Json>(Json&)>& rows);

// Oracle's collection reply: "items", "count", "hasMore", "limit", "offset" and "links". An
// offset that is missing or no whole number ends the reading before the links, and the
// requested offset stays.
void fetchOracleCollection(const RestClients& clients, SearchResult& result, const std::optional<AppInstance>& instance);

}  // namespace plexar
