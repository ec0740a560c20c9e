#pragma once
// The session's cache of the documents read, keyed by their entity path (or URL): an open
// form serves its record from here again. What it keeps nobody changes: a form that serves a
// document works on a copy of its own (form/form_header_snapshot.h), and a changed document
// replaces the kept one only through keep. No size bound; emptied when a login starts.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace plexar {

struct FormHeader;

class DocumentCache final {
public:
    // The document kept under the address; null when none is.
    std::shared_ptr<const FormHeader> find(const std::string& address) const;
    // Keeps `document` under the address, in place of one kept before. The document is one
    // no holder changes any more: a copy made for the cache (snapshotOf).
    void keep(const std::string& address, std::shared_ptr<const FormHeader> document);
    void forget(const std::string& address);
    // Forgets every document kept for which `matches` holds.
    void forgetMatching(const std::function<bool(const FormHeader&)>& matches);
    void clear() { _documents.clear(); }

private:
    std::map<std::string, std::shared_ptr<const FormHeader>> _documents;
};

}  // namespace plexar
