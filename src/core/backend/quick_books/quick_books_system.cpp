#include "backend/quick_books/quick_books_system.h"

#include "backend/entity_urls.h"
#include "backend/quick_books/quick_books_rest.h"
#include "backend/rest_replies.h"
#include "backend/search_fetch.h"
#include "backend/search_query.h"
#include "backend/system_parts.h"
#include "session/session.h"
#include "util/percent_encoding.h"
#include "util/text_basics.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar {
namespace {

using namespace profile_parts;

// The company (realm) the instance's records belong to: the one its sign-in named
// ("realmId"), else the one set in Settings; none without either, for no company is taken
// for granted.
std::optional<std::string> quickBooksRealm(const AppInstance& instance, const GlobalSettings& settings)
{
    const Json& loginValues = instance.oauthResponseParameters;
    const Json named = loginValues.is_object() ? loginValues.value("realmId", Json()) : Json();
    if (!named.is_null() && !trimText(textForm(named)).empty())
        return textForm(named);
    if (!trimText(settings.quickBookDefaultCompany()).empty())
        return settings.quickBookDefaultCompany();
    return std::nullopt;
}

// The rows of a query response: its one list, named after the queried entity ("Customer",
// "Invoice", "Item" ...) beside "startPosition" and "maxResults"; a query that found
// nothing has none.
Json quickBooksRows(const Json& response)
{
    if (response.is_object())
        for (const Json& value : response)
            if (value.is_array())
                return value;
    return Json::array();
}

// A record is answered as {"<Entity>": {record}, "time": ...}: the one member besides
// "time", when it is an object.
const Json* quickBooksRecord(const Json& reply)
{
    const Json* record = nullptr;
    for (const auto& [name, value] : reply.items()) {
        if (name == "time")
            continue;
        if (record || !value.is_object())
            return nullptr;
        record = &value;
    }
    return record;
}

// The standard files of the QuickBooks application.
constexpr StandardFile kQuickBooksFiles[] = {{"assets/init/plexar_QuickBooks_1.txt"},
                                             {"assets/init/mff/plexar_QuickBooks_mff_1.txt"}};

}  // namespace

// QuickBooks knows no LIMIT: it pages with STARTPOSITION, counted from 1, and MAXRESULTS,
// in that order (its grammar refuses them the other way round), on every page. It answers
// queries at "<module>/company/<realm>/query" only, and its query endpoint reads the
// "query" parameter, lists of values included. It changes a record with a sparse POST
// naming its SyncToken and answers with the whole record. Its OAuth applications are
// registered with "localhost".
QuickBooksSystem::QuickBooksSystem()
    : BackendSystem(BackendProfile{
          .search = {.filterKey = "query", .shortestFilter = 3},
          .paging = {.pageSizeKey = "MAXRESULTS ",
                     .offsetKey = "STARTPOSITION",
                     .inQueryText = true,
                     .firstPosition = 1,
                     .positionFirst = true},
          .queryLanguage = {.select = "query=SELECT+*+from+",
                            .escapesQuotes = false,
                            .pageSizeWord = "MAXRESULTS",
                            .firstPageSize = "+STARTPOSITION+1+MAXRESULTS+"},
          .reply = {.holdsRestRows = true},
          .address = {.moduleFormOnly = true, .searchPath = "query", .rowsHaveLinks = true, .opensRowsByLink = true},
          .records = kCachedReads,
          .probe = kCloudProbe,
          .write = {.createsAtEntityUrl = true,
                    .answersWithRecord = true,
                    .linesNamedByService = true,
                    .keepsFieldShapes = true},
          .session = {.redirectHost = "localhost"},
          .navigation = {.applicationType = ApplicationType::QuickBooks, .standardFiles = kQuickBooksFiles},
          .lookup = {.lovByQuery = true, .lookupQuery = "?query=SELECT+*+from+"}})
{
}

std::unique_ptr<RestService> QuickBooksSystem::restClient(const RestClientParts& parts, AppInstance instance,
                                                          std::shared_ptr<HttpTransport> transport) const
{
    return std::make_unique<QuickBooksRest>(parts, std::move(instance), std::move(transport));
}

// "<host>/<module>/company/<realm>/<prefix>/<path>"; none without the instance or its company.
std::optional<std::string> QuickBooksSystem::moduleFormUrl(const GlobalSettings& settings, const EntityUrlParts& parts,
                                                           const AppInstance* instance) const
{
    const auto realm = instance ? quickBooksRealm(*instance, settings) : std::nullopt;
    if (!realm)
        return std::nullopt;
    return joinUrl({parts.host, parts.module, "company", percentEncode(*realm), parts.prefix, parts.path});
}

