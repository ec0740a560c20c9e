#pragma once
// What opening a result row's record works with: the settings and logins its address is
// made from, the REST clients that load a record asked for by id, and the documents the
// loaded record is kept among. They outlive the opening.
#include "backend/rest_service.h"

namespace plexar {

class DocumentCache;
class GlobalSettings;
class LoginState;
class Session;

struct RecordOpenParts {
    const GlobalSettings& settings;
    const LoginState& logins;
    RestClients clients;
    DocumentCache& documents;

    // The session's; its services must be installed.
    static RecordOpenParts of(Session& session);
};

}  // namespace plexar
