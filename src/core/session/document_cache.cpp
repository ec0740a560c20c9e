/*
 * Keeps shared read-only documents in a map by address. Whoever found one holds a share, so it
 * outlives being forgotten or replaced here.
 */
#include "session/document_cache.h"

namespace plexar {

std::shared_ptr<const FormHeader> DocumentCache::find(const std::string& address) const
{
    const auto found = _documents.find(address);
    return found == _documents.end() ? nullptr : found->second;
}

void DocumentCache::keep(const std::string& address, std::shared_ptr<const FormHeader> document)
{
    _documents[address] = std::move(document);
}

void DocumentCache::forget(const std::string& address)
{
    _documents.erase(address);
}

void DocumentCache::forgetMatching(const std::function<bool(const FormHeader&)>& matches)
{
    // An address can hold a null document; it is passed over, so `matches` always gets a real one.
    std::erase_if(_documents, [&](const auto& entry) { return entry.second && matches(*entry.second); });
}

}  // namespace plexar
