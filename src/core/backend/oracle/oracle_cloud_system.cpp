#include "backend/oracle/oracle_cloud_system.h"

#include <algorithm>
#include <array>
#include <utility>

#include "backend/entity_urls.h"
#include "backend/login_headers.h"
#include "backend/rest_service.h"
#include "backend/system_parts.h"
#include "session/login_state.h"
#include "util/content_types.h"
#include "util/percent_encoding.h"
#include "util/text_basics.h"
#include "util/value_text.h"
#include "util/url_join.h"

namespace plexar {
namespace {

// The serial number control of an item: code and text.
constexpr std::array<std::pair<int, std::string_view>, 4> kSerialGenerations = {{
    {1, "No Serial Number Control"},
    {2, "Predefined serial numbers"},
    {5, "Dynamic entry at inventory receipt"},
    {6, "Dynamic entry at sales order issue"},
}};

// The rule of an item whose serial generation reads `text` (exactly): none for a text
// the control does not know and for no control.
std::optional<SerialRule> serialGenerationRule(std::string_view text)
{
    const auto code = std::ranges::find(kSerialGenerations, text, &std::pair<int, std::string_view>::second);
    if (code == kSerialGenerations.end() || code->first <= 1)
        return std::nullopt;
    return SerialRule{.code = FormValidationConditionCode::INV_SERIAL_CONTROL,
                      .name = std::to_string(code->first),
                      .description = std::string(code->second)};
}

// The members of a transaction's form that name the organisation an item is looked up in.
constexpr std::string_view kItemOrganizationMembers[] = {"OrganizationId", "OrganizationCode"};

// The standard files of Oracle Cloud's application.
constexpr StandardFile kOracleFiles[] = {{"assets/init/plexar_OracleCloud_1.txt"},
                                         {"assets/init/plexar_OracleCloud_2.txt"},
                                         {"assets/init/mff/plexar_OracleCloud_mff_1.txt"}};

}  // namespace

OracleCloudSystem::OracleCloudSystem()
    : OracleSystem(profile_parts::named(
          profile_parts::playing(
              oracleProfile({.numbersAsNumbers = true, .takesDefinitionPostPathCode = false,
                             .linesNamedByService = true},
                            {.keepsOneSession = true},
                            {.applicationType = ApplicationType::Oracle,
                             .dashboardWhenAtBottom = true,
                             .cloudResults = true,
                             .defaultDashboard = "DefaultDashboardOracle",
                             .standardFiles = kOracleFiles},
                            {.lovLinks = true,
                             .lovModule = "fscmRestApi",
                             .looksUpItems = true,
                             .itemOrganizationMembers = kItemOrganizationMembers}),
              {.signsInUntypedInstances = true, .typesUntypedLists = true, .reachesErp = true}),
          "Oracle Cloud"))
{
}

// "<host>/<module>/resources/<base API>/<prefix>/<path>"; none without the instance.
std::optional<std::string> OracleCloudSystem::moduleFormUrl(const GlobalSettings&, const EntityUrlParts& parts,
                                                            const AppInstance* instance) const
{
    if (!instance)
        return std::nullopt;
    return joinUrl({parts.host, parts.module, "resources", instance->baseApi.value_or(""), parts.prefix, parts.path});
}

// The inventory transaction types, once per session.
Result<> OracleCloudSystem::prepareSearchLists(SearchListPreparation& lists) const
{
    return lists.readTransactionTypesOnce();
}

// The inventory organisations, by code or name.
std::optional<FixedListSource> OracleCloudSystem::fixedListSource(std::string_view field) const
{
    if (field == "OrganizationCode" || field == "OrganizationId")
        return FixedListSource{"inventoryOrganizations", "OrganizationCode"};
    if (field == "OrganizationName")
        return FixedListSource{"inventoryOrganizations", "OrganizationName"};
    return std::nullopt;
}

// The item of the record's module ("itemsV2"), asked with the Oracle Cloud login for the
// item in the organisation: "q=ItemNumber=<item>;<member>=<value>;", each value encoded
// once, "=" and ";" the query's separators. Its "SerialGenerationValue" names the rule.
// Answers are kept by URL, so asking again sends nothing.
Result<std::optional<SerialRule>> OracleCloudSystem::serialRuleOfItem(const LoginState& logins, const RestClients& clients,
                                                                      const TypedItem& item) const
{
    const auto instance = logins.getAppInstance(EntityType::oracleCloud);
    if (!instance)
        return Error{"no Oracle Cloud login to look the item up"};
    std::string query = "ItemNumber=" + percentEncode(item.number) + ";";
    for (const auto& [member, value] : item.organization.items())
        query += member + "=" + percentEncode(textForm(value)) + ";";
    const auto found = clients.clientOf(*instance)->fetchEntityDetails(item.module, "itemsV2", query);
    if (!found)
        return Error{found.error()};
    const Json items = *found && (*found)->is_object() ? (*found)->value("items", Json()) : Json();
    if (!items.is_array() || items.empty() || !items.front().is_object() ||
        !items.front().contains("SerialGenerationValue"))
        return std::optional<SerialRule>();
    const Json& generation = items.front()["SerialGenerationValue"];
    return serialGenerationRule(generation.is_null() ? "null" : textForm(generation));
}

// A row names its item's serial generation in "SerialGenerationValue" (in any letter case).
std::optional<SerialRule> OracleCloudSystem::serialRuleOfMember(std::string_view member, const std::string& value) const
{
    if (!equalsIgnoringCase(member, "SerialGenerationValue"))
        return std::nullopt;
    return serialGenerationRule(value);
}

// The document's absolute path or full path, else the entity URL.
std::string OracleCloudSystem::createUrl(const GlobalSettings& settings, const AppInstance* instance,
                                         const EntityDefinition& definition, const RecordAt& record) const
{
    if (record.entityPath && record.entityPath->starts_with("http"))
        return *record.entityPath;
    if (record.fullEntityPath && record.fullEntityPath->starts_with("http"))
        return *record.fullEntityPath;
    return EntityUrls::getFullEntityUrl(settings, instance, &definition).value_or("");
}

// "<the definition's entity path>-<path>".
std::string OracleCloudSystem::childLink(const EntityDefinition* definition, const std::string& path) const
{
    if (definition && definition->entityPath)
        return *definition->entityPath + "-" + path;
    return path;
}

// The login's basic credentials with the JSON content type.
HeaderMap OracleCloudSystem::loginHeaders(const LoginSession* session) const
{
    HeaderMap headers;
    if (!session)
        return headers;
    if (const auto authorization = sessionAuthorization(*session))
        headers["authorization"] = *authorization;
    headers["Content-Type"] = kJsonContentType;
    return headers;
}

std::optional<HeaderMap> OracleCloudSystem::preparedRequestHeaders(const LoginState& logins,
                                                                   std::optional<HrefLinkType> linkType) const
{
    return getRESTHeaderForJson(logins, true, {.linkType = linkType});
}

}  // namespace plexar
