/*
 * Keeps the login session of each back-end type together with request headers prepared from it,
 * and builds the headers of single requests. Storing or removing a login goes through
 * setLoginMapData, which rebuilds the prepared map of that type. The request builders copy a
 * prepared map and add their own entries, or build headers from an instance and its tokens. Code
 * that changes _activeSessionsMap directly must call setLoginMapData itself, or the prepared
 * headers go stale.
 */
#include "state/global_states.h"

#include "definition/backend_profile.h"
#include "util/base64.h"
#include "util/content_types.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {

namespace {

// User name and password are joined by a colon before encoding: "a" and "b" become "a:b" and then
// "Basic YTpi".
std::string basicAuthorization(std::string_view userName, std::string_view password)
{
    return "Basic " + encodeBase64(std::string(userName) + ":" + std::string(password));
}

// The basic entry of a session's credentials, trimmed; none for a session without any
// (an OAuth2 login).
std::optional<std::string> sessionAuthorization(const LoginSession& session)
{
    // Both must be missing to give none. A user name "a" without a password still gives an entry,
    // made from "a:".
    if (!session.username && !session.password)
        return std::nullopt;
    return basicAuthorization(trimText(session.username.value_or("")), trimText(session.password.value_or("")));
}

// The API key entry when the instance has a key, else the session's basic entry.
void putSapCredentials(HeaderMap& headers, const LoginSession& session)
{
    // The two are exclusive: with an API key no Authorization entry is written, even when the
    // session also has a user name.
    if (session.instance && StringExtension::isNotNull(session.instance->loginKey))
        headers["APIKey"] = *session.instance->loginKey;
    else if (const auto authorization = sessionAuthorization(session))
        headers["Authorization"] = *authorization;
}

}  // namespace

void GlobalStates::storeLoginSession(Session& session, EntityType entityType, LoginSession login)
{
    // The map is updated first because the rebuild reads the login back from it.
    session._activeSessionsMap[entityType] = std::move(login);
    setLoginMapData(session, entityType);
}

void GlobalStates::removeLoginSession(Session& session, EntityType entityType)
{
    session._activeSessionsMap.erase(entityType);
    // With the session already erased, the rebuild stops after clearing, which leaves the prepared
    // headers empty.
    setLoginMapData(session, entityType);
}

std::optional<LoginSession> GlobalStates::getLoginSession(const Session& session, EntityType entityType)
{
    const auto found = session._activeSessionsMap.find(entityType);
    if (found == session._activeSessionsMap.end())
        return std::nullopt;
    return found->second;
}

void GlobalStates::setLoginMapData(Session& session, EntityType entityType)
{
    // The back-end profile, not the entity type itself, selects the map to fill. getLoginMapData
    // uses the same profile field, so a new kind of login headers has to be added to both
    // switches.
    const LoginHeaders login = backendProfileOf(entityType).session.loginHeaders;
    HeaderMap* headers = nullptr;
    switch (login) {
    case LoginHeaders::oracleCloud: headers = &session._oracleCloudLoginMapData; break;
    case LoginHeaders::sapOnPremise: headers = &session._sapOnPremiseLoginMapData; break;
    case LoginHeaders::sapCloud: headers = &session._sapCloudLoginMapData; break;
    case LoginHeaders::none: return;
    }
    // Cleared before the lookup, so neither a removed login nor a switch from password to API key
    // leaves old entries behind.
    headers->clear();
    const auto active = session._activeSessionsMap.find(entityType);
    if (active == session._activeSessionsMap.end())
        return;
    if (login == LoginHeaders::oracleCloud) {
        // An OAuth2 login without user name and password gets just the content type here.
        if (const auto authorization = sessionAuthorization(active->second))
            (*headers)["authorization"] = *authorization;
        (*headers)["Content-Type"] = kJsonContentType;
        return;
    }
    (*headers)["Accept"] = kJsonContentType;
    putSapCredentials(*headers, active->second);
}

HeaderMap GlobalStates::getLoginMapData(const Session& session, EntityType entityType)
{
    switch (backendProfileOf(entityType).session.loginHeaders) {
    case LoginHeaders::oracleCloud: return session._oracleCloudLoginMapData;
    case LoginHeaders::sapOnPremise: return session._sapOnPremiseLoginMapData;
    case LoginHeaders::sapCloud: return session._sapCloudLoginMapData;
    case LoginHeaders::none: break;
    }
    return {};
}

HeaderMap GlobalStates::getRESTHeaderForJson(const Session& session, bool oracleHeaders,
                                             const JsonHeaderOptions& options)
{
    // Types whose profile asks for their own instance headers skip this branch even when
    // oracleHeaders is true. The content type of the prepared copy is replaced to suit the link
    // type.
    if (oracleHeaders && !backendProfileOf(options.entityType).session.ownInstanceHeaders) {
        HeaderMap headers = session._oracleCloudLoginMapData;
        headers["Content-Type"] = contentTypeFor(options.linkType);
        return headers;
    }

    const AppInstance* instance = options.appInstance;
    // A given instance decides both values, even when its own are empty; the options are then not
    // consulted.
    const auto instanceCode = instance ? instance->instanceCode : options.instanceCode;
    const auto authorizationType = instance ? instance->authorizationType : options.authorizationType;

    HeaderMap headers;
    headers["Content-Type"] = contentTypeFor(options.linkType);
    const bool oauth = authorizationType == AuthorizationType::OAuth2
                       || authorizationType == AuthorizationType::OAuth2Local;
    // An OAuth2 instance without an identity token gets no authorization entry at all: its other
    // token is not tried.
    if (instance && oauth) {
        // Without an identity token no bearer entry can be formed.
        if (StringExtension::isNotNull(instance->idToken))
            headers["authorization"] = "Bearer " + *instance->idToken;
    } else if (instance && authorizationType == AuthorizationType::basic) {
        // These credentials are encoded as stored, whereas those of a login session are trimmed
        // first.
        headers["authorization"] =
            basicAuthorization(instance->userName.value_or(""), instance->password.value_or(""));
    } else {
        // Both branches above need an instance, so a call that gives just an instance code ends
        // here. The instance's own token comes first, then the one kept in jwsToken under the
        // code; with neither, the request goes out without an authorization entry.
        std::optional<std::string> token = instance ? instance->token : std::nullopt;
        if (!StringExtension::isNotNull(token) && instanceCode) {
            const auto kept = session.logins.jwsToken.find(*instanceCode);
            if (kept != session.logins.jwsToken.end())
                token = kept->second;
        }
        if (StringExtension::isNotNull(token))
            headers["authorization"] = "Bearer " + *token;
    }
    return headers;
}

HeaderMap GlobalStates::getRESTHeaderForSAP(const Session& session, bool isPostOrPatch)
{
    // Working on a copy keeps the CSRF entry out of the prepared login headers.
    HeaderMap headers = session._sapCloudLoginMapData;
    const auto& token = session.logins.currentCSRFToken;
    // The value "fetch" asks a SAP service to send a token with its reply, which later writing
    // requests must present. A known token "T" is therefore sent on POST or PATCH, while a read
    // sends "fetch" even when "T" is known.
    headers["X-CSRF-Token"] = isPostOrPatch && StringExtension::isNotNull(token) ? *token : "fetch";
    return headers;
}

}  // namespace plexar
