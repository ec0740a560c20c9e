#pragma once
// Secrets of back-end instances (passwords, API keys, OAuth client secrets), kept out of
// the local database. Each secret is named within its instance's code. The desktop build
// keeps them in the system's credential store.
//
// Use it from one thread at a time (the core worker).
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "util/result.h"

namespace plexar {

class SecretStore {
public:
    virtual ~SecretStore() = default;

    // None when no secret is kept under the name, or when it cannot be read.
    virtual std::optional<std::string> get(const std::string& instanceCode, const std::string& name) = 0;
    virtual Result<> set(const std::string& instanceCode, const std::string& name, const std::string& value) = 0;
    // Removing a secret that is not kept succeeds.
    virtual Result<> remove(const std::string& instanceCode, const std::string& name) = 0;

    // A text for the user when secrets cannot be kept as they should be (for example only
    // until the program closes); none while all is well. May ask the store, once.
    virtual std::optional<std::string> warning() { return std::nullopt; }
};

// Secrets kept only as long as the object: tests, and the fallback where the system
// offers no credential store.
class InMemorySecretStore final : public SecretStore {
public:
    std::optional<std::string> get(const std::string& instanceCode, const std::string& name) override;
    Result<> set(const std::string& instanceCode, const std::string& name, const std::string& value) override;
    Result<> remove(const std::string& instanceCode, const std::string& name) override;

private:
    std::map<std::pair<std::string, std::string>, std::string> _secrets;
};

}  // namespace plexar
