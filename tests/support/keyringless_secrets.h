#pragma once
// Secrets as a desktop without a running keyring keeps them: only for the running
// program, which it says.
#include "platform/secret_store.h"

namespace plexar::test {

class KeyringlessSecretStore final : public SecretStore {
public:
    static constexpr const char* kWarning = "Secrets are kept only until the program closes.";

    std::optional<std::string> get(const std::string& code, const std::string& name) override
    {
        return _kept.get(code, name);
    }
    Result<> set(const std::string& code, const std::string& name, const std::string& value) override
    {
        return _kept.set(code, name, value);
    }
    Result<> remove(const std::string& code, const std::string& name) override { return _kept.remove(code, name); }
    std::optional<std::string> warning() override { return kWarning; }

private:
    InMemorySecretStore _kept;
};

}  // namespace plexar::test
