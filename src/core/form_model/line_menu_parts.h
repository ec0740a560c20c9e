#pragma once
// What the choices of a line menu work with: the sources of a new row's default-value
// tokens and of its id, the local tables a local line is read from and deleted in, and the
// REST clients a line of a back-end is deleted through. They outlive the choice.
#include "backend/rest_service.h"
#include "definition/local_data_repository.h"
#include "session/default_value_tokens.h"

namespace plexar {

class Session;

struct LineMenuParts {
    TokenSources tokens;
    LocalDataRepository localTables;
    RestClients clients;

    // The session's.
    static LineMenuParts of(Session& session);
};

}  // namespace plexar
