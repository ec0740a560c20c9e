#pragma once
// What an open form's record is read and saved with, handed on to its repository: the
// installed services (read at each use: the local tables, the log), the session's caches of
// definitions, values and documents, and the parts of a back-end save (its REST clients,
// token sources and reply handling). They outlive the form.
#include "backend/lov/lov_cloud.h"
#include "definition/local_data_repository.h"
#include "form/child_forms.h"
#include "form/form_header_repository_cloud.h"
#include "services/core_services.h"

namespace plexar {

class DefinitionCaches;
class DocumentCache;
class Session;
class ValueListCache;

struct FormRecordParts {
    const CoreServices& services;
    DefinitionCaches& definitions;
    ValueListCache& valueLists;
    DocumentCache& documents;
    SaveRequestParts save;

    // The local tables of the services' database; instance rows keep their secrets in
    // the services' secret store.
    LocalDataRepository local() const;
    const Log& log() const { return *services.log; }

    // What finding the document's child tabs works with.
    ChildTabParts childTabs() const;
    // What reads the form's lists of values.
    ValueListReads valueListReads() const;

    // The session's; its services must be installed.
    static FormRecordParts of(Session& session);
};

}  // namespace plexar
