#pragma once
// What a search works with: the parts that reach the back-ends (the logins and settings
// that say whom it asks and how, the REST clients that fetch their pages, the log that takes
// what a search could not read), the session's cache of pages, and the installed services,
// whose database holds the local tables. They outlive every search made with them; the
// services are read when a search runs, so a search made before other services were
// installed reads the new database.
#include "backend/backend_parts.h"
#include "definition/local_data_repository.h"

namespace plexar {

struct CoreServices;
class SearchResultCache;
class Session;

struct SearchParts {
    BackendParts backend;
    SearchResultCache& cache;
    const CoreServices& services;

    // The session's.
    static SearchParts of(Session& session);

    // The local tables of the services' database.
    LocalDataRepository localTables() const;
};

}  // namespace plexar
