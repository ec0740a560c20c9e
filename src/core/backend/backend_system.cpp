/*
 * Gives every back-end system its common behaviour: a system without an answer of its own builds
 * URLs, reads rows and shapes writes as done here. Many defaults follow Oracle Cloud's REST
 * conventions; others answer nothing, an empty list or the unchanged input, which tells the
 * generic code that the system has no special rule. The methods take keys and flags from the
 * profile given at construction, so two systems can share a method and differ only in values. Free
 * functions at the end and between the methods start from an instance or a definition and pick the
 * system object by its type.
 */
#include "backend/backend_system.h"

#include <algorithm>
#include <stdexcept>

#include "backend/answered_address.h"
#include "backend/criteria_queries.h"
#include "backend/default_rest.h"
#include "backend/default_systems.h"
#include "backend/entity_urls.h"
#include "backend/login_urls.h"
#include "backend/qor_rest/qor_rest_transactions.h"
#include "backend/search_fetch.h"
#include "backend/search_query.h"
#include "backend/system_parts.h"
#include "definition/menu_path.h"
#include "session/session.h"
#include "util/audit_fields.h"
#include "util/date_texts.h"
#include "util/service_keys.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/text_replace.h"
#include "util/uri.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The message of the answer's "error" member, given as text ({"message": text}) or as a
// map holding it ({"message": {"value": text}}); none when it has neither.
std::optional<std::string> errorMemberMessage(const Json& reply)
{
    // The member must exist, because at() throws on a missing key; businessErrorOf checks for it
    // before calling.
    const Json& error = reply.at("error");
    if (!error.is_object() || !error.contains("message") || error["message"].is_null())
        return std::nullopt;
    const Json& message = error["message"];
    // For {"message": {"value": "Not found"}} the inner text is taken. A map without "value" still
    // counts as a message: the text form of a null value is returned, not none.
    if (message.is_object())
        return textForm(message.value("value", Json()));
    return textForm(message);
}

}  // namespace

BackendSystem::BackendSystem(const BackendProfile& profile) : _profile(profile) {}

bool BackendSystem::isBookkeeping(std::string_view key, const Json& value) const
{
    const std::string_view named = _profile.reply.hiddenField;
    // The emptiness test matters: with no hidden field in the profile, a member whose key is ""
    // would otherwise compare equal and vanish from the record.
    return isServiceEntry(key, value) || (!named.empty() && key == named);
}

// Filters the top level only; members of nested objects stay as they are. A list or a plain value
// comes back unchanged, so callers need not test the kind first.
Json BackendSystem::withoutBookkeeping(const Json& record) const
{
    if (!record.is_object())
        return record;
    Json shown = Json::object();
    for (const auto& [key, value] : record.items())
        if (!isBookkeeping(key, value))
            shown[key] = value;
    return shown;
}

std::unique_ptr<RestService> BackendSystem::restClient(const RestClientParts& parts, AppInstance instance,
                                                       std::shared_ptr<HttpTransport> transport) const
{
    return std::make_unique<DefaultRest>(parts, std::move(instance), std::move(transport));
}

// --- Entity URLs ---

std::string BackendSystem::pathPrefix(const EntityDefinition&, const AppInstance*) const
{
    return "";
}

std::optional<std::string> BackendSystem::moduleFormUrl(const GlobalSettings&, const EntityUrlParts&,
                                                        const AppInstance*) const
{
    return std::nullopt;
}

std::optional<std::string> BackendSystem::entityUrlOnLogin(const LoginState& logins,
                                                           std::optional<std::string_view> module,
                                                           std::string_view path) const
{
    return oracleCloudResourceUrl(logins, module, path);
}

std::optional<std::string> BackendSystem::probeUrlOnLogin(const LoginState& logins,
                                                          std::optional<std::string_view> module,
                                                          std::string_view path) const
{
    // The login's URL must carry no query yet, since "?limit=1" is appended without looking. One
    // record is enough to learn element names from. Without a URL there is nothing to probe and
    // none is returned.
    const auto url = oracleCloudResourceUrl(logins, module, path);
    return url ? std::optional(*url + "?limit=1") : std::nullopt;
}

// --- Searches ---

Result<FirstPage> BackendSystem::firstSearchPage(const SearchQueryInputs& inputs) const
{
    return erpFirstPage(inputs);
}

