#pragma once
// The instances of the back-ends a session offers for login.
#include <optional>
#include <vector>

#include "definition/app_instance.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;
class Log;
class LoginState;

// The instances offered for login: reads instances and applications from the local tables
// afresh when `reload` or when no applications are loaded; then the logins keep each
// instance once per installed application of its code (all of them when there are no
// applications). An instance read again keeps the tokens its sign-in gave it.
// Fails when the instances cannot be read.
Result<std::optional<std::vector<AppInstance>>> setAppAndInstances(LoginState& logins,
                                                                   const LocalDataRepository& localTables,
                                                                   const Log& log, bool reload);
// The instance of the local configuration tables.
AppInstance defaultLocalInstance();

}  // namespace plexar
