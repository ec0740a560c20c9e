#include "auth/after_login.h"

#include <optional>
#include <string>
#include <utility>

#include "services/http_transport.h"
#include "definition/value_list_cache.h"
#include "session/login_state.h"
#include "util/bounded_json.h"
#include "util/common_utils.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

bool isPresent(const Json& answer, const char* key)
{
    return answer.contains(key) && !answer.at(key).is_null();
}

// The object itself, or the object that its text holds; none for anything else.
std::optional<Json> objectOf(const Json& value)
{
    if (value.is_object())
        return value;
    if (!value.is_string())
        return std::nullopt;
    Json decoded = boundedJsonOrDiscarded(value.get<std::string>());
    if (!decoded.is_object())
        return std::nullopt;
    return decoded;
}

// The token text of the answer's "token" member (itself, or the "token" of an object);
// none when absent or null. Another kind of value is an error, and so is a text that
// holds CR, LF or NUL.
Result<std::optional<std::string>> tokenOf(const Json& answer)
{
    if (!isPresent(answer, "token"))
        return std::optional<std::string>{};
    const Json* token = &answer.at("token");
    if (token->is_object()) {
        if (!token->contains("token") || token->at("token").is_null())
            return std::optional<std::string>{};
        token = &token->at("token");
    }
    if (!token->is_string())
        return Error{"The login answer's token is not text"};
    // The token travels in a header line: a line break in it would add header lines.
    if (!fitsHeaderLine(token->get_ref<const std::string&>()))
        return Error{"The login answer's token holds a line break or a NUL character; it is refused"};
    return std::optional<std::string>{token->get<std::string>()};
}

}  // namespace

Result<bool> AfterLogin::updatesAfterLogin(LoginState& logins, ValueListCache& valueLists, const Json& answer,
                                           AppInstance& appInstance)
{
    const std::string code = appInstance.instanceCode.value_or("");

    auto token = tokenOf(answer);
    if (!token)
        return Error{token.error()};
    // An empty token cannot authenticate anything: that is a failed login.
    const bool loggedIn = token->has_value() && !(*token)->empty();
    if (loggedIn) {
        logins.keepJwsToken(code, **token);
        appInstance.token = **token;
    }

    const bool securityDisabled = answer.contains("qorvaneDisableClientSecurity")
        && CommonUtils::boolFromString(textForm(answer.at("qorvaneDisableClientSecurity")));

    static const std::pair<const char*, const char*> kOrganisationLists[]
        = {{"buOrgs", "orgId"}, {"orgCodes", "organizationCode"}, {"invOrgs", "organizationId"}};
    for (const auto& [member, lovName] : kOrganisationLists) {
        if (!isPresent(answer, member))
            continue;
        if (auto values = objectOf(answer.at(member)))
            valueLists.keepValues(lovName, std::move(*values));
    }

    std::optional<Json> roleAccess;
    if (isPresent(answer, "roleAccess"))
        roleAccess = objectOf(answer.at("roleAccess"));
    std::optional<Json> roleDetails;
    if (isPresent(answer, "roleDetails"))
        roleDetails = objectOf(answer.at("roleDetails"));
    const bool adminUser = isPresent(answer, "userName") && toLowerText(textForm(answer.at("userName"))) == "admin";
    logins.rememberRoles(std::move(roleAccess), std::move(roleDetails), securityDisabled || adminUser);

    if (isPresent(answer, "userDetails")) {
        auto details = objectOf(answer.at("userDetails"));
        if (!details)
            return Error{"The login answer's user details are not a JSON object"};
        logins.keepUserDetails(code, std::move(*details));
    }
    return loggedIn;
}

}  // namespace plexar
