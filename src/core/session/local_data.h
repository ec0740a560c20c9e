#pragma once
// The front of the session's local tables, for the code that works on the session it is
// given (its database and secret store are the repository's database() and secrets()).
#include "definition/local_data_repository.h"

namespace plexar {

class Session;

// The local tables of the session's database; instance rows keep their secrets in the
// session's secret store.
LocalDataRepository localData(Session& session);

}  // namespace plexar