// A search of an instance without a company says what is missing, and asks nothing.
Result<FirstPage> QuickBooksSystem::firstSearchPage(const SearchQueryInputs& inputs) const
{
    if (inputs.appInstance && !quickBooksRealm(*inputs.appInstance, inputs.settings))
        return Error{std::string(kNoQuickBooksCompany)};
    return queryLanguageFirstPage(inputs);
}

// With the given instance: the rows of its query response; a web page holds none.
void QuickBooksSystem::fetchSearchPage(const LoginState& logins, const RestClients& clients, SearchResult& result,
                                       const std::optional<AppInstance>& given) const
{
    const auto found = searchInstance(logins, result, given);
    fetchRows(clients, result, found, true, [&](Json& reply) {
        Json data = RestReplies::getDataFromRestResult(reply, found->type);
        return listUnder(data, "items");
    });
}

std::string QuickBooksSystem::lookupPageUrl(std::string url, const std::vector<SearchCriteria>&, int pageSize,
                                            int offset) const
{
    return queryWordsPage(profile(), url, pageSize, offset);
}

Json QuickBooksSystem::rowsOfReply(const Json& reply) const
{
    if (!reply.is_object())
        return reply;
    const auto response = reply.find("QueryResponse");
    return response == reply.end() ? reply : quickBooksRows(*response);
}

Json QuickBooksSystem::listRowsOfAnswer(const Json& answer) const
{
    return answer.contains("QueryResponse") ? rowsOfReply(answer) : Json::array();
}

// A record lives at "<entity URL>/<Id>", its Id one segment whatever it holds.
std::string QuickBooksSystem::recordLinkOfRow(const GlobalSettings& settings, EntityDefinition& definition,
                                              const Json& row, const std::optional<AppInstance>& instance) const
{
    const auto id = row.find("Id");
    const std::string idText = id != row.end() && !id->is_null() ? textForm(*id) : std::string();
    const auto entityUrl = EntityUrls::getFullEntityUrl(settings, instance ? &*instance : nullptr, &definition);
    if (idText.empty() || !entityUrl)
        return {};
    return joinUrl({*entityUrl, percentEncodeSegment(idText)});
}

std::optional<RecordRead> QuickBooksSystem::recordRead(const GlobalSettings&, const LoginState& logins,
                                                       const RecordToRead& record) const
{
    return readAtRecordAddress(logins, record);
}

Json QuickBooksSystem::recordOfReply(Json reply) const
{
    if (const Json* wrapped = quickBooksRecord(reply))
        return Json(*wrapped);
    return reply;
}

// The Id and the SyncToken (the version a change names) name a record; "MetaData" (when
// it was made and changed) and the amounts the service sums are its own.
RecordMember QuickBooksSystem::recordMember(std::string_view member, const Json& value, const Json& row) const
{
    if (member == "SyncToken" || member == "sparse" || member == "domain")
        return RecordMember::identity;
    if (member == "MetaData" || member == "TotalAmt" || member == "Balance")
        return RecordMember::bookkeeping;
    return BackendSystem::recordMember(member, value, row);
}

std::optional<std::string> QuickBooksSystem::documentName(const EntityDefinition* definition,
                                                          const std::optional<Json>&) const
{
    return definition ? definition->entityPathCode : std::nullopt;
}

std::string QuickBooksSystem::createUrl(const GlobalSettings& settings, const AppInstance* instance,
                                        const EntityDefinition& definition, const RecordAt&) const
{
    return EntityUrls::getFullEntityUrl(settings, instance, &definition).value_or("");
}

void QuickBooksSystem::saveOpenForm(OpenFormSaves& saves) const
{
    saves.saveAsOneRecord();
}

// A value that is an object (a phone {FreeFormNumber}) travels as the object it is.
std::optional<Json> QuickBooksSystem::objectAsSent(const Json& value) const
{
    return value;
}

// A change names the record's Id and the SyncToken it was read in; "sparse" keeps every
// field the changes do not name.
std::optional<Json> QuickBooksSystem::changeAsPost(const Json& record, const Json& changes) const
{
    const auto member = [&](const char* name) { return record.is_object() ? record.value(name, Json()) : Json(); };
    Json body = {{"Id", member("Id")}, {"SyncToken", member("SyncToken")}, {"sparse", true}};
    for (const auto& [name, value] : changes.items())
        if (!body.contains(name))
            body[name] = value;
    return body;
}

Result<Json> QuickBooksSystem::readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                                             const std::optional<AppInstance>& instance,
                                             const EntityDefinition* child) const
{
    return reads.readUnderParentRecord(path, instance, child);
}

}  // namespace plexar
