#include "search/result_row_link.h"

#include "form/form_header_service.h"
#include "util/common_utils.h"
#include "util/string_extension.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr std::string_view kSalesforceDataPath = "/services/data";

bool isOracle(EntityType type)
{
    return type == EntityType::oracleCloud || type == EntityType::oracleEBS || type == EntityType::oracleCloudSimilar;
}

bool isSap(EntityType type)
{
    return type == EntityType::sapHana || type == EntityType::sapHanaCloud || type == EntityType::sapHanaCloudSimilar;
}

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
    const auto key = CommonUtils::getLinkForServiceNow(definition, row);
    if (!key)
        return {};
    std::string link = (instance ? instance->hostName.value_or("") : std::string()) + "/";
    if (StringExtension::isNotNull(definition.pathPreFix))
        link += *definition.pathPreFix + "/";
    return link + definition.entityPath.value_or("") + "/" + *key;
}

// A QuickBooks record lives at "<entity URL>/<Id>".
std::string quickBooksLink(EntityDefinition& definition, const Json& row, const std::optional<AppInstance>& instance)
{
    const std::string id = has(row, "Id") ? textForm(row["Id"]) : std::string();
    const auto entityUrl = CommonUtils::getFullEntityUrl(instance ? &*instance : nullptr, &definition);
    if (id.empty() || !entityUrl)
        return {};
    return joinUrl({*entityUrl, id});
}

}  // namespace

bool opensRowsByLink(std::optional<EntityType> type)
{
    return isRestEntityType(type) || type == EntityType::local;
}

bool rowNeedsLink(std::optional<EntityType> type)
{
    return opensRowsByLink(type) && type != EntityType::local;
}

std::string recordLinkOfRow(EntityDefinition& definition, const Json& row, const std::optional<AppInstance>& instance)
{
    if (!definition.entityType || !row.is_object())
        return {};
    const EntityType type = *definition.entityType;
    if (isOracle(type)) {
        if (has(row, "link"))
            return firstHref(row["link"]);
        if (has(row, "links") && row["links"].is_array() && !row["links"].empty())
            return firstHref(row["links"]);
        return has(row, "href") ? textAt(row, "href") : std::string();
    }
    if (isSap(type))
        return has(row, "__metadata") ? textAt(row["__metadata"], "uri") : std::string();
    switch (type) {
    case EntityType::salesForce:
        return has(row, "attributes") ? salesforceHost(instance) + textAt(row["attributes"], "url") : std::string();
    case EntityType::msDynamics:
    case EntityType::msDynamicsBusiness:
        return CommonUtils::getLinkForDynamics(definition, row).value_or("");
    case EntityType::serviceNow:
        return serviceNowLink(definition, row, instance);
    case EntityType::quickBooks:
        return quickBooksLink(definition, row, instance);
    default:
        return {};
    }
}

}  // namespace plexar
