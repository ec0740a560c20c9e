#include "session/local_data.h"

#include "session/session.h"

namespace plexar {

DbConnection& databaseOf(Session& session)
{
    return *session.services().database;
}

SecretStore& secretsOf(Session& session)
{
    return *session.services().secrets;
}

LocalDataRepository localData(Session& session)
{
    return LocalDataRepository(databaseOf(session), secretsOf(session));
}

}  // namespace plexar
