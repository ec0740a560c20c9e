#include "backend/service_now/service_now_system.h"

#include <stdexcept>

#include "backend/criteria_queries.h"
#include "backend/entity_urls.h"
#include "backend/record_urls.h"
#include "backend/search_fetch.h"
#include "backend/search_query.h"
#include "backend/service_now/service_now_rest.h"
#include "backend/system_parts.h"
#include "util/percent_encoding.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/text_replace.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar {
namespace {

using namespace profile_parts;

// A link that is an encoded query: its conditions follow "sysparm_query", a trailing limit
// cut off.
constexpr LinkQueryForm kEncodedQueryLinks{
    .marker = "?sysparm_query=", .conditionsAfter = "?sysparm_query=", .cutsLimit = true};

// "<host>/<prefix>/<entity path>/<sys_id>".
std::string sysIdAddress(const std::string& host, const EntityDefinition& definition, const AppInstance* instance,
                         const Json& sysId)
{
    return joinUrl({host, EntityUrls::getPathPreFix(&definition, instance), definition.entityPath.value_or(""),
                    percentEncodeSegment(textForm(sysId))});
}

// The standard files of the ServiceNow application.
constexpr StandardFile kServiceNowFiles[] = {
    {"assets/init/plexar_ServiceNow_1.txt"}, {"assets/init/plexar_ServiceNow_2.txt"},
    {"assets/init/mff/plexar_ServiceNow_mff_1.txt"}, {"assets/init/mff/plexar_ServiceNow_mff_2.txt"}};

}  // namespace

// ServiceNow records live on the instance's own host.
ServiceNowSystem::ServiceNowSystem()
    : BackendSystem(BackendProfile{
          .search = {.filterKey = "sysparm_query", .shortestFilter = 3},
          .paging = {.pageSizeKey = "sysparm_limit", .offsetKey = "sysparm_offset"},
          .reply = rowsUnder("result"),
          .address = {.takesAlternateHost = false, .rowsHaveLinks = true, .opensRowsByLink = true},
          .records = kCachedReadsAndCopies,
          .probe = kCloudProbe,
          .links = {.objectsAreReferences = true, .queryForm = kEncodedQueryLinks},
          .navigation = {.applicationType = ApplicationType::ServiceNow, .standardFiles = kServiceNowFiles},
          .roles = {.typesDocumentedApis = true}})
{
}

std::unique_ptr<RestService> ServiceNowSystem::restClient(const RestClientParts& parts, AppInstance instance,
                                                          std::shared_ptr<HttpTransport> transport) const
{
    return std::make_unique<ServiceNowRest>(parts, std::move(instance), std::move(transport));
}

// The definition's prefix with a "/" at its end.
std::string ServiceNowSystem::pathPrefix(const EntityDefinition& definition, const AppInstance*) const
{
    return StringExtension::isNotNull(definition.pathPreFix) ? withTrailingSlash(*definition.pathPreFix) : "";
}

// A filtered page is limited too: without sysparm_limit every match comes at once.
Result<FirstPage> ServiceNowSystem::firstSearchPage(const SearchQueryInputs& in) const
{
    const auto instance = requiredInstance(in);
    auto base = instance ? searchUrlOf(in) : Result<std::string>(Error{instance.error()});
    if (!base)
        return Error{base.error()};
    const auto text = presentFilter(CriteriaQueries::findQueryStringSearchCriteriaListForServiceNow(in.criteria), 3);
    std::string full = *base + (text ? "sysparm_query=" + *text : "") + "&sysparm_limit=" + std::to_string(in.limit);
    return FirstPage{*base, std::move(full)};
}

// The list under the application's search result key, else "result".
void ServiceNowSystem::fetchSearchPage(const LoginState& logins, const RestClients& clients, SearchResult& result,
                                       const std::optional<AppInstance>& given) const
{
    const auto found = searchInstance(logins, result, given);
    std::string key = "result";
    if (found && found->application && StringExtension::isNotNull(found->application->searchResultKey))
        key = *found->application->searchResultKey;
    fetchRows(clients, result, found, true, [&](Json& reply) { return listUnder(reply, key); });
}

std::string ServiceNowSystem::filterText(const std::vector<SearchCriteria>& criteria) const
{
    std::string text = CriteriaQueries::findQueryStringSearchCriteriaListForServiceNow(criteria);
    replaceAll(text, " ", "%20");
    return text;
}

std::string ServiceNowSystem::lookupPageUrl(std::string url, const std::vector<SearchCriteria>& criteria,
                                            int pageSize, int offset) const
{
    return filterParameterPage(*this, std::move(url), criteria, pageSize, offset);
}

