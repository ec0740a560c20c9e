/*
 * Asks a BackendSystem one question at a time and turns its behaviour into a short word that can
 * be compared as text. Some probes hand the system a Ways object, which notes the method the
 * system calls on it. The others pass small made-up records, definitions and hosts, chosen so that
 * the possible results differ, and classify the URL, JSON or flag that comes back. Several probes
 * return an unrecognised result as it is, so that a mismatch shows what the system really gave.
 */
#include "backend/backend_system.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "every_system.h"
#include "session/global_settings.h"
#include "session/login_state.h"
#include "session/session.h"
#include "support/test_services.h"
#include "support/settings_setup.h"

namespace plexar::probe {
namespace {

// Records the way a system takes among those offered to it.
class Ways final : public ChildTabSources, public ChildDataReads, public OpenFormSaves, public SearchListPreparation {
public:
    // Stays "none" when the system calls no way at all. A second call overwrites the first, so
    // this holds the last way taken.
    std::string taken = "none";

    Result<> tabsFromRecordLinks() override { return take("oracle"); }
    Result<> tabsFromNavigationProperties() override { return take("odata"); }
    Result<> tabsFromLocalChildMenus() override { return take("local"); }
    Result<> tabsFromChildMenusAndLists() override { return take("other"); }

    // The readers ignore the addresses they are given, since only the choice between them is
    // recorded.
    Result<Json> readAtAddress(const std::optional<std::string>&, EntityType) override { return read("byUrl"); }
    Result<Json> readReplyAt(std::optional<std::string>) override { return read("odataRecord"); }
    Result<Json> readAtEntityUrl(std::optional<std::string>, const EntityDefinition*) override
    {
        return read("similarRecord");
    }
    Result<Json> readUnderParentRecord(std::optional<std::string>, const std::optional<AppInstance>&,
                                       const EntityDefinition*) override
    {
        return read("onInstance");
    }
    Result<Json> readLocalRows(const std::optional<std::string>&) override { return read("localRows"); }

    // The saves return nothing, so they set the word directly instead of going through take() or
    // read().
    void saveTabByTab() override { taken = "byTab"; }
    void saveChangedLines() override { taken = "sapLines"; }
    void saveAtOwnRecord() override { taken = "dynamics"; }
    void saveAsOneRecord() override { taken = "byRecord"; }

