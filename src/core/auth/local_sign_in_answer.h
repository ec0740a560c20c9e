#pragma once
// The answer of the local sign-in server (authorization type OAuth2Local): its "code"
// parameter is the Base64 of the login answer itself, a JSON object holding the user's
// token, name, roles and client-security switch (AfterLogin). Any process of the machine
// can send such an answer to the login listener, so nothing of it is kept before the
// instance's service has accepted its token.
#include <string>

#include "auth/authorization_code_grant.h"
#include "definition/app_instance.h"
#include "services/http_transport.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

struct LocalSignInAnswer {
    Json loginAnswer;  // the decoded JSON object
    std::string token;
};

// Decodes the answer's "code". Fails for a code that is not the Base64 of a JSON object,
// and for a login answer whose "token" is missing, empty, not text, or holds a line break
// or a NUL character: no service could accept it.
Result<LocalSignInAnswer> readLocalSignInAnswer(const QueryParams& answer);

// Asks the instance's service whether it accepts `token`, at the root of the instance's
// REST API (its Host Name and its application's base path): the same GET without a token
// must be refused (401 or 403) and with "Bearer <token>" answered with a success (2xx),
// at that very address. Fails, saying why, when the service answers the token otherwise
// (a refusal, any other status, a redirect), cannot be reached, answers with a failure of
// its own (5xx), or answers alike without a token, so that it cannot tell the token's user
// from anyone.
Result<> confirmTokenWithService(HttpTransport& transport, const AppInstance& instance, const std::string& token);

}  // namespace plexar
