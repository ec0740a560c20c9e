#pragma once
// What opening a result row's record works with: the back-end's parts (the settings and
// logins its address is made from, the REST clients that load a record asked for by id),
// and the documents the loaded record is kept among. They outlive the opening.
#include "backend/backend_parts.h"

namespace plexar {

class DocumentCache;
class Session;

struct RecordOpenParts {
    BackendParts backend;
    DocumentCache& documents;

    // The session's; its services must be installed.
    static RecordOpenParts of(Session& session);
};

}  // namespace plexar
