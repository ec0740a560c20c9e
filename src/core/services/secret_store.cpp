/*
 * Keeps secrets in a map keyed by instance code and name together, so the same name under two
 * instances stays two separate secrets.
 */
#include "services/secret_store.h"

namespace plexar {

std::optional<std::string> InMemorySecretStore::get(const std::string& instanceCode, const std::string& name)
{
    const auto it = _secrets.find({instanceCode, name});
    if (it == _secrets.end())
        return std::nullopt;
    return it->second;
}

Result<> InMemorySecretStore::set(const std::string& instanceCode, const std::string& name, const std::string& value)
{
    // Overwrites a secret already kept under the same pair.
    _secrets[{instanceCode, name}] = value;
    return {};
}

Result<> InMemorySecretStore::remove(const std::string& instanceCode, const std::string& name)
{
    // Erasing an absent key does nothing, hence the success either way.
    _secrets.erase({instanceCode, name});
    return {};
}

}  // namespace plexar