// The maker's ERP answers as Oracle Cloud does, and is searched with its login.
void BackendSystem::fetchSearchPage(const LoginState& logins, const RestClients& clients, SearchResult& result,
                                    const std::optional<AppInstance>& given) const
{
    fetchOracleCollection(clients, result,
                          searchInstance(logins, result, given, typePlaying(&SystemRoles::reachesErp)));
}

std::string BackendSystem::filterText(const std::vector<SearchCriteria>& criteria) const
{
    std::string text =
        CriteriaQueries::findQueryStringSearchCriteriaListForOracleCloudSimilar(criteria, SearchCriteria::kUrlWildcard);
    // Encoding comes after the whole text is built, so spaces between conditions and inside values
    // are both covered. Other characters stay as the query builder wrote them.
    replaceAll(text, " ", "%20");
    return text;
}

// The criteria join the conditions of the path's own "q", inside that one parameter.
std::string BackendSystem::lookupPageUrl(std::string url, const std::vector<SearchCriteria>& criteria,
                                         int pageSize, int offset) const
{
    // With page size 25, offset 50 and the keys "limit" and "offset", the URL "items?q=Type=1" and
    // the criteria text "Name=2" give "items?q=Type=1;Name=2&limit=25&offset=50". Without criteria
    // the text is empty and only the paging words are added.
    const std::string text = criteria.empty() ? "" : filterText(criteria);
    const bool holdsQuery = url.find('?') != std::string::npos;
    if (!text.empty() && (url.find("?q=") != std::string::npos || url.find("&q=") != std::string::npos))
        url += (url.ends_with(';') ? "" : ";") + text;
    else if (!text.empty())
        url += (holdsQuery ? "&q=" : "?q=") + text;
    // A path may end its own conditions with ";". When no criteria follow, that separator would
    // stand right before the paging words, so it is dropped.
    if (url.ends_with(';'))
        url.pop_back();
    // The offset is written as given; the profile's firstPosition is not added here, unlike in
    // queryPagingWords.
    const std::string pagingText = std::string(_profile.paging.pageSizeKey) + "=" + std::to_string(pageSize) + "&" +
                                   std::string(_profile.paging.offsetKey) + "=" + std::to_string(offset);
    // The URL is searched again instead of reusing holdsQuery, because the criteria may just have
    // added the "?". A bare "items" becomes "items?limit=25&offset=50", while "items?" or a URL
    // ending in "&" takes the words without another separator.
    if (url.find('?') == std::string::npos)
        url += "?" + pagingText;
    else if (url.ends_with('?') || url.ends_with('&'))
        url += pagingText;
    else
        url += "&" + pagingText;
    return url;
}

// Falls back to the whole reply when the profile names no key, the reply is no object or the key
// is missing. Callers may therefore get a single object instead of a list, for example when one
// record is answered without the wrapping member.
Json BackendSystem::rowsOfReply(const Json& reply) const
{
    const std::string_view key = _profile.reply.rowsKey;
    if (key.empty() || !reply.is_object())
        return reply;
    const auto found = reply.find(std::string(key));
    return found == reply.end() ? reply : *found;
}

// Stricter than rowsOfReply: the result is a list in every case, so it can be iterated without a
// check. A missing key, a member that is no array and a profile without a rows key all give an
// empty list.
Json BackendSystem::listRowsOfAnswer(const Json& answer) const
{
    const std::string_view key = _profile.reply.rowsKey;
    if (key.empty())
        return Json::array();
    const auto found = answer.find(std::string(key));
    return found != answer.end() && found->is_array() ? *found : Json::array();
}

// An empty link means that the row names no address; addressOfCreatedRecord then relies on the
// other places an address can come from.
std::string BackendSystem::recordLinkOfRow(const GlobalSettings&, EntityDefinition&, const Json&,
                                           const std::optional<AppInstance>&) const
{
    return {};
}

Result<std::string> BackendSystem::recordAddressById(const GlobalSettings&, std::string_view, std::string_view) const
{
    return Error{"This system's search rows open their record by their link, not by an id"};
}

Result<> BackendSystem::prepareSearchLists(SearchListPreparation&) const
{
    return {};
}

std::optional<FixedListSource> BackendSystem::fixedListSource(std::string_view) const
{
    return std::nullopt;
}

// --- Items ---

Result<std::optional<SerialRule>> BackendSystem::serialRuleOfItem(const LoginState&, const RestClients&, const TypedItem&) const
{
    // An error, not an empty rule, so a lookup asked of a system that has none is not mistaken for
    // an item without a rule. It suits profiles that leave looksUpItems false.
    return Error{"the system looks no items up"};
}

