#include "backend/sap/sap_system.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "backend/login_headers.h"
#include "backend/login_urls.h"
#include "backend/sap/sap_cloud_rest.h"
#include "backend/search_fetch.h"
#include "backend/search_query.h"
#include "backend/system_parts.h"
#include "session/session.h"
#include "util/content_types.h"
#include "util/date_texts.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/url_join.h"

namespace plexar {
namespace {

using namespace profile_parts;

constexpr ReplyRules kSapReply{.holdsRestRows = true, .hiddenField = "__metadata"};

constexpr DefinitionProbe kSapProbe{.operation = "getEntityDetailsForSAPCloud",
                                    .login = EntityType::sapHanaCloud,
                                    .missingLogin = "no active SAP HANA cloud login",
                                    .recordInODataResults = true};

// A new login replaces the other sessions of the type.
constexpr SessionRules kOneSession{.keepsOneSession = true};

constexpr LinkRules kSapLinks{.referencePrefix = "to_", .linksAnswerODataRows = true};

// The on-premise and similar systems are searched through the ERP's pages.
constexpr SearchRules kErpPagesSearch{.filterKey = "$filter", .shortestFilter = 2, .collectsCriteria = false};

// The profile every SAP system shares, with its own search, writes, logins and navigation.
BackendProfile sapProfile(const SearchRules& search, const WriteRules& write, const SessionRules& session,
                          const NavigationRules& navigation, const LookupRules& lookup = {})
{
    BackendProfile profile{.search = search,
                           .paging = kODataPaging,
                           .reply = kSapReply,
                           .address = kLinkedRows,
                           .records = kCachedReadsAndCopies,
                           .probe = kSapProbe,
                           .write = write,
                           .links = kSapLinks,
                           .session = session,
                           .navigation = navigation,
                           .lookup = lookup};
    // Every SAP system saves its open forms through the SAP HANA cloud login.
    profile.write.openFormLogin = EntityType::sapHanaCloud;
    return profile;
}

// The API key entry when the instance has a key, else the session's basic entry; every
// reply asked as JSON.
HeaderMap sapLoginHeaders(const LoginSession* session)
{
    HeaderMap headers;
    if (!session)
        return headers;
    headers["Accept"] = kJsonContentType;
    if (session->instance && StringExtension::isNotNull(session->instance->loginKey))
        headers["APIKey"] = *session->instance->loginKey;
    else if (const auto authorization = sessionAuthorization(*session))
        headers["Authorization"] = *authorization;
    return headers;
}

HeaderMap loginHeadersOf(const LoginState& logins, EntityType type, const BackendSystem& system)
{
    const auto session = logins.getLoginSession(type);
    return system.loginHeaders(session ? &*session : nullptr);
}

const Json* memberOf(const Json& reply, const char* key)
{
    if (!reply.is_object())
        return nullptr;
    const auto found = reply.find(key);
    return found == reply.end() ? nullptr : &*found;
}

Json listAt(const Json& map, const char* key)
{
    const auto found = map.find(key);
    return found != map.end() && found->is_array() ? *found : Json::array();
}

// The numbering of a new document's items when the service is not told their numbers:
// five digits, so none past 99999.
constexpr long kItemInterval = 10;
constexpr int kItemDigits = 5;
constexpr long kLastItemNumber = 99999;

std::optional<long> itemNumberOf(const Json& value)
{
    if (!value.is_string() && !value.is_number_integer())
        return std::nullopt;
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    long number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::string itemNumberText(long number)
{
    std::string text = std::to_string(number);
    return std::string(text.size() < kItemDigits ? kItemDigits - text.size() : 0, '0') + text;
}

// Each item without a number takes the next step of the interval after the numbers of the
// items before it, passing over the numbers other items were given. An item whose number
// would pass the last one is refused, and the list is not sent.
Result<> numberItems(Json& items, const std::string& list, const std::string& member)
{
    if (!items.is_array())
        return {};
    std::set<long> given;
    for (const Json& item : items)
        if (item.is_object())
            if (const auto number = itemNumberOf(item.value(member, Json())))
                given.insert(*number);
    long last = 0;
    for (Json& item : items) {
        if (!item.is_object())
            continue;
        if (StringExtension::isNotNull(item.value(member, Json()))) {
            last = std::max(last, itemNumberOf(item[member]).value_or(last));
            continue;
        }
        // Counted in steps so that no number near the top of a long can overflow.
        long next = last / kItemInterval < kLastItemNumber / kItemInterval ? (last / kItemInterval + 1) * kItemInterval
                                                                           : kLastItemNumber + 1;
        while (next <= kLastItemNumber && given.contains(next))
            next += kItemInterval;
        if (next > kLastItemNumber)
            return Error{"No item number can be given to a new item of " + list + ": the next after " +
                         itemNumberText(last) + " would pass " + std::to_string(kLastItemNumber) + ", the highest"};
        item[member] = itemNumberText(next);
        last = next;
    }
    return {};
}

// The standard files of the SAP application.
constexpr StandardFile kSapFiles[] = {{"assets/init/plexar_SapHanaCloud_1.txt"},
                                      {"assets/init/mff/plexar_SapHanaCloud_mff_1.txt"}};

}  // namespace

BackendProfile sapSimilarProfile()
{
    return sapProfile(kErpPagesSearch, {}, {},
                      {.applicationType = ApplicationType::SAP,
                       .needsApplicationType = true,
                       .dashboardWhenAtBottom = true,
                       .titlesFromPathTail = true});
}

// --- Every SAP system ---

// "<host of the SAP HANA cloud login>/<module>/<path>?%24top=1".
std::optional<std::string> SapSystem::probeUrlOnLogin(const LoginState& logins, std::optional<std::string_view> module,
                                                      std::string_view path) const
{
    const auto probe = getEntityFullURLForSAP(logins, module, path);
    return probe ? std::optional(*probe + "?%24top=1") : std::nullopt;
}

std::string SapSystem::filterText(const std::vector<SearchCriteria>& criteria) const
{
    return odataFilterWithBlanks(criteria, profile().search.containsFunction);
}

std::string SapSystem::lookupPageUrl(std::string url, const std::vector<SearchCriteria>& criteria, int pageSize,
                                     int offset) const
{
    return filterParameterPage(*this, std::move(url), criteria, pageSize, offset);
}

// Under "d" then "results", else under "value", else under "items".
Json SapSystem::rowsOfReply(const Json& reply) const
{
    if (const Json* d = memberOf(reply, "d"); d && d->is_object()) {
        if (const Json* results = memberOf(*d, "results"))
            return *results;
    }
    if (const Json* value = memberOf(reply, "value"))
        return *value;
    if (const Json* items = memberOf(reply, "items"))
        return *items;
    return reply;
}

Json SapSystem::listRowsOfAnswer(const Json& answer) const
{
    if (answer.contains("d"))
        return answer["d"].is_object() ? listAt(answer["d"], "results") : Json::array();
    return listAt(answer, "value");
}

std::string SapSystem::recordLinkOfRow(const GlobalSettings&, EntityDefinition&, const Json& row,
                                       const std::optional<AppInstance>&) const
{
    return metadataUriOf(row).value_or("");
}

// The reader's instance, else the SAP HANA cloud login's; any success.
std::optional<RecordRead> SapSystem::recordRead(const GlobalSettings&, const LoginState& logins,
                                                const RecordToRead& record) const
{
    return RecordRead{.instance = record.given ? record.given : logins.getAppInstance(EntityType::sapHanaCloud),
                      .url = record.entityPath,
                      .logPrefix = "Error at FormHeaderRepository -> fetchSAPCloudEntityDetails "};
}

// A product's serial number profile ("SerialNumberProfile", in any letter case) is its rule.
std::optional<SerialRule> SapSystem::serialRuleOfMember(std::string_view member, const std::string& value) const
{
    if (!equalsIgnoringCase(member, "SerialNumberProfile"))
        return std::nullopt;
    return SerialRule{.code = FormValidationConditionCode::SAP_SERIAL_CONTROL,
                      .name = value,
                      .description = "Serial profile is enabled for the product"};
}

Json SapSystem::recordOfReply(Json reply) const
{
    return reply.value("d", Json());
}

// Who made and changed a record is the service's; its "__metadata" and navigation
// properties (links to other entities, the source's order among them) name its place, as
// on every OData service.
RecordMember SapSystem::recordMember(std::string_view member, const Json& value, const Json& row) const
{
    if (member == "CreatedByUser" || member == "LastChangedByUser")
        return RecordMember::bookkeeping;
    return BackendSystem::recordMember(member, value, row);
}

// Who made and last changed a record, beside the dates every service keeps alike.
std::optional<InputType> SapSystem::serviceOnlyMember(std::string_view member) const
{
    static constexpr KeptMember kKeptByTheService[] = {{"CreatedByUser", InputType::textField},
                                                       {"LastChangedByUser", InputType::textField}};
    return keptMemberKind(kKeptByTheService, member);
}

// The definition's entity name, else "__metadata"."type".
std::optional<std::string> SapSystem::documentName(const EntityDefinition* definition,
                                                   const std::optional<Json>& formData) const
{
    if (definition && definition->entityName)
        return definition->entityName;
    if (!formData || !formData->is_object())
        return std::nullopt;
    const Json metadata = formData->value("__metadata", Json());
    if (metadata.is_object() && metadata.contains("type") && metadata["type"].is_string())
        return metadata["type"].get<std::string>();
    return std::nullopt;
}

// An OData V2 row names its own record in its metadata, as a search row does.
std::optional<std::string> SapSystem::addressOfLine(const GlobalSettings&, const AppInstance*,
                                                    const EntityDefinition&, const Json& row) const
{
    return metadataUriOf(row);
}

void SapSystem::saveOpenForm(OpenFormSaves& saves) const
{
    saves.saveChangedLines();
}

// A deep insert: the rows of a child tab "A_<name>" go under the navigation property
// "to_<name>"; those of a child read at an address under its last segment, without their
// "__metadata". The rows of a list told apart by one key of their own (an order's items)
// are numbered as the service numbers them when it is not told: 10, 20, 30 … as five-digit
// text, a number the user gave kept and never given twice; a list whose next number would
// pass 99999 is refused, and nothing is sent.
Result<Json> SapSystem::newRecordAsSent(Json data, const RowKeysOfLists& rowKeys) const
{
    Json body = Json::object();
    for (auto& [key, value] : data.items()) {
        if (const auto keys = rowKeys.find(key); keys != rowKeys.end() && keys->second.size() == 1)
            if (auto numbered = numberItems(value, key, keys->second.front()); !numbered)
                return Error{numbered.error()};
        std::string target = key;
        if (key.starts_with("A_")) {
            target = "to_" + key.substr(2);
        } else if (key.starts_with("http")) {
            target = key.substr(key.rfind('/') + 1);
            if (value.is_array())
                for (Json& element : value)
                    if (element.is_object())
                        element.erase("__metadata");
        }
        body[target] = std::move(value);
    }
    return body;
}

// The changes as the record "d" of an OData version 2 body.
Json SapSystem::lineChangeAsSent(Json changes) const
{
    return Json{{"d", std::move(changes)}};
}

std::optional<std::string> SapSystem::ownDateText(const DateAndTime& utc) const
{
    return oDataDateText(utc, false);
}

Result<> SapSystem::findChildTabs(ChildTabSources& sources) const
{
    return sources.tabsFromNavigationProperties();
}

// The record "d", or its "results" when it holds them.
Json SapSystem::rowsOfLinkReply(const Json& reply) const
{
    const Json d = reply.is_object() ? reply.value("d", Json()) : Json();
    return d.is_object() && d.contains("results") ? d["results"] : d;
}

// The record "d" of the reply at the path: its "results" when they are a record, the rows
// under "items" when they are a list.
Result<Json> SapSystem::readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                                      const std::optional<AppInstance>&, const EntityDefinition*) const
{
    const Result<Json> reply = reads.readReplyAt(std::move(path));
    if (!reply)
        return reply;
    const Json* d = memberOf(*reply, "d");
    if (!d || !d->is_object())
        return Json::object();
    const auto results = d->find("results");
    if (results != d->end() && results->is_object())
        return *results;
    if (results != d->end() && results->is_array())
        return Json{{"items", *results}};
    return *d;
}

// --- SAP HANA on premise ---

SapHanaSystem::SapHanaSystem()
    : SapSystem(sapProfile(kErpPagesSearch, {}, kOneSession,
                           {.dashboardWhenAtBottom = true, .titlesFromPathTail = true}))
{
}

HeaderMap SapHanaSystem::loginHeaders(const LoginSession* session) const
{
    return sapLoginHeaders(session);
}

std::optional<HeaderMap> SapHanaSystem::preparedRequestHeaders(const LoginState& logins,
                                                               std::optional<HrefLinkType> linkType) const
{
    return withContentType(loginHeadersOf(logins, EntityType::sapHana, *this), linkType);
}

// --- SAP HANA cloud ---

SapHanaCloudSystem::SapHanaCloudSystem()
    : SapSystem(sapProfile(kODataSearch,
                           {.linesNamedByService = true},
                           kOneSession,
                           {.applicationType = ApplicationType::SAP,
                            .dashboardWhenAtBottom = true,
                            .titlesFromPathTail = true,
                            .defaultDashboard = "DefaultDashboardSAP",
                            .dashboardByBusinessArea = true,
                            .standardFiles = kSapFiles},
                           {.lovModuleOnlyInMenus = true, .lovReadsAnyStatus = true}))
{
}

std::unique_ptr<RestService> SapHanaCloudSystem::restClient(const RestClientParts& parts, AppInstance instance,
                                                            std::shared_ptr<HttpTransport> transport) const
{
    return std::make_unique<SapCloudRest>(parts, std::move(instance), std::move(transport));
}

// The definition's prefix as it is.
std::string SapHanaCloudSystem::pathPrefix(const EntityDefinition& definition, const AppInstance*) const
{
    return definition.pathPreFix.value_or("");
}

// "<host>/<definition's prefix>/<path>".
std::optional<std::string> SapHanaCloudSystem::moduleFormUrl(const GlobalSettings&, const EntityUrlParts& parts,
                                                             const AppInstance*) const
{
    return joinUrl({parts.host, parts.prefix, parts.path});
}

std::optional<std::string> SapHanaCloudSystem::entityUrlOnLogin(const LoginState& logins,
                                                                std::optional<std::string_view> module,
                                                                std::string_view path) const
{
    return getEntityFullURLForSAP(logins, module, path);
}

Result<FirstPage> SapHanaCloudSystem::firstSearchPage(const SearchQueryInputs& inputs) const
{
    return odataFirstPage(inputs, false);
}

// With the SAP HANA cloud login: "d"."results", else "value".
void SapHanaCloudSystem::fetchSearchPage(const LoginState& logins, const RestClients& clients, SearchResult& result,
                                         const std::optional<AppInstance>& given) const
{
    fetchRows(clients, result, searchInstance(logins, result, given, EntityType::sapHanaCloud), false,
              [](Json& reply) -> std::optional<Json> {
                  if (reply.is_object() && reply.contains("d"))
                      return listUnder(reply.at("d"), "results");
                  return listUnder(reply, "value");
              });
}

// The lists of values of the required fields.
Result<> SapHanaCloudSystem::prepareSearchLists(SearchListPreparation& lists) const
{
    return lists.readRequiredLists();
}

// The plants.
std::optional<FixedListSource> SapHanaCloudSystem::fixedListSource(std::string_view field) const
{
    if (field == "Plant")
        return FixedListSource{"API_PLANT_SRV/A_Plant", "PlantName"};
    return std::nullopt;
}

std::string SapHanaCloudSystem::childLink(const EntityDefinition*, const std::string& path) const
{
    return "A_" + path;
}

HeaderMap SapHanaCloudSystem::loginHeaders(const LoginSession* session) const
{
    return sapLoginHeaders(session);
}

std::optional<HeaderMap> SapHanaCloudSystem::preparedRequestHeaders(const LoginState& logins,
                                                                    std::optional<HrefLinkType> linkType) const
{
    return withContentType(loginHeadersOf(logins, EntityType::sapHanaCloud, *this), linkType);
}

}  // namespace plexar
