#pragma once
// The systems the generic code serves where nothing it holds names one: an instance
// without a type, a module dashboard given neither a type nor an instance, the menu paths
// the generators write from descriptions rather than from a back-end's reply, a list of
// values without a type, and the logins that serve a role whichever system a record is of.
// Each system's profile says which of these roles it plays (SystemRoles); the generic code
// asks for the role: typePlaying(&SystemRoles::typesDocumentedApis).
#include "backend/backend_profile.h"
#include "util/enums.h"

namespace plexar {

// The type of the system that plays the role; every role has one.
EntityType typePlaying(bool SystemRoles::*role);

}  // namespace plexar