std::optional<SerialRule> BackendSystem::serialRuleOfMember(std::string_view, const std::string&) const
{
    return std::nullopt;
}

// --- Records ---

// The record's own path, else the entity URL with the key part of its values, with the
// instance of the reader, else the logged-in one of the definition's type, which the
// reader keeps.
std::optional<RecordRead> BackendSystem::recordRead(const GlobalSettings& settings, const LoginState& logins,
                                                    const RecordToRead& record) const
{
    RecordRead read{.instance = record.given,
                    .url = record.entityPath,
                    .logPrefix = "Error at FormHeaderRepository -> fetchCloudEntityDetails  ",
                    .remembersInstance = true};
    // The instance is settled before the URL, because building an entity URL below needs it.
    // Without a definition the login is asked for with no type.
    if (!read.instance)
        read.instance = logins.getAppInstance(record.definition ? record.definition->entityType : std::nullopt);
    if (!read.url) {
        // With neither a path nor an instance there is nothing to read, and none is returned. A
        // record that has a path but no instance takes the other way out: the exception further
        // down.
        if (!read.instance)
            return std::nullopt;
        const auto entityUrl = EntityUrls::getFullEntityUrl(settings, &*read.instance, record.definition);
        // When no entity URL can be built, url stays empty and the read is still returned, so the
        // caller has to check it before sending a request.
        if (entityUrl)
            read.url = *entityUrl + primaryKeyPartForEbs(record.definition, record.formData);
    }
    if (!read.instance)
        throw std::runtime_error("No logged-in instance to read " + read.url.value_or(""));
    return read;
}

Json BackendSystem::recordOfReply(Json reply) const
{
    return reply;
}

std::optional<std::string> BackendSystem::documentName(const EntityDefinition*,
                                                       const std::optional<Json>& formData) const
{
    return selfLinkName(formData);
}

Result<DeleteTarget> BackendSystem::deleteTarget(const GlobalSettings&, const EntityDefinition&, const RecordAt& record,
                                                 const AppInstance&) const
{
    // Only the record's own address is used; no URL is derived from the definition or the
    // instance, so a record without one is refused before any request.
    if (!record.entityPath)
        return Error{"The record has no address to delete"};
    return DeleteTarget{*record.entityPath};
}

RecordMember BackendSystem::recordMember(std::string_view member, const Json& value, const Json&) const
{
    // The two meanings of bookkeeping differ here: what isBookkeeping finds counts as identity,
    // together with links and ids, while RecordMember::bookkeeping is kept for audit fields.
    // Identity is tested first, so a member that fits both is identity.
    if (isBookkeeping(member, value) || member == "links" || member == "id" || member == "Id")
        return RecordMember::identity;
    return isAuditField(member) ? RecordMember::bookkeeping : RecordMember::value;
}

std::optional<InputType> BackendSystem::serviceOnlyMember(std::string_view) const
{
    return std::nullopt;
}

// Names are compared exactly, and the first entry wins if a name is listed twice. None means that
// the member is not in the list.
std::optional<InputType> keptMemberKind(std::span<const KeptMember> kept, std::string_view member)
{
    const auto found = std::ranges::find(kept, member, &KeptMember::name);
    if (found == kept.end())
        return std::nullopt;
    return found->shownAs;
}

std::optional<std::string> BackendSystem::addressOfLine(const GlobalSettings&, const AppInstance*,
                                                        const EntityDefinition&, const Json&) const
{
    return std::nullopt;
}

// Belongs with the three methods that follow: by default no version is read from a record or an
// answer, none is stored and no member is taken for one. A system that tracks versions has to keep
// its answers to all four consistent.
std::optional<std::string> BackendSystem::recordVersion(const Json&) const
{
    return std::nullopt;
}

std::optional<std::string> BackendSystem::versionInAnswer(const Json&) const
{
    return std::nullopt;
}

void BackendSystem::keepRecordVersion(Json&, const std::string&) const {}

bool BackendSystem::isVersionMember(std::string_view) const
{
    return false;
}

std::optional<std::string> BackendSystem::ownDateText(const DateAndTime&) const
{
    return std::nullopt;
}

std::optional<std::string> BackendSystem::ownDayText(const CivilDate& day) const
{
    // Goes through ownDateText with an empty time part, so a system that defines only its
    // date-and-time form gets a matching day form. With the default there, this gives none too.
    return ownDateText({day, {}});
}

