#pragma once
// The session's cache of the documents read, keyed by their entity path (or URL): an open
// form serves its record from here again. No size bound; emptied when a login starts.
#include <functional>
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

    // The document kept under the address; null when none is.
    std::shared_ptr<FormHeader> find(const std::string& address) const;
    // Keeps the document under the address, in place of one kept before.
    void keep(const std::string& address, std::shared_ptr<FormHeader> document);
    void forget(const std::string& address);
    // Forgets every document kept for which `matches` holds.
    void forgetMatching(const std::function<bool(const FormHeader&)>& matches);
    bool empty() const { return _documents.empty(); }
    void clear() override { _documents.clear(); }

private:
    std::map<std::string, std::shared_ptr<FormHeader>> _documents;
};

}  // namespace plexar
