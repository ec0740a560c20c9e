#include "search/search_parts.h"

#include "session/search_result_cache.h"
#include "session/session.h"

namespace plexar {

SearchParts SearchParts::of(Session& session)
{
    return SearchParts{session.logins(), session.settings(), RestClients::of(session), session.searchResults(),
                       session.services()};
}

LocalDataRepository SearchParts::localTables() const
{
    return LocalDataRepository(*services.database, *services.secrets);
}

const Log& SearchParts::log() const { return *services.log; }

}  // namespace plexar
