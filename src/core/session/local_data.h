#pragma once
// The session's local database, and the front of its local tables, for the core code that
// works on the session it is given.
#include "definition/local_data_repository.h"

namespace plexar {

class DbConnection;
class SecretStore;
class Session;

// The database and the secret store of the session's core services.
DbConnection& databaseOf(Session& session);
SecretStore& secretsOf(Session& session);

// The local tables of the session's database; instance rows keep their secrets in the
// session's secret store.
LocalDataRepository localData(Session& session);

}  // namespace plexar
