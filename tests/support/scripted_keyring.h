#pragma once
// A desktop credential store that answers as the test tells it: it keeps what it is given
// unless a scripted answer (a refusal, no store at all) stands in for its reads or writes.
#include <QString>

#include <map>
#include <optional>

#include "platform/keychain_secret_store.h"

namespace plexar::test {

class ScriptedKeyring final : public Keyring {
public:
    KeyringAnswer read(const QString& key) override
    {
        if (readAnswer)
            return *readAnswer;
        const auto found = entries.find(key);
        return found == entries.end() ? KeyringAnswer{KeyringAnswer::Outcome::notFound, {}}
                                      : KeyringAnswer{KeyringAnswer::Outcome::done, found->second};
    }
    KeyringAnswer write(const QString& key, const QString& text) override
    {
        if (writeAnswer)
            return *writeAnswer;
        entries[key] = text;
        return {};
    }
    KeyringAnswer remove(const QString& key) override
    {
        return entries.erase(key) ? KeyringAnswer{} : KeyringAnswer{KeyringAnswer::Outcome::notFound, {}};
    }

    std::map<QString, QString> entries;
    std::optional<KeyringAnswer> readAnswer;
    std::optional<KeyringAnswer> writeAnswer;
};

}  // namespace plexar::test
