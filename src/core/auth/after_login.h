#pragma once
// What a login answer tells the client about the user: the bearer token of the instance,
// the organisation lists of values, the role access of Oracle-Cloud-similar back-ends,
// the client-security switch and the user's own record. Everything goes into the
// logins and lists of values it is given; nothing is written to the database.
#include "definition/app_instance.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class LoginState;
class ValueListCache;

class AfterLogin {
public:
    // Stores the members of `answer` (a decoded JSON object) for `appInstance`, whose token
    // field receives the token too. True when the answer carries a non-empty token text
    // (directly or as the "token" member of an object); false, a failed login, when the
    // token is missing, null or empty; the other members are stored either way.
    // Fails when "token" is of another kind or "userDetails" is text that is not a JSON
    // object; the members handled before the failure stay stored.
    static Result<bool> updatesAfterLogin(LoginState& logins, ValueListCache& valueLists, const Json& answer,
                                          AppInstance& appInstance);

    AfterLogin() = delete;
};

}  // namespace plexar
