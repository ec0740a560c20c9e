/*
 * Builds search, create and action requests for a back-end that lists its rows under "items", and
 * passes the base class a profile that settles the rest. A search takes two steps: firstSearchPage
 * builds the address, then fetchSearchPage sends the one held in the result, sorts the response by
 * status and content type, and gives decoded JSON to readSimilarReply for the rows and paging. The
 * first step reports failure through its returned Result, the second through the result's
 * errorMessage. Many of the other overrides just choose a shared helper. The class declares no
 * fields of its own, so logins, settings and instances come in with each call.
 */
#include "backend/oracle_cloud_similar/oracle_cloud_similar_system.h"

#include "backend/entity_urls.h"
#include "backend/log_redaction.h"
#include "backend/login_headers.h"
#include "backend/login_urls.h"
#include "backend/oracle_cloud_similar/oracle_cloud_similar_rest.h"
#include "backend/request_origin.h"
#include "backend/rest_service.h"
#include "backend/search_fetch.h"
#include "backend/search_query.h"
#include "backend/service_refusal.h"
#include "backend/system_parts.h"
#include "session/global_settings.h"
#include "util/server_words.h"
#include "util/string_extension.h"
#include "util/uri.h"
#include "util/url_join.h"

namespace plexar {
namespace {

using namespace profile_parts;

// The GET of the search: through the instance's OAuth2 client when it signed in with one
// (its token renewed as due, never sent without it); else with the instance's JSON
// headers, credentials only to the instance's own origin.
Result<HttpResponse> sendSearch(const LoginState& logins, const RestClients& clients, const std::string& url,
                                const AppInstance& instance,
                                const EntityDefinition& definition)
{
    const auto rest = clients.clientOf(instance);
    // A client that holds an OAuth2 client must send through itself. Falling through to the plain
    // headers below would send the search without the token it signed in for.
    if (rest->getClient()) {
        auto answer = rest->get(url);
        if (!answer)
            return Error{answer.error()};
        // The answer is nested: an error when the call failed, an empty value when nothing was
        // sent because the address does not begin with "http", else the response. Both layers are
        // tested before the double dereference below, and the address goes through redactedUrl
        // before it enters the message.
        if (!*answer)
            return Error{"The search was not sent: its address is not a web address: " + redactedUrl(url)};
        return std::move(**answer);
    }
    const auto uri = parseUri(url);
    if (!uri)
        return Error{uri.error()};
    // The options hold a pointer to the caller's instance, not a copy, so the instance has to
    // outlive the call that builds the headers.
    const JsonHeaderOptions options{.appInstance = &instance, .instanceCode = definition.entityInstanceCode};
    return clients.getAddress(*uri, getRESTHeaderForJson(logins, false, options), &instance);
}

// "items" with "hasMore", "limit" and "offset", or a bare list of rows. A reply that names
// no offset keeps the requested one: its rows are the page asked for. Any other reply
// holds no rows the program can read, which the result's message says.
void readSimilarReply(SearchResult& result, Json& reply)
{
    Json rows = Json::array();
    if (reply.is_object() && reply.contains("items") && reply.at("items").is_array()) {
        // Each paging field is taken only when it has the expected type. A missing field, or a
        // limit sent as the text "25", leaves the result's value as it was. For example, three
        // items with "hasMore" true and "offset" 50 give hasMore true, offset 50 and count 3, with
        // the limit untouched.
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
        // This branch returns before the items and count are set, so the result keeps whatever
        // rows it came with and the message alone tells of the failure.
        result.errorMessage = "The server's answer holds no list of records (\"items\"): " + serviceWords(reply.dump());
        return;
    }
    // An empty page does not write 0: the count stays as it came in. It is read before the rows
    // are moved away on the next line.
    if (!rows.empty())
        result.count = static_cast<std::int64_t>(rows.size());
    result.items = std::move(rows);
}


// Its entities learn their definition from one record at "<entity path>/entity" on the
// active instance of their instance code.
constexpr DefinitionProbe kSimilarProbe{.operation = "getEntityDetailsForOracleCloudSimilar",
                                        .login = EntityType::oracleCloudSimilar,
                                        .missingLogin = "no active instance for the entity",
                                        .byInstanceCode = true,
                                        .pathSuffix = "/entity",
                                        .savesInMenuPaths = true,
                                        .cachedNeedsElementNames = true};

// The standard files of its application: the header-level menu paths and fields as assets,
// the rest downloaded.
constexpr StandardFile kEbsFiles[] = {
    {"assets/init/plexar_OracleEBS_1.txt"}, {"assets/init/plexar_OracleEBS_2.txt"},
    {"/plexar_OracleEBS_3.txt", true},      {"/plexar_OracleEBS_4.txt", true},
    {"/plexar_OracleEBS_5.txt", true},      {"assets/init/mff/plexar_OracleEBS_mff_1.txt"},
    {"assets/init/mff/plexar_OracleEBS_mff_2.txt"}, {"/plexar_OracleEBS_mff_3.txt", true}};

}  // namespace

// The profile is handed over once, at construction, and the base class works from it. Designated
// initializers must follow the order in which the struct declares its members, so a new flag goes
// in at its declared place and not at the end. The probe and the file table are constants of this
// file with static lifetime, so the profile may refer to them for as long as the program runs.
OracleCloudSimilarSystem::OracleCloudSimilarSystem()
    : FlaggedAnswerSystem(BackendProfile{
          .search = kOracleSearch,
          .paging = kOraclePaging,
          .reply = rowsUnder("items"),
          .address = kLinkedRows,
          .records = kCachedReads,
          .probe = kSimilarProbe,
          .write = {.createsAtEntityUrl = true,
                    .nestsNewChildUnderParent = false,
                    .collapsesBasicsLines = true,
                    .overridesByParentPath = true,
                    .fillsLinesFromFetchedLine = false,
                    .camelCaseOverrideLines = true,
                    .prefillLogin = EntityType::oracleCloudSimilar},
          .links = {.childTakesSelfLink = true, .childMenuByParentPath = false},
          .session = {.ownInstanceHeaders = true, .checksRoleAccess = true, .needsTokenLogin = true},
          .navigation = {.applicationType = ApplicationType::EBS,
                         .needsApplicationType = true,
                         .dashboardWhenAtBottom = true,
                         .defaultDashboard = "DefaultDashboardEbs",
                         .dashboardModulesOfOwnType = true,
                         .standardFiles = kEbsFiles},
          .lookup = {.lovLinks = true, .organisationRequired = true},
          .roles = {.groupsUntypedModules = true, .typesDescribedTables = true, .keepsConfiguration = true},
          .name = "Oracle EBS"})
{
}

// The instance and the transport arrive by value and are moved on into the client, so later
// changes to the caller's instance do not reach it. The caller becomes the sole owner of the
// client.
std::unique_ptr<RestService> OracleCloudSimilarSystem::restClient(const RestClientParts& parts, AppInstance instance,
                                                                  std::shared_ptr<HttpTransport> transport) const
{
    return std::make_unique<OracleCloudSimilarRest>(parts, std::move(instance), std::move(transport));
}

// The definition's prefix as a folder, else the application's base path, else "ebs/".
std::string OracleCloudSimilarSystem::pathPrefix(const EntityDefinition& definition, const AppInstance* instance) const
{
    // The dereference relies on isNotNull being false for an absent prefix. A slash is added to
    // the definition's prefix here, while the application's base path is returned just as it
    // comes.
    if (StringExtension::isNotNull(definition.pathPreFix))
        return withTrailingSlash(*definition.pathPreFix);
    return applicationBasePath(instance).value_or("ebs/");
}

// The module is ignored: the address depends on the path and on the host of the oracleCloudSimilar
// login alone.
std::optional<std::string> OracleCloudSimilarSystem::entityUrlOnLogin(const LoginState& logins,
                                                                      std::optional<std::string_view>,
                                                                      std::string_view path) const
{
    return urlOnLoginHost(logins, EntityType::oracleCloudSimilar, path);
}

// Gives the same address as entityUrlOnLogin for the same path. The "/entity" ending of the probe
// is set in kSimilarProbe and is not added here.
std::optional<std::string> OracleCloudSimilarSystem::probeUrlOnLogin(const LoginState& logins,
                                                                     std::optional<std::string_view>,
                                                                     std::string_view path) const
{
    return urlOnLoginHost(logins, EntityType::oracleCloudSimilar, path);
}

// Checks the instance first because both the address and its host depend on it. Nothing is sent
// here: the method returns the first page's address, or an error when there is no instance or no
// address can be made.
Result<FirstPage> OracleCloudSimilarSystem::firstSearchPage(const SearchQueryInputs& in) const
{
    const auto instance = requiredInstance(in);
    if (!instance)
        return Error{instance.error()};
    const EntityDefinition& d = in.entityDefinition;
    const auto url = EntityUrls::getFullEntityUrl(in.settings, *instance, &d, {.entityPath = d.entityPath});
    if (!url)
        return Error{"No URL to search " + d.entityPath.value_or("this entity")};
    // The question mark is added here, so the entity address must not carry a query of its own,
    // and the definition's query string must not begin with one.
    return oracleFirstPage(in, *url + "?" + getQueryStringForQorvaneREST(d));
}

// Sent with the JSON headers of the given instance: "items" with "hasMore", "limit" and
// "offset", or a bare list of rows.
void OracleCloudSimilarSystem::fetchSearchPage(const LoginState& logins, const RestClients& clients, SearchResult& result,
                                               const std::optional<AppInstance>& given) const
{
    // The method returns nothing, so every failure is written to the result's errorMessage and a
    // caller has to look there before using the rows.
    if (!given) {
        result.errorMessage = "No login to search: log in to the instance first";
        return;
    }
    // The result must already carry its entity definition when it gets here, since its instance
    // code goes into the request headers.
    const EntityDefinition& definition = *result.entityDefinition;
    // Failure comes in two layers: the outer one is made by resultOf around the call, the inner
    // one is the error sendSearch returned. The test below looks at the outer layer first, because
    // the inner one exists only when the outer one succeeded.
    const auto sent =
        resultOf([&] { return sendSearch(logins, clients, result.fullSearchUrl.value_or(""), *given, definition); });
    if (!sent || !*sent) {
        result.errorMessage = !sent ? sent.error() : sent->error();
        return;
    }
    const HttpResponse& response = **sent;
    const std::string contentType = response.header("content-type").value_or("");
    // Must come before the general test for statuses other than 200, which would also catch 401
    // and lose the advice to log in again.
    if (response.statusCode == 401) {
        result.errorMessage = "The login to " + given->instanceName.value_or("the instance")
                              + " is not accepted (" + refusalMessage(response.statusCode, response.body)
                              + "): end its session and log in again.";
    } else if (response.statusCode != 200) {
        readRefusal(result, response);
    } else if (contentType.find("json") == std::string::npos || response.body.empty()) {
        // An empty body is refused even when it is labelled JSON. The message shows what came:
        // "(application/json, empty)" for a labelled but empty body, "(text/html)" for a web page,
        // "(no content type)" when the header is missing. The test looks for "json" anywhere in
        // the type, so a type ending in "+json" passes.
        result.errorMessage = "The server's answer cannot be read: it is no JSON ("
                              + (contentType.empty() ? std::string("no content type") : contentType)
                              + (response.body.empty() ? ", empty)" : ")");
    } else if (auto reply = decodedReply(result, response)) {
        readSimilarReply(result, *reply);
    }
}

// The link is read from the row itself, so the settings, the definition and the instance play no
// part.
std::string OracleCloudSimilarSystem::recordLinkOfRow(const GlobalSettings&, EntityDefinition&, const Json& row,
                                                      const std::optional<AppInstance>&) const
{
    return linkHrefOfRow(row);
}

// An empty list of the inventory transaction types.
Result<> OracleCloudSimilarSystem::prepareSearchLists(SearchListPreparation& lists) const
{
    return lists.startEmptyTransactionTypes();
}

Result<DeleteTarget> OracleCloudSimilarSystem::deleteTarget(const GlobalSettings& settings,
                                                            const EntityDefinition& definition,
                                                            const RecordAt& record, const AppInstance& instance) const
{
    return deleteAtEntityUrl(settings, definition, record, instance);
}

// "<host>/<prefix>/<path>" without the path's key predicate.
std::string OracleCloudSimilarSystem::createUrl(const GlobalSettings&, const AppInstance* instance,
                                                const EntityDefinition& definition, const RecordAt&) const
{
    // Held in a local because the view passed to joinUrl points into it. When the path has no "(",
    // find gives npos and substr keeps the whole path: "orders(7)" becomes "orders", and "orders"
    // stays as it is. Without an instance the host is passed as empty text.
    const std::string entityPath = definition.entityPath.value_or("");
    const std::string host = instance ? instance->hostName.value_or("") : "";
    return joinUrl({host, EntityUrls::getPathPreFix(&definition, instance),
                    std::string_view(entityPath).substr(0, entityPath.find('('))});
}

void OracleCloudSimilarSystem::saveOpenForm(OpenFormSaves& saves) const
{
    saves.saveAsOneRecord();
}

// To the link, the action's name and the form data in the body.
Result<> OracleCloudSimilarSystem::shapeActionCall(ActionCall& call, const std::optional<std::string>&,
                                                   const std::optional<Json>& formData) const
{
    // Takes what follows the last slash: "orders/7/approve" gives "approve". For a link with no
    // slash, npos plus 1 wraps to 0, so the whole link becomes the name.
    call.body["action"] = call.link.substr(call.link.rfind('/') + 1);
    // Form data that is absent is sent as an empty object, so the key is present in every call.
    // Other keys already in the body are kept.
    call.body["formData"] = formData.value_or(Json::object());
    return {};
}

Result<> OracleCloudSimilarSystem::findChildTabs(ChildTabSources& sources) const
{
    return sources.tabsFromRecordLinks();
}

// The instance given is not used: the path and the child's definition are all that is passed on.
Result<Json> OracleCloudSimilarSystem::readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                                                     const std::optional<AppInstance>&,
                                                     const EntityDefinition* child) const
{
    return reads.readAtEntityUrl(path, child);
}

// Asks the settings at each call instead of keeping the answer, so a changed setting counts from
// the next call on.
bool OracleCloudSimilarSystem::showsOnlyDefinedTabs(const GlobalSettings& settings) const
{
    return settings.showOnlyDefinedTabsOfSuite();
}

}  // namespace plexar
