/*
 * Builds a repository on the database and secret store the session's services hold.
 */
#include "session/local_data.h"

#include "session/session.h"

namespace plexar {

LocalDataRepository localData(Session& session)
{
    return LocalDataRepository(*session.services().database, *session.services().secrets);
}

}  // namespace plexar