    Result<> readRequiredLists() override { return take("sapRequiredLovs"); }
    Result<> startEmptyTransactionTypes() override { return take("ebsTransactionTypes"); }
    Result<> readTransactionTypesOnce() override { return take("oracleTransactionTypes"); }

private:
    Result<> take(std::string way)
    {
        taken = std::move(way);
        return {};
    }
    // Answers with an empty object, so a system that looks into the reply finds JSON without
    // members.
    Result<Json> read(std::string way)
    {
        taken = std::move(way);
        return Json::object();
    }
};

// The host is what the probes later look for in a URL, so a single letter is enough to recognise
// it.
AppInstance instanceAt(std::string host)
{
    AppInstance instance;
    instance.hostName = std::move(host);
    instance.baseApi = "11.13";
    return instance;
}

// The values differ so that a result shows its source: "N" and "C" are told apart by documentName,
// and the key in "e(k=1)" lets createAddress see whether keys were kept. Without an argument the
// definition has no prefix, a case pathPrefix asks for separately.
EntityDefinition definition(std::optional<std::string> prefix = std::nullopt)
{
    return EntityDefinition::noParams({.entityPath = "e(k=1)",
                                       .pathPreFix = std::move(prefix),
                                       .entityName = "N",
                                       .entityPathCode = "C"});
}

bool contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

std::string childTabs(const BackendSystem& system)
{
    Ways ways;
    (void)system.findChildTabs(ways);
    return ways.taken;
}

// Only the address "p" is filled in. The other arguments stay empty, so they offer the system
// nothing to choose by.
std::string childRead(const BackendSystem& system)
{
    Ways ways;
    (void)system.readChildData(ways, std::string("p"), std::nullopt, nullptr);
    return ways.taken;
}

std::string openFormSave(const BackendSystem& system)
{
    Ways ways;
    system.saveOpenForm(ways);
    return ways.taken;
}

std::string preparedLists(const BackendSystem& system)
{
    Ways ways;
    (void)system.prepareSearchLists(ways);
    return ways.taken;
}

// The parent's path is "P" and the link is "x", so the three known forms are "x", "A_x" and "P-x".
// Another form is returned unchanged.
std::string childLinkName(const BackendSystem& system)
{
    const EntityDefinition parent = EntityDefinition::noParams({.entityPath = "P"});
    const std::string link = system.childLink(&parent, "x");
    return link == "x" ? "asIs" : link == "A_x" ? "entitySet" : link == "P-x" ? "underParentPath" : link;
}

// Three candidate names are on offer: "S" in the self link, "N" and "C" in the definition. The
// type "T" has no word of its own and would come back as "T"; a missing name gives an empty
// string.
std::string documentName(const BackendSystem& system)
{
    const EntityDefinition named = definition();
    const Json data = {{"links", Json::array({{{"rel", "self"}, {"name", "S"}}})}, {"__metadata", {{"type", "T"}}}};
    const auto name = system.documentName(&named, data).value_or("");
    return name == "S" ? "selfLink" : name == "N" ? "odataType" : name == "C" ? "pathCode" : name;
}

std::string recordPlace(const BackendSystem& system)
{
    // The first reply has its record under "Customer" and no envelope. A null result has to be
    // settled here, because the last line calls whatever it does not recognise "reply".
    const Json entity = system.recordOfReply(Json{{"Customer", {{"k", "c"}}}, {"time", "t"}});
    if (entity == Json{{"k", "c"}})
        return "entityMember";
    if (entity.is_null())
        return "odataEnvelope";
    const Json result = system.recordOfReply(Json{{"result", {{"k", "r"}}}, {"x", 1}});
    return result == Json{{"k", "r"}} ? "resultMember" : "reply";
}

std::string rowsPlace(const BackendSystem& system)
{
    // One reply carries rows in both places, 1 under QueryResponse and 2 under d.results, so the
    // number returned tells which place was read. Other results count as "member".
    const Json rows = system.rowsOfReply(
        Json{{"QueryResponse", {{"Item", Json::array({1})}}}, {"d", {{"results", Json::array({2})}}}});
    return rows == Json::array({1}) ? "queryResponse" : rows == Json::array({2}) ? "odataEnvelope" : "member";
}

std::string objectValues(const BackendSystem& system)
{
    const Json reference = {{"link", "l"}, {"value", "v"}};
    const auto sent = system.objectAsSent(reference);
    // The empty case comes first because the later comparisons dereference sent.
    return !sent ? "flattened" : *sent == reference ? "kept" : *sent == "v" ? "referenceId" : sent->dump();
}

std::string updateRequest(const BackendSystem& system)
{
    const auto body = system.changeAsPost({{"Id", "7"}, {"SyncToken", "2"}, {"Name", "Old"}}, {{"Name", "New"}});
    if (!body)
        return "patchOrPut";
    // The comparison is exact: the old record's Id and SyncToken, the sparse flag and the changed
    // Name. A body that also carried another member would be reported as "otherPost".
    const Json sparse = {{"Id", "7"}, {"SyncToken", "2"}, {"sparse", true}, {"Name", "New"}};
    return *body == sparse ? "sparsePost" : "otherPost";
}

std::string actionCall(const BackendSystem& system)
{
    // shapeActionCall changes this call in place. The URL is examined before the body, so a bound
    // action is recognised whatever its body holds, and a call matching no form returns its URL.
    ActionCall call{.link = "http://h/r/action/go", .url = "http://h/r/action/go"};
    (void)system.shapeActionCall(call, std::string("R"), Json::object());
    if (call.url.starts_with("R/Microsoft.NAV."))
        return "boundAction";
    return call.body.contains("action") ? "formAction" : call.body.contains("name") ? "namedAction" : call.url;
}

std::string definedTabs(const BackendSystem& system)
{
    // The two settings disagree on purpose, so the answer shows which one was read: true comes
    // from the Oracle setting, false from the EBS one.
    const GlobalSettings settings = test::settingsWith({{"ShowOnlyDefinedTabsOracle", "true"}, {"ShowOnlyDefinedTabsEbs", "false"}});
    return system.showsOnlyDefinedTabs(settings) ? "oracle" : "ebs";
}

std::string loginHeaders(const BackendSystem& system)
{
    const LoginSession session{.username = "u", .password = "p"};
    const HeaderMap headers = system.loginHeaders(&session);
    if (headers.empty())
        return "none";
    if (headers.contains("Content-Type"))
        return "oracleCloud";
    // Headers alone do not separate the two SAP kinds. This state holds a login for sapHana only,
    // so a system that prepares headers from it is the on-premise one.
    LoginState onPremise;
    onPremise.storeLoginSession(EntityType::sapHana, session);
    return system.preparedRequestHeaders(onPremise, std::nullopt) ? "sapOnPremise" : "sapCloud";
}

namespace {

// Three logins with the hosts "o", "s" and "m", so the start of a URL reveals whose login it was
// built on.
LoginState everyLogin()
{
    LoginState logins;
    logins.storeLoginSession(EntityType::oracleCloud, {.instance = instanceAt("o")});
    logins.storeLoginSession(EntityType::sapHanaCloud, {.instance = instanceAt("s")});
    logins.storeLoginSession(EntityType::oracleCloudSimilar, {.instance = instanceAt("m")});
    return logins;
}

// A missing URL becomes an empty string, and a URL on none of the three hosts is returned whole.
// For example, "s/x" gives "sapCloudHost".
std::string rootOf(const std::optional<std::string>& url)
{
    const std::string text = url.value_or("");
    return text.starts_with("o/") ? "oracleCloudResources"
           : text.starts_with("s/") ? "sapCloudHost"
           : text.starts_with("m/") ? "similarHost"
                                    : text;
}

}  // namespace

std::string entityRoot(const BackendSystem& system)
{
    return rootOf(system.entityUrlOnLogin(everyLogin(), "mod", "p"));
}

// Differs from entityRoot only in the method asked, so a system can be seen to use different roots
// for the two.
std::string probeRoot(const BackendSystem& system)
{
    return rootOf(system.probeUrlOnLogin(everyLogin(), "mod", "p"));
}

std::string childUrl(const BackendSystem& system)
{
    MenuPath child;
    child.pathUrl = "c";
    child.pathUrlAsChild = "ac";
    child.moduleApi = "api";
    std::optional<Json> data = Json::object();
    const AppInstance instance = instanceAt("h");
    const std::string url =
        system.childUrl(GlobalSettings(), definition(), "PARENT", child, data, &instance).value_or("");
    // "c" and "ac" tell the two child paths apart under the same parent, and "/api/" shows that
    // the module was used. What remains is "entityUrl", which also covers a system that gives no
    // URL.
    return url == "PARENT/c" ? "parentPath" : url == "PARENT/ac" ? "parentPathAsChild"
           : contains(url, "/api/")                          ? "moduleOnHost"
                                                             : "entityUrl";
}

std::string moduleUrl(const BackendSystem& system)
{
    AppInstance instance = instanceAt("h");
    instance.oauthResponseParameters = {{"realmId", "1"}};  // the company a sign-in may name
    const auto url = system.moduleFormUrl(GlobalSettings(), {.host = "h", .module = "m", .prefix = "pre", .path = "p"},
                                          &instance);
    if (!url)
        return "none";
    return contains(*url, "/resources/") ? "resources"
           : contains(*url, "/sobjects/") ? "objects"
           : contains(*url, "/company/")  ? "company"
                                          : "prefixed";
}

std::string pathPrefix(const BackendSystem& system)
{
    const std::string withPrefix = system.pathPrefix(definition("pre"), nullptr);
    if (withPrefix == "data/")
        return "dataFolder";
    if (withPrefix == "pre")
        return "definitionAsIs";
    // A prefix with a slash added fits two kinds of system, so the question is put again without a
    // prefix. Falling back to "ebs/" marks the one that has an application folder.
    if (withPrefix == "pre/")
        return system.pathPrefix(definition(), nullptr) == "ebs/" ? "definitionOrApplication"
                                                                          : "definitionFolder";
    return withPrefix.empty() ? "none" : withPrefix;
}

std::string deleteAddress(const BackendSystem& system)
{
    const std::optional<std::string> path = "rec";
    const std::optional<std::string> none;
    const std::optional<Json> data = Json{{"sys_id", "S"}};
    const auto target =
        system.deleteTarget(GlobalSettings(), definition(), {path, none, data}, instanceAt("h"));
    if (!target)
        return target.error();
    // The URL is tested before the flag, so a target equal to "rec" or ending in the sys_id "S"
    // keeps that word even if isFullEntityPath is set. A refused delete returns the error text
    // instead.
    return target->url == "rec"           ? "recordPath"
           : target->url.ends_with("/S")   ? "sysIdPath"
           : target->isFullEntityPath     ? "prefixedPath"
                                          : "entityUrl";
}

std::string createAddress(const BackendSystem& system)
{
    EntityDefinition elsewhere = definition();
    // The alternate host marks a URL built from the definition. It is tested before the key
    // "(k=1)", since such a URL may contain that as well.
    elsewhere.alternateHost = "alt";
    const std::optional<std::string> path = "http://rec";
    const std::optional<std::string> fullPath = "http://full";
    const std::optional<Json> data;
    const AppInstance instance = instanceAt("h");
    const std::string url = system.createUrl(GlobalSettings(), &instance, elsewhere, {path, fullPath, data});
    return url == "http://rec"        ? "recordOrEntityUrl"
           : url.starts_with("alt")   ? "entityUrl"
           : contains(url, "(k=1)")   ? "pathOrHostAndPath"
                                      : "hostAndPathNoKeys";
}

// Having no URL is a valid answer here and is reported as "recordAddress"; otherwise the "/data/"
// segment separates the two collections.
std::string openFormCreate(const BackendSystem& system)
{
    const EntityDefinition lines = EntityDefinition::noParams({.entityPath = "lines"});
    const std::optional<std::string> path = "rec";
    const auto url = system.openFormCreateUrl(instanceAt("h"), {.definition = lines, .entityPath = path});
    return !url ? "recordAddress" : contains(*url, "/data/") ? "dataCollection" : "companyCollection";
}

std::string lovPaging(const BackendSystem& system)
{
    const SearchCriteria criterion{.fieldName = "f", .fieldValue = "v", .condition = "="};
    const std::string url = system.lookupPageUrl("u?q=a", {criterion}, 20, 40);
    // The semicolon is looked for first, then the system's own offset key after a "+". A URL with
    // neither is taken to page by parameters.
    return contains(url, ";")                                                   ? "oracleQuery"
           : contains(url, "+" + std::string(system.profile().paging.offsetKey)) ? "queryWords"
                                                                                : "filterParameter";
}

std::string cachedEvents(const BackendSystem& system)
{
    const RecordRules& records = system.profile().records;
    // The wider flag is tested first, so a system with both flags set is reported as "any".
    return records.cachesEveryEvent ? "any" : records.cachesCopies ? "readsAndCopies" : "reads";
}

std::string filterText(const BackendSystem& system)
{
    // A system with a query language of its own is settled by its profile, before a filter is
    // built.
    if (!system.profile().queryLanguage.select.empty())
        return "queryLanguage";
    const SearchCriteria criterion{.fieldName = "f", .fieldValue = "v", .condition = "="};
    const std::string text = system.filterText({criterion});
    // Neither "f" nor "v" contains "eq", so finding it means that "=" was translated into the
    // OData operator.
    return contains(text, "eq") ? "odata" : text.ends_with("^") ? "serviceNow" : "oracleSimilar";
}

std::string recordRead(const BackendSystem& system)
{
    const EntityDefinition read = definition();
    const std::optional<std::string> path = "http://x/rec";
    const std::optional<Json> data = Json{{"sys_id", "S"}};
    const std::optional<AppInstance> given = instanceAt("h");
    const Session& session = test::session();
    const auto plan = system.recordRead(session.settings(), session.logins(),
                                        {.definition = &read, .entityPath = path, .formData = data, .given = given});
    if (!plan)
        return "nothing";
    const std::string_view prefix = plan->logPrefix;
    if (contains(std::string(prefix), "fetchSAPCloudEntityDetails"))
        return "odata";
    // This compares the whole prefix, including its two trailing blanks, so rewording that log
    // text changes the probe's answer.
    if (prefix == "Error at fetchEntityDetails  ")
        return "onInstance";
    if (contains(std::string(prefix), "fetchD365EntityDetails")) {
        // Both read a whole address as it is; a path is read under the host, or by the
        // record's sys_id under its table.
        const std::optional<std::string> relative = "rec";
        const auto underHost = system.recordRead(session.settings(), session.logins(),
                                                 {.definition = &read, .entityPath = relative, .formData = data,
                                                  .given = given});
        return underHost && underHost->url && underHost->url->ends_with("/rec") ? "dynamics" : "serviceNow";
    }
    // The log prefix has not decided the matter by here, so the last two kinds are told apart by
    // whether the plan remembers the instance.
    return plan->remembersInstance ? "byUrl" : "oracleCloud";
}

}  // namespace plexar::probe