// A record link that is a path (a system's own form of it) is no address of the answer's.
Result<std::optional<std::string>> BackendSystem::addressOfCreatedRecord(const CreateAnswer& answer) const
{
    // The copy is needed because recordLinkOfRow takes a definition it may change, while the
    // answer is read-only.
    EntityDefinition definition = answer.definition;  // the record link finds its key fields on it
    // The reply is unwrapped first, since both the row link and "@odata.id" are looked for on the
    // record itself.
    const Json record = recordOfReply(answer.reply);
    const std::string link = recordLinkOfRow(answer.settings, definition, record, answer.instance);
    // value() throws on anything but an object, so a reply that is a list or empty skips the
    // lookup and yields a null id.
    const Json id = record.is_object() ? record.value("@odata.id", Json()) : Json();
    // Candidates are handed over in the order row link, "@odata.id", Location header, with an
    // empty text for each that is missing. They are views into link, id and the header text, so
    // those must live until the call returns.
    return firstAnsweredRecordAddress({isWholeAddress(link) ? std::string_view(link) : std::string_view(),
                                       id.is_string() ? id.get_ref<const std::string&>() : std::string_view(),
                                       answer.location.value_or("")},
                                      answer.instance);
}

// --- Writes ---

// An absolute entity path as it is, else "<host>/<prefix>/<path>". The rows of a child tab
// read at their own address (an order's lines under it) are added there, or in their own
// entity set where the service addresses them there.
std::string BackendSystem::createUrl(const GlobalSettings&, const AppInstance* instance,
                                     const EntityDefinition& definition, const RecordAt&) const
{
    const std::string entityPath = definition.entityPath.value_or("");
    const std::string host = instance ? instance->hostName.value_or("") : "";
    const auto hostAndPath = [&](std::string_view path) {
        return joinUrl({host, EntityUrls::getPathPreFix(&definition, instance), path});
    };
    if (!entityPath.starts_with("http"))
        return hostAndPath(entityPath);
    if (_profile.links.addressesLinesInOwnSet && entityPath.find(")/") != std::string::npos)
        return hostAndPath(std::string_view(entityPath).substr(entityPath.rfind('/') + 1));
    return entityPath;
}

std::optional<std::string> BackendSystem::openFormCreateUrl(const std::optional<AppInstance>&,
                                                            const NewRecordOf&) const
{
    return std::nullopt;
}

void BackendSystem::saveOpenForm(OpenFormSaves& saves) const
{
    saves.saveTabByTab();
}

std::optional<Json> BackendSystem::objectAsSent(const Json&) const
{
    return std::nullopt;
}

Result<Json> BackendSystem::newRecordAsSent(Json data, const RowKeysOfLists&) const
{
    return data;
}

Json BackendSystem::lineChangeAsSent(Json changes) const
{
    return changes;
}

std::optional<Json> BackendSystem::changeAsPost(const Json&, const Json&) const
{
    return std::nullopt;
}

// Three outcomes: none when the reply has no "error" member, one message when it can be read, and
// an empty list for an error without a message, such as {"error": {"code": 5}}. Callers must test
// whether a list is present, not whether it is filled.
std::optional<std::vector<std::string>> BackendSystem::businessErrorOf(const Json& reply) const
{
    if (!reply.is_object() || !reply.contains("error"))
        return std::nullopt;
    if (auto message = errorMemberMessage(reply))
        return std::vector<std::string>{std::move(*message)};
    return std::vector<std::string>{};
}

AnsweredLinks BackendSystem::answeredLinks(const Json&) const
{
    return {};
}

std::optional<TransactionPath> BackendSystem::transactionOf(std::string_view entityPath) const
{
    return qorRestTransactionOf(entityPath);
}

const KeyRenames& BackendSystem::lineFieldsFromSelectedRows() const
{
    // Static because a reference is returned: a local map would be gone by the time the caller
    // reads it.
    static const KeyRenames kNone;
    return kNone;
}

// A POST to the link without its action segment, the action's name in the body.
Result<> BackendSystem::shapeActionCall(ActionCall& call, const std::optional<std::string>&,
                                        const std::optional<Json>&) const
{
    const std::string actionName = call.link.substr(call.link.rfind('/') + 1);
    const std::size_t cut = actionName.size() + 8;
    // Guards the unsigned subtraction below, which would wrap on a short link. It also catches a
    // link without any slash: the name is then the whole link, and the cut is longer than it.
    if (call.link.size() < cut)
        return Error{"The action link is too short: " + call.link};
    call.url = call.link.substr(0, call.link.size() - cut);
    call.body["name"] = actionName;
    return {};
}

