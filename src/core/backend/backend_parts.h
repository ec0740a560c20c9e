#pragma once
// What work that reaches the back-ends reads with: the logins whose instances and headers
// it uses, the settings of the addresses, the REST clients that send its requests and the
// log of what it could not use. The parts of each such work (a list of values, a lookup, a
// record opened, a tab loaded, a pre-fill, an item looked up) hold it beside their own.
#include <memory>

#include "backend/rest_service.h"

namespace plexar {

class GlobalSettings;
class Log;
class LoginState;
class Session;

// They outlive the work.
struct BackendParts {
    const LoginState& logins;
    const GlobalSettings& settings;
    RestClients clients;
    std::shared_ptr<const Log> log;

    // The session's; its services must be installed.
    static BackendParts of(Session& session);
};

}  // namespace plexar
