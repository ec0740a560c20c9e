#pragma once
// Secrets as a desktop keyring that cannot keep them keeps them: only for the running
// program, which it says, from the start where no keyring runs, or once it has been given
// one to keep (a running keyring whose prompt the user cancelled).
#include "services/secret_store.h"

namespace plexar::test {

class KeyringlessSecretStore final : public SecretStore {
public:
    static constexpr const char* kWarning = "Secrets are kept only until the program closes.";
    enum class Warns { fromTheStart, onceGivenASecret };

    explicit KeyringlessSecretStore(Warns warns = Warns::fromTheStart) : _warns(warns) {}

    std::optional<std::string> get(const std::string& code, const std::string& name) override
    {
        return _kept.get(code, name);
    }
    Result<> set(const std::string& code, const std::string& name, const std::string& value) override
    {
        _givenOne = true;
        return _kept.set(code, name, value);
    }
    Result<> remove(const std::string& code, const std::string& name) override { return _kept.remove(code, name); }
    std::optional<std::string> warning() override
    {
        if (_warns == Warns::onceGivenASecret && !_givenOne)
            return std::nullopt;
        return kWarning;
    }

private:
    InMemorySecretStore _kept;
    Warns _warns;
    bool _givenOne = false;
};

}  // namespace plexar::test
