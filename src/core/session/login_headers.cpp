/*
 * Builds the HTTP headers that carry credentials to the back-ends. setLoginMapData rebuilds one of
 * three stored header maps from the active login, the back-end's profile choosing which; the
 * getters hand out copies, some with entries added. The stored maps do not follow the login by
 * themselves, so setLoginMapData has to run again after a login changes. getRESTHeaderForJson can
 * also form its headers from an instance or a kept token, without the stored maps.
 */
#include "session/login_state.h"

#include "definition/backend_profile.h"
#include "util/base64.h"
#include "util/content_types.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {

namespace {

// User "ann" with password "pw" is encoded as the text "ann:pw". Nothing is trimmed here; a caller
// that wants trimmed values does it first.
std::string basicAuthorization(std::string_view userName, std::string_view password)
{
    return "Basic " + encodeBase64(std::string(userName) + ":" + std::string(password));
}

// The basic entry of a session's credentials, trimmed; none for a session without any
// (an OAuth2 login).
std::optional<std::string> sessionAuthorization(const LoginSession& session)
{
    // One of the two is enough: the missing one counts as empty text, so a lone user name "ann" is
    // encoded as "ann:".
    if (!session.username && !session.password)
        return std::nullopt;
    return basicAuthorization(trimText(session.username.value_or("")), trimText(session.password.value_or("")));
}

// The API key entry when the instance has a key, else the session's basic entry.
void putSapCredentials(HeaderMap& headers, const LoginSession& session)
{
    if (session.instance && StringExtension::isNotNull(session.instance->loginKey))
        headers["APIKey"] = *session.instance->loginKey;
    else if (const auto authorization = sessionAuthorization(session))
        headers["Authorization"] = *authorization;
}

}  // namespace

void LoginState::setLoginMapData(EntityType entityType)
{
    const LoginHeaders login = backendProfileOf(entityType).session.loginHeaders;
    HeaderMap* headers = nullptr;
    switch (login) {
    case LoginHeaders::oracleCloud: headers = &_oracleCloudLoginMapData; break;
    case LoginHeaders::sapOnPremise: headers = &_sapOnPremiseLoginMapData; break;
    case LoginHeaders::sapCloud: headers = &_sapCloudLoginMapData; break;
    case LoginHeaders::none: return;
    }
    // Cleared before the active login is looked up, so that without one no credentials of the
    // former login remain.
    headers->clear();
    const LoginSession* active = activeLogin(entityType);
    if (!active)
        return;
    if (login == LoginHeaders::oracleCloud) {
        if (const auto authorization = sessionAuthorization(*active))
            (*headers)["authorization"] = *authorization;
        (*headers)["Content-Type"] = kJsonContentType;
        return;
    }
    (*headers)["Accept"] = kJsonContentType;
    putSapCredentials(*headers, *active);
}

HeaderMap LoginState::getLoginMapData(EntityType entityType) const
{
    switch (backendProfileOf(entityType).session.loginHeaders) {
    case LoginHeaders::oracleCloud: return _oracleCloudLoginMapData;
    case LoginHeaders::sapOnPremise: return _sapOnPremiseLoginMapData;
    case LoginHeaders::sapCloud: return _sapCloudLoginMapData;
    case LoginHeaders::none: break;
    }
    // A back-end whose profile names no login headers gets an empty map, not an error.
    return {};
}

HeaderMap LoginState::getRESTHeaderForJson(bool oracleHeaders, const JsonHeaderOptions& options) const
{
    if (oracleHeaders && !backendProfileOf(options.entityType).session.ownInstanceHeaders) {
        HeaderMap headers = _oracleCloudLoginMapData;
        // Replaces any content type stored at login with the one for the link type; only the copy
        // changes.
        headers["Content-Type"] = contentTypeFor(options.linkType);
        return headers;
    }

    const AppInstance* instance = options.appInstance;
    // A given instance wins outright: its code and authorization type count even when they are
    // empty, and those of the options are used only without an instance.
    const auto instanceCode = instance ? instance->instanceCode : options.instanceCode;
    const auto authorizationType = instance ? instance->authorizationType : options.authorizationType;

    HeaderMap headers;
    headers["Content-Type"] = contentTypeFor(options.linkType);
    const bool oauth = authorizationType == AuthorizationType::OAuth2
                       || authorizationType == AuthorizationType::OAuth2Local;
    // The branches exclude each other, so an OAuth2 instance without an identity token does not
    // fall back to the token lookup in the last one.
    if (instance && oauth) {
        // Without an identity token no bearer entry can be formed.
        if (StringExtension::isNotNull(instance->idToken))
            headers["authorization"] = "Bearer " + *instance->idToken;
    } else if (instance && authorizationType == AuthorizationType::basic) {
        headers["authorization"] =
            basicAuthorization(instance->userName.value_or(""), instance->password.value_or(""));
    } else {
        // Reached for the other authorization types and whenever no instance is given, even if the
        // options name basic or OAuth2. The instance's own token comes first, then the one kept in
        // jwsToken under the instance code; with neither, the headers hold just the content type.
        std::optional<std::string> token = instance ? instance->token : std::nullopt;
        if (!StringExtension::isNotNull(token) && instanceCode) {
            const auto kept = jwsToken.find(*instanceCode);
            if (kept != jwsToken.end())
                token = kept->second;
        }
        if (StringExtension::isNotNull(token))
            headers["authorization"] = "Bearer " + *token;
    }
    return headers;
}

HeaderMap LoginState::getRESTHeaderForSAP(bool isPostOrPatch) const
{
    HeaderMap headers = _sapCloudLoginMapData;
    // The held token is sent only with a post or patch. Other requests, and a post or patch while
    // no token is held, send "fetch", which asks an SAP server to issue one.
    headers["X-CSRF-Token"] = isPostOrPatch && StringExtension::isNotNull(currentCSRFToken) ? *currentCSRFToken : "fetch";
    return headers;
}

}  // namespace plexar
