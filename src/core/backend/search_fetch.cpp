/*
 * Runs a search's HTTP request and turns its outcome into fields of the SearchResult that the
 * caller passes in. The fetch functions hand a reader callback to fetchThroughRestClient, which
 * sends the result's fullSearchUrl, so that URL must be set beforehand. A reply of status 200 goes
 * through the reader, which decodes the JSON and stores the rows; other statuses go to
 * readRefusal. Failures are not returned but left in errorMessage, while answered records that the
 * server gave readable JSON or a 400.
 */
#include "backend/search_fetch.h"

#include "backend/rest_service.h"
#include "backend/service_refusal.h"
#include "definition/changed_copy.h"
#include "util/bounded_json.h"
#include "util/server_words.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

constexpr std::string_view kRequiredAttributes = "At least one of the following attributes";
// One more than the 40 characters of the opening words, so the character right after them is
// skipped too.
constexpr std::size_t kRequiredAttributesHead = 41;
constexpr std::size_t kRequiredAttributesTail = 12;

// The attributes named between the fixed head and tail of the refusal, trimmed.
std::vector<std::string> requiredAttributes(std::string_view body)
{
    // The sizes are unsigned, so without the length test a short body would wrap the subtraction
    // below to a huge number. A body of 60 characters leaves 60 - 41 - 12 = 7 for the names.
    if (!body.starts_with(kRequiredAttributes) || body.size() < kRequiredAttributesHead + kRequiredAttributesTail)
        return {};
    std::vector<std::string> names;
    const std::string_view list =
        body.substr(kRequiredAttributesHead, body.size() - kRequiredAttributesHead - kRequiredAttributesTail);
    for (const std::string& piece : splitText(list, ","))
        names.emplace_back(trimText(piece));
    return names;
}

// The lists are copied before they grow: the definition they came from may share them.
void addElements(EntityDefinition& definition, const std::vector<std::string>& names)
{
    auto elementNames = definition.elementNames ? std::make_shared<std::vector<std::string>>(*definition.elementNames)
                                                : std::make_shared<std::vector<std::string>>();
    auto elementValues = definition.elementValues ? std::make_shared<std::vector<Json>>(*definition.elementValues)
                                                  : std::make_shared<std::vector<Json>>();
    // Names and values are matched by position, so each added name brings a null value to keep the
    // lists in step.
    for (const std::string& name : names) {
        elementNames->push_back(name);
        elementValues->push_back(nullptr);
    }
    definition.elementCount = static_cast<std::int64_t>(elementNames->size());
    definition.elementNames = std::move(elementNames);
    definition.elementValues = std::move(elementValues);
}

// A number written as text or with a fraction part counts as absent: 25 is read, "25" and 25.0 are
// not.
std::optional<std::int64_t> integerUnder(const Json& reply, const char* key)
{
    const auto found = reply.find(key);
    return found != reply.end() && found->is_number_integer() ? std::optional(found->get<std::int64_t>())
                                                               : std::nullopt;
}

void readOracleCollection(SearchResult& result, Json& reply)
{
    if (!reply.is_object())
        return;
    // Items and count are overwritten even when the reply lacks them, whereas hasMore, limit,
    // offset and links keep their earlier values.
    result.items = listUnder(reply, "items");
    result.count = integerUnder(reply, "count");
    if (const auto more = reply.find("hasMore"); more != reply.end() && more->is_boolean())
        result.hasMore = more->get<bool>();
    if (const auto limit = integerUnder(reply, "limit"))
        result.limit = limit;
    const auto offset = integerUnder(reply, "offset");
    // Links are taken only from a reply that also states its offset.
    if (!offset)
        return;
    result.offset = *offset;
    if (const auto links = listUnder(reply, "links"))
        result.links = links;
}

}  // namespace

std::optional<Json> listUnder(Json& reply, const std::string& key)
{
    if (!reply.is_object())
        return std::nullopt;
    const auto found = reply.find(key);
    if (found == reply.end() || !found->is_array())
        return std::nullopt;
    // Moves the list out instead of copying the rows, so the reply no longer holds it and a second
    // call for the same key finds no list.
    return std::move(*found);
}

