/*
 * Collects from a session what a search works with, and builds the local tables anew at each call.
 */
#include "search/search_parts.h"

#include "session/search_result_cache.h"
#include "session/session.h"

namespace plexar {

SearchParts SearchParts::of(Session& session)
{
    return SearchParts{BackendParts::of(session), session.searchResults(), session.services()};
}

LocalDataRepository SearchParts::localTables() const
{
    // Both pointers are dereferenced unchecked, so the database and the secrets must be installed
    // before this call.
    return LocalDataRepository(*services.database, *services.secrets);
}

}  // namespace plexar
