#pragma once
// The headers of requests made with the run's logins. The session's LoginState keeps the
// logins as they were given; the headers a system prepares from its login are asked of
// its object (BackendSystem::loginHeaders) whenever a request needs them, so no request
// carries the credentials of an earlier login.
#include <optional>
#include <string>
#include <string_view>

#include "definition/app_instance.h"
#include "session/header_map.h"
#include "util/enums.h"

namespace plexar {

struct LoginSession;
class LoginState;

// The named choices of getRESTHeaderForJson.
struct JsonHeaderOptions {
    const AppInstance* appInstance = nullptr;  // when given, its code, token and authorization win
    std::optional<AuthorizationType> authorizationType{};
    std::optional<EntityType> entityType{};
    std::optional<std::string> instanceCode{};
    std::optional<HrefLinkType> linkType{};
};

// The Content-Type of a request that follows an "action" link (the Cloud REST services'
// form of a call), else JSON.
std::string contentTypeFor(std::optional<HrefLinkType> linkType);

// "Basic " and the Base64 of "<user>:<password>".
std::string basicAuthorization(std::string_view userName, std::string_view password);
// The basic entry of a session's credentials, trimmed; none for a session without any
// (an OAuth2 login).
std::optional<std::string> sessionAuthorization(const LoginSession& session);

// The headers the system of the type prepares from its login (empty for types without).
HeaderMap getLoginMapData(const LoginState& logins, EntityType entityType);
// The headers of a JSON request. `oracleHeaders` (unless the type sends its own
// instance's) gives the Oracle Cloud login's; otherwise they come from the options.
HeaderMap getRESTHeaderForJson(const LoginState& logins, bool oracleHeaders, const JsonHeaderOptions& options = {});
// The headers of a SAP cloud request; one CSRF entry: the last token on POST/PATCH
// ("fetch" while none is known), "fetch" otherwise.
HeaderMap getRESTHeaderForSAP(const LoginState& logins, bool isPostOrPatch = false);

}  // namespace plexar
