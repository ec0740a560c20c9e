/*
 * Builds the headers of requests from a stored login or from an app instance. getRESTHeaderForJson
 * chooses between the two, while getRESTHeaderForSAP starts from the SAP login's headers and sets
 * the CSRF entry. Login headers are requested from the backend system on every call, and the
 * entries added here go into the returned map alone.
 */
#include "backend/login_headers.h"

#include "backend/backend_system.h"
#include "session/login_state.h"
#include "util/base64.h"
#include "util/content_types.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {

std::string contentTypeFor(std::optional<HrefLinkType> linkType)
{
    return linkType == HrefLinkType::action ? "application/vnd.oracle.adf.action+json" : std::string(kJsonContentType);
}

std::string basicAuthorization(std::string_view userName, std::string_view password)
{
    return "Basic " + encodeBase64(std::string(userName) + ":" + std::string(password));
}

std::optional<std::string> sessionAuthorization(const LoginSession& session)
{
    // One of the two is enough. The missing one counts as empty, so user "ann" without a password
    // encodes "ann:".
    if (!session.username && !session.password)
        return std::nullopt;
    return basicAuthorization(trimText(session.username.value_or("")), trimText(session.password.value_or("")));
}

HeaderMap getLoginMapData(const LoginState& logins, EntityType entityType)
{
    const auto session = logins.getLoginSession(entityType);
    // The pointer refers to the local copy of the session and is valid only during this call; null
    // stands for no login.
    return backendSystemOf(entityType).loginHeaders(session ? &*session : nullptr);
}

HeaderMap getRESTHeaderForJson(const LoginState& logins, bool oracleHeaders, const JsonHeaderOptions& options)
{
    if (oracleHeaders && !backendSystemOf(options.entityType).profile().session.ownInstanceHeaders) {
        HeaderMap headers = getLoginMapData(logins, EntityType::oracleCloud);
        headers["Content-Type"] = contentTypeFor(options.linkType);
        return headers;
    }

    const AppInstance* instance = options.appInstance;
    // A given instance replaces the options even where its own field is empty: without a code of
    // its own, options.instanceCode is not consulted.
    const auto instanceCode = instance ? instance->instanceCode : options.instanceCode;
    const auto authorizationType = instance ? instance->authorizationType : options.authorizationType;

    HeaderMap headers;
    headers["Content-Type"] = contentTypeFor(options.linkType);
    const bool oauth = authorizationType == AuthorizationType::OAuth2
                       || authorizationType == AuthorizationType::OAuth2Local;
    // An OAuth2 instance without an identity token gets no authorization entry; it does not fall
    // back to the tokens below.
    if (instance && oauth) {
        // Without an identity token no bearer entry can be formed.
        if (StringExtension::isNotNull(instance->idToken))
            headers["authorization"] = "Bearer " + *instance->idToken;
    } else if (instance && authorizationType == AuthorizationType::basic) {
        headers["authorization"] =
            basicAuthorization(instance->userName.value_or(""), instance->password.value_or(""));
    } else {
        std::optional<std::string> token = instance ? instance->token : std::nullopt;
        // The instance's own token comes first, then the one kept under the instance code.
        if (!StringExtension::isNotNull(token) && instanceCode) {
            const auto kept = logins.jwsToken().find(*instanceCode);
            if (kept != logins.jwsToken().end())
                token = kept->second;
        }
        if (StringExtension::isNotNull(token))
            headers["authorization"] = "Bearer " + *token;
    }
    return headers;
}

HeaderMap getRESTHeaderForSAP(const LoginState& logins, bool isPostOrPatch)
{
    HeaderMap headers = getLoginMapData(logins, EntityType::sapHanaCloud);
    headers["X-CSRF-Token"] =
        isPostOrPatch && StringExtension::isNotNull(logins.currentCSRFToken()) ? *logins.currentCSRFToken() : "fetch";
    return headers;
}

}  // namespace plexar
