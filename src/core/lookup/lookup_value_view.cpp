/*
 * Turns the code stored in a lookup field into display text by fetching the matching record. The
 * configured lookup path is resolved where needed, made into a query URL and sent with a GET
 * through the client of the chosen instance; the first item of the reply then supplies the text.
 * Each step that cannot go on returns an empty optional, so the caller sees one outcome whatever
 * the cause.
 */
#include "lookup/lookup_value_view.h"

#include "backend/default_systems.h"
#include "backend/rest_replies.h"
#include "backend/rest_service.h"
#include "backend/backend_system.h"
#include "fields/field_dispatch.h"
#include "lookup/lookup_display.h"
#include "session/login_state.h"
#include "util/bounded_json.h"
#include "util/percent_encoding.h"

namespace plexar {

std::string valueViewUrl(const std::string& resolvedPath, std::optional<EntityType> type,
                         const std::string& lovHrefPath, const std::string& codeField, const std::string& value)
{
    if (const std::string_view query = backendSystemOf(type).profile().lookup.lookupQuery; !query.empty())
        return resolvedPath + std::string(query) + lovHrefPath;
    const std::string filter = codeField + "=" + percentEncode(value);
    if (resolvedPath.find("?q=") == std::string::npos)
        return resolvedPath + "?q=" + filter;
    // No separator goes after a path that already ends in ";" or in a bare "?q=", as that would
    // leave an empty condition. With code field "Code" and value "7", "items?q=" becomes
    // "items?q=Code=7" and "items?q=Type=1" becomes "items?q=Type=1;Code=7".
    return resolvedPath + (resolvedPath.ends_with(";") || resolvedPath.ends_with("?q=") ? "" : ";") + filter;
}

std::optional<std::string> fetchLookupValueText(const LoginState& logins, const RestClients& clients,
                                                const FieldDescription& description,
                                                const std::string& value, const OpenForms& openForms)
{
    const auto& definition = description.entityFormField;
    const std::optional<std::string> lovHrefPath = lovHrefPathOf(description);
    if (!definition || !definition->selectPathCodeFieldName || !lovHrefPath)
        return std::nullopt;
    const EntityType type = description.entityType.value_or(typePlaying(&SystemRoles::typesUntypedLists));
    // The path of a local table is used as configured; only the other back-ends have theirs
    // resolved against the open forms.
    const std::string path =
        backendSystemOf(type).profile().address.localTable
            ? *lovHrefPath
            : resolveDeferredPath(*lovHrefPath, openForms, DeferredPathRules::textField);
    const auto instance = description.appInstance ? description.appInstance
                                                  : logins.getAppInstance(type);
    if (!instance)
        return std::nullopt;
    const auto answer = clients.clientOf(*instance)
                            ->get(valueViewUrl(path, type, *lovHrefPath, *definition->selectPathCodeFieldName, value));
    // Both levels of the answer are tested before the status is read, since either can be empty. A
    // status other than 200, even another success code, counts as no text.
    if (!answer || !*answer || (*answer)->statusCode != 200)
        return std::nullopt;
    const Json reply = boundedJsonOrDiscarded((*answer)->body);
    if (reply.is_discarded())
        return std::nullopt;
    const Json data = RestReplies::getDataFromRestResult(reply, type);
    // The order matters: indexing a const object by a missing key and calling front() on an empty
    // array are both undefined, so presence, kind and size are checked first.
    if (!data.is_object() || !data.contains("items") || !data["items"].is_array() || data["items"].empty())
        return std::nullopt;
    return lookupDisplayText(data["items"].front(), *definition->selectPathCodeFieldName,
                             definition->selectPathCodeFieldLabel);
}

}  // namespace plexar
