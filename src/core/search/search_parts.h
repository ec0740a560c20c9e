#pragma once
// What a search works with: the logins and settings that say whom it asks and how, the
// REST clients that fetch the back-ends' pages, the session's cache of pages, and the
// installed services, whose database holds the local tables and whose log takes what a
// local search could not read. They outlive every search made with them; the services are
// read when a search runs, so a search made before other services were installed uses
// the new ones.
#include "backend/rest_service.h"
#include "definition/local_data_repository.h"

namespace plexar {

struct CoreServices;
class GlobalSettings;
class Log;
class LoginState;
class SearchResultCache;
class Session;

struct SearchParts {
    const LoginState& logins;
    const GlobalSettings& settings;
    RestClients clients;
    SearchResultCache& cache;
    const CoreServices& services;

    // The session's.
    static SearchParts of(Session& session);

    // The local tables of the services' database.
    LocalDataRepository localTables() const;
    const Log& log() const;
};

}  // namespace plexar
