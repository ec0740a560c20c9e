/*
 * Builds a record URL from an entity definition and the login of its back-end type, then puts the
 * logged-in user's id into it. The two empty outcomes differ: no value marks a path that cannot be
 * used, while the empty text means there is no type or no logged-in instance. prepareFormLink
 * turns only the first into an error.
 */
#include "navigation/form_link_path.h"

#include <string_view>

#include "backend/entity_urls.h"
#include "session/global_settings.h"
#include "session/login_state.h"
#include "util/text_replace.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr std::string_view kUserIdPlaceholder = "{{userId}}";
constexpr std::string_view kIdPlaceholder = "{{id}}";

}  // namespace

bool FormLinkPath::isMissing(const std::optional<std::string>& pathUrl)
{
    return !pathUrl || *pathUrl == "null";
}

std::optional<std::string> FormLinkPath::build(const GlobalSettings& settings, const LoginState& logins, const EntityDefinition& definition)
{
    const std::string entityPath = definition.entityPath.value_or("");
    // "QvSecUser" alone is refused, while a path such as "QvSecUser/{{id}}" passes, as one of the
    // two placeholders is enough.
    if (entityPath.starts_with("QvSecUser") && entityPath.find(kUserIdPlaceholder) == std::string::npos
        && entityPath.find(kIdPlaceholder) == std::string::npos)
        return std::nullopt;
    if (!definition.entityType)
        return std::string{};
    const auto login = logins.getLoginSession(*definition.entityType);
    if (!login || !login->instance)
        return std::string{};
    const AppInstance& instance = *login->instance;
    auto url = EntityUrls::getFullEntityUrl(settings, &instance, &definition,
                                             {.entityPath = definition.entityPath});
    if (!url)
        return std::nullopt;
    const auto& answers = logins.userDetailsFormServer();
    // Login answers are keyed by instance code. Without an answer for this instance the URL goes
    // back with its placeholders untouched.
    const auto answer = answers.find(instance.instanceCode.value_or(""));
    if (answer == answers.end())
        return url;
    return fillUserIds(std::move(*url), answer->second);
}

std::string FormLinkPath::fillUserIds(std::string url, const Json& userDetails)
{
    if (!userDetails.is_object())
        return url;
    // Only one kind of placeholder is filled per call: an answer with both "userId" and "id"
    // replaces "{{userId}}" and leaves any "{{id}}" standing.
    if (userDetails.contains("userId"))
        replaceAll(url, kUserIdPlaceholder, textForm(userDetails["userId"]));
    else if (userDetails.contains("id"))
        replaceAll(url, kIdPlaceholder, textForm(userDetails["id"]));
    return url;
}

}  // namespace plexar
