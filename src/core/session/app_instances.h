#pragma once
// The instances of the back-ends a session offers for login.
#include <optional>
#include <vector>

#include "definition/app_instance.h"
#include "session/global_settings.h"
#include "util/result.h"

namespace plexar {

class Session;

// The instances offered for login: reads instances and applications afresh when `reload`
// or when no applications are loaded; then keeps each instance once per installed
// application of its code (all of them when there are no applications). An instance
// read again keeps the tokens its sign-in gave it.
// Fails when the instances cannot be read.
Result<std::optional<std::vector<AppInstance>>> setAppAndInstances(Session& session, bool reload);
// The instance of the local configuration tables.
AppInstance defaultLocalInstance();

}  // namespace plexar