// --- Links and child tabs ---

Result<> BackendSystem::findChildTabs(ChildTabSources& sources) const
{
    return sources.tabsFromChildMenusAndLists();
}

// At its address, with the credentials of the maker's ERP's login.
Result<Json> BackendSystem::readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                                          const std::optional<AppInstance>&, const EntityDefinition*) const
{
    return reads.readAtAddress(path, typePlaying(&SystemRoles::reachesErp));
}

ReferenceLink BackendSystem::referenceOf(const Json& reference) const
{
    // A reference without "link", or one that is no object, gives an empty address instead of an
    // error. No caption is offered.
    return {.address = reference.contains("link") ? textForm(reference["link"]) : std::string(),
            .caption = std::nullopt};
}

bool BackendSystem::isDeferredLink(const Json&) const
{
    return false;
}

std::optional<std::string> BackendSystem::deferredLinkAddress(const Json&) const
{
    return std::nullopt;
}

std::optional<std::string> BackendSystem::childUrl(const GlobalSettings&, const EntityDefinition&,
                                                   const std::string& parentUrl, const MenuPath& child,
                                                   std::optional<Json>&, const AppInstance*) const
{
    return joinUrl({parentUrl, child.pathUrl.value_or("")});
}

Json BackendSystem::rowsOfLinkReply(const Json& reply) const
{
    // Delegates so that a system with its own way of unwrapping search rows gets the same for link
    // replies.
    return rowsOfReply(reply);
}

std::string BackendSystem::childLink(const EntityDefinition*, const std::string& path) const
{
    return path;
}

bool BackendSystem::showsOnlyDefinedTabs(const GlobalSettings& settings) const
{
    return settings.showOnlyDefinedTabs();
}

// --- Logins ---

HeaderMap BackendSystem::loginHeaders(const LoginSession*) const
{
    return {};
}

std::optional<HeaderMap> BackendSystem::preparedRequestHeaders(const LoginState&, std::optional<HrefLinkType>) const
{
    return std::nullopt;
}

// All but the outside accounting service, whose token end point refuses the verifier; an
// instance of it is known by its name.
bool BackendSystem::sendsCodeVerifier(const AppInstance& instance) const
{
    // The name is lower-cased first, so its spelling in capitals does not matter, and a match
    // anywhere in it counts. An instance without a name matches nothing and sends the verifier.
    return toLowerText(instance.instanceName.value_or("")).find("visma") == std::string::npos;
}

// None means no objection. A refusal needs both basic authorization and a system whose profile
// demands a token login. The type is tested before it is used to find the system, so an instance
// without a type is not refused here.
std::optional<std::string> authorizationRefusal(const AppInstance& instance)
{
    if (instance.authorizationType != AuthorizationType::basic || !instance.type ||
        !backendSystemOf(instance.type).profile().session.needsTokenLogin)
        return std::nullopt;
    return "An instance of type " + std::string(toValue(*instance.type))
           + " signs in with JWT (its Login Url answers a token and the user's roles) or with OAuth2Local: choose "
             "one of them as its Authorization Type. Basic authorization cannot serve its requests.";
}

// A definition without an entity path belongs to no transaction. Otherwise its type picks the
// system that interprets the path.
std::optional<TransactionPath> transactionOf(const EntityDefinition& definition)
{
    if (!definition.entityPath)
        return std::nullopt;
    return backendSystemOf(definition.entityType).transactionOf(*definition.entityPath);
}

// With "LIMIT" and "OFFSET" as words, page size 20, offset 40 and firstPosition 0 the result is
// "LIMIT+20+OFFSET+40"; a firstPosition of 1 makes the last number 41. No "+" is put at either
// end, so the caller joins the words to the query text.
std::string queryPagingWords(const BackendProfile& profile, std::int64_t pageSize, std::int64_t offset)
{
    const std::string size = std::string(profile.queryLanguage.pageSizeWord) + "+" + std::to_string(pageSize);
    const std::string position =
        std::string(profile.paging.offsetKey) + "+" + std::to_string(offset + profile.paging.firstPosition);
    // Query languages differ in which clause must come first, so the profile decides; with
    // positionFirst the example above reads "OFFSET+40+LIMIT+20".
    return profile.paging.positionFirst ? position + "+" + size : size + "+" + position;
}

}  // namespace plexar