void fetchRows(const RestClients& clients, SearchResult& result, const std::optional<AppInstance>& instance,
               bool webPageIsEmpty, const std::function<std::optional<Json>(Json&)>& rows)
{
    fetchThroughRestClient(clients, result, instance, [&](const HttpResponse& response) {
        // Returning here leaves the result as it was: no rows, no error, and answered not set.
        if (webPageIsEmpty && isHtmlReply(response))
            return;
        if (auto reply = decodedReply(result, response))
            result.items = rows(*reply);
    });
}

void fetchOracleCollection(const RestClients& clients, SearchResult& result, const std::optional<AppInstance>& instance)
{
    fetchThroughRestClient(clients, result, instance, [&](const HttpResponse& response) {
        if (auto reply = decodedReply(result, response))
            readOracleCollection(result, *reply);
    });
}

// The order of choice is the given instance, then the one named by the definition's application
// code, then whatever the logins hold for the type alone. A code without a matching login falls
// through to that last step.
std::optional<AppInstance> searchInstance(const LoginState& logins, const SearchResult& result,
                                          const std::optional<AppInstance>& given, std::optional<EntityType> type)
{
    if (given)
        return given;
    const auto& definition = result.entityDefinition;
    if (!type && definition)
        type = definition->entityType;
    if (definition && definition->applicationCode)
        if (auto named = logins.getAppInstance(type, *definition->applicationCode))
            return named;
    return logins.getAppInstance(type);
}

void readRefusal(SearchResult& result, const HttpResponse& response)
{
    result.errorMessage = refusalMessage(response.statusCode, response.body);
    if (response.statusCode != 400)
        return;
    // A 400 shows that the server understood the login and the address well enough to judge the
    // query, so it counts as an answer although errorMessage is set too.
    result.answered = true;
    const auto names = requiredAttributes(response.body);
    // The definition is replaced by a changed copy, which lets the caller show the attributes the
    // server demands as further elements.
    if (!names.empty() && result.entityDefinition)
        result.entityDefinition =
            changedCopy(result.entityDefinition, [&](EntityDefinition& copy) { addElements(copy, names); });
}

std::optional<Json> decodedReply(SearchResult& result, const HttpResponse& response)
{
    auto reply = parseBoundedJson(response.body);
    if (!reply) {
        result.errorMessage = "The server's reply cannot be read: " + reply.error() + ". It begins: "
                              + shownServerWords(response.body, 200);
        return std::nullopt;
    }
    // Set once the body parses, before anyone looks for rows, so a reply without a list still
    // counts as answered.
    result.answered = true;
    return std::move(*reply);
}

bool isHtmlReply(const HttpResponse& response)
{
    const auto type = response.header("content-type");
    // Searched as a part of the header, since a charset often follows, as in "text/html;
    // charset=utf-8". A reply without the header is not taken for a web page.
    return type && type->find("text/html") != std::string::npos;
}

void fetchThroughRestClient(const RestClients& clients, SearchResult& result, const std::optional<AppInstance>& instance,
                            const std::function<void(const HttpResponse&)>& read)
{
    if (!instance) {
        const auto& definition = result.entityDefinition;
        result.errorMessage = "No login to search " +
                              (definition ? definition->entityName.value_or("this entity") : "this entity") +
                              ": log in to its instance first";
        return;
    }
    // The answer has two layers: an outer error when the request failed, and an empty inner value
    // when there was no URL to ask. Both must be ruled out before the status is read.
    const RestAnswer answer = clients.clientOf(*instance)->get(result.fullSearchUrl);
    if (!answer)
        result.errorMessage = answer.error();
    else if (!*answer)
        result.errorMessage = "The search has no URL";
    else if ((*answer)->statusCode == 200)
        read(**answer);
    else
        readRefusal(result, **answer);
}

}  // namespace plexar
