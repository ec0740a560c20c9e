#include "search/result_row_link.h"

#include "backend/entity_urls.h"
#include "backend/record_urls.h"
#include "definition/backend_profile.h"
#include "form/form_header_service.h"
#include "session/session.h"
#include "util/string_extension.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr std::string_view kSalesforceDataPath = "/services/data";

bool has(const Json& row, const char* key)
{
    const auto found = row.find(key);
    return found != row.end() && !found->is_null();
}

std::string textAt(const Json& map, const char* key)
{
    if (!map.is_object())
        return {};
    const auto found = map.find(key);
    return found != map.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string firstHref(const Json& list)
{
    return list.is_array() && !list.empty() ? textAt(list.front(), "href") : std::string();
}

std::string salesforceHost(const std::optional<AppInstance>& instance)
{
    std::string host = instance ? instance->hostName.value_or("") : std::string();
    if (host.ends_with(kSalesforceDataPath))
        host.resize(host.size() - kSalesforceDataPath.size());
    return host;
}

std::string serviceNowLink(EntityDefinition& definition, const Json& row, const std::optional<AppInstance>& instance)
{
    const auto key = RecordUrls::getLinkForServiceNow(definition, row);
    if (!key)
        return {};
    std::string link = (instance ? instance->hostName.value_or("") : std::string()) + "/";
    if (StringExtension::isNotNull(definition.pathPreFix))
        link += *definition.pathPreFix + "/";
    return link + definition.entityPath.value_or("") + "/" + *key;
}

// A QuickBooks record lives at "<entity URL>/<Id>".
std::string quickBooksLink(const GlobalSettings& settings, EntityDefinition& definition, const Json& row,
                           const std::optional<AppInstance>& instance)
{
    const std::string id = has(row, "Id") ? textForm(row["Id"]) : std::string();
    const auto entityUrl = EntityUrls::getFullEntityUrl(settings, instance ? &*instance : nullptr, &definition);
    if (id.empty() || !entityUrl)
        return {};
    return joinUrl({*entityUrl, id});
}

}  // namespace

bool opensRowsByLink(std::optional<EntityType> type)
{
    return backendProfileOf(type).address.opensRowsByLink;
}

bool rowNeedsLink(std::optional<EntityType> type)
{
    return backendProfileOf(type).address.rowLink != RowLink::none;
}

std::string recordLinkOfRow(const GlobalSettings& settings, EntityDefinition& definition, const Json& row,
                            const std::optional<AppInstance>& instance)
{
    if (!definition.entityType || !row.is_object())
        return {};
    switch (backendProfileOf(definition.entityType).address.rowLink) {
    case RowLink::linkHref:
        if (has(row, "link"))
            return firstHref(row["link"]);
        if (has(row, "links") && row["links"].is_array() && !row["links"].empty())
            return firstHref(row["links"]);
        return has(row, "href") ? textAt(row, "href") : std::string();
    case RowLink::metadataUri:
        return has(row, "__metadata") ? textAt(row["__metadata"], "uri") : std::string();
    case RowLink::attributesUrl:
        return has(row, "attributes") ? salesforceHost(instance) + textAt(row["attributes"], "url") : std::string();
    case RowLink::entityKeys:
        return RecordUrls::getLinkForDynamics(settings, definition, row).value_or("");
    case RowLink::sysId:
        return serviceNowLink(definition, row, instance);
    case RowLink::idPath:
        return quickBooksLink(settings, definition, row, instance);
    case RowLink::none:
        break;
    }
    return {};
}

}  // namespace plexar
