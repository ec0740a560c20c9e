#pragma once
// The session's cache of the documents read, keyed by their entity path (or URL): an open
// form serves its record from here again. No size bound; emptied when a login starts.
#include <map>
#include <memory>
#include <string>

#include "session/login_cache.h"
#include "session/session.h"

namespace plexar {

struct FormHeader;

class DocumentCache final : public LoginCache {
public:
    // The session's cache.
    static DocumentCache& of(Session& session) { return session.loginCache<DocumentCache>(); }

    std::map<std::string, std::shared_ptr<FormHeader>>& formHeaderMap() { return _documents; }
    void clear() override { _documents.clear(); }

private:
    std::map<std::string, std::shared_ptr<FormHeader>> _documents;
};

}  // namespace plexar