// "<host>/<prefix>/<path>/<sys_id>".
std::string ServiceNowSystem::recordLinkOfRow(const GlobalSettings&, EntityDefinition& definition, const Json& row,
                                              const std::optional<AppInstance>& instance) const
{
    const auto key = RecordUrls::getLinkForServiceNow(definition, row);
    if (!key)
        return {};
    std::string link = (instance ? instance->hostName.value_or("") : std::string()) + "/";
    if (StringExtension::isNotNull(definition.pathPreFix))
        link += *definition.pathPreFix + "/";
    return link + definition.entityPath.value_or("") + "/" + *key;
}

// An absolute path as it is, else the record's sys_id under its entity; 200 only.
std::optional<RecordRead> ServiceNowSystem::recordRead(const GlobalSettings&, const LoginState& logins,
                                                       const RecordToRead& record) const
{
    const EntityDefinition& definition = definitionToRead(record);
    const AppInstance chosen = chosenInstance(logins, record.given, EntityType::serviceNow);
    const std::string& path = record.entityPath.value_or("");
    std::string url = path;
    if (!path.starts_with("http")) {
        if (!record.formData || !record.formData->is_object())
            throw std::runtime_error("A ServiceNow record without form data has no sys_id to read");
        url = sysIdAddress(chosen.hostName.value_or(""), definition, nullptr, record.formData->value("sys_id", Json()));
    }
    return exactReadAt(chosen, std::move(url), "Error at FormHeaderRepository -> fetchD365EntityDetails  ");
}

// Under "result" when the reply has it.
Json ServiceNowSystem::recordOfReply(Json reply) const
{
    if (reply.contains("result"))
        return reply["result"];
    return reply;
}

// The sys_id names a record; its number and the "sys_" columns (who made and changed it,
// when, how often) are the instance's.
RecordMember ServiceNowSystem::recordMember(std::string_view member, const Json& value, const Json& row) const
{
    if (member == "sys_id")
        return RecordMember::identity;
    if (member == "number" || member.starts_with("sys_"))
        return RecordMember::bookkeeping;
    return BackendSystem::recordMember(member, value, row);
}

// Every table's audit values: when a record was made and last changed, by whom, and how
// often it was changed. The instance writes them on each save and takes none from a write.
std::optional<InputType> ServiceNowSystem::serviceOnlyMember(std::string_view member) const
{
    static constexpr KeptMember kKeptByTheService[] = {
        {"sys_created_on", InputType::dateTime}, {"sys_created_by", InputType::textField},
        {"sys_updated_on", InputType::dateTime}, {"sys_updated_by", InputType::textField},
        {"sys_mod_count", InputType::number}};
    return keptMemberKind(kKeptByTheService, member);
}

std::optional<std::string> ServiceNowSystem::documentName(const EntityDefinition* definition,
                                                          const std::optional<Json>&) const
{
    return definition ? definition->entityPathCode : std::nullopt;
}

// "<host>/<prefix>/<entity path>/<sys_id>", which becomes the record's full path.
Result<DeleteTarget> ServiceNowSystem::deleteTarget(const GlobalSettings&, const EntityDefinition& definition,
                                                    const RecordAt& record, const AppInstance& instance) const
{
    const Json sysId =
        record.formData && record.formData->is_object() ? record.formData->value("sys_id", Json()) : Json();
    if (sysId.is_null() || textForm(sysId).empty() || textForm(sysId) == "null")
        return Error{"The ServiceNow record has no sys_id to delete"};
    return DeleteTarget{.url = sysIdAddress(instance.hostName.value_or(""), definition, &instance, sysId),
                        .isFullEntityPath = true};
}

void ServiceNowSystem::saveOpenForm(OpenFormSaves& saves) const
{
    saves.saveAsOneRecord();
}

// A reference travels as the id in its "value".
std::optional<Json> ServiceNowSystem::objectAsSent(const Json& value) const
{
    return value.contains("value") ? value["value"] : value;
}

// A reference {"link", "value"} read with the display values carries the referenced
// record's words in "display_value".
ReferenceLink ServiceNowSystem::referenceOf(const Json& reference) const
{
    ReferenceLink link = BackendSystem::referenceOf(reference);
    if (const Json shown = reference.is_object() ? reference.value("display_value", Json()) : Json();
        !shown.is_null()) {
        if (std::string text(trimText(textForm(shown))); !text.empty())
            link.caption = std::move(text);
    }
    return link;
}

Result<Json> ServiceNowSystem::readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                                             const std::optional<AppInstance>& instance,
                                             const EntityDefinition* child) const
{
    return reads.readUnderParentRecord(path, instance, child);
}

// The child's path with the record's values under the entity URL.
std::optional<std::string> ServiceNowSystem::childUrl(const GlobalSettings& settings, const EntityDefinition& definition,
                                                      const std::string&, const MenuPath& child,
                                                      std::optional<Json>& formData, const AppInstance* instance) const
{
    const std::string path = childPathWithValues(child, formData);
    const std::string entityUrl = EntityUrls::getFullEntityUrl(settings, instance, &definition).value_or("");
    return path.starts_with("?") ? entityUrl + path : joinUrl({entityUrl, path});
}

}  // namespace plexar
