// The secret columns of back-end instances live in a SecretStore, keyed by the
// instance's code and the column name; the table keeps them empty.
#include <map>

#include "definition/app_instance.h"
#include "definition/secret_columns.h"
#include "services/secret_store.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// Gives a reference into the instance, so assigning to it changes the field. Any column but the
// first two ends at `secret`: a column added to kSecretColumns needs a branch here, or its value
// would overwrite the client secret.
std::optional<std::string>& secretField(AppInstance& instance, std::string_view column)
{
    if (column == "password")
        return instance.password;
    if (column == "login_key")
        return instance.loginKey;
    return instance.secret;
}
}  // namespace

// Accepts "login_key" and "loginKey" alike. The view returned points into kSecretColumns, not into
// `key`, so toStoredRow can keep it as a map key after the entry it came from is gone.
std::optional<std::string_view> secretColumnOf(std::string_view key)
{
    for (const auto column : AppInstance::kSecretColumns) {
        if (key == column || key == StringExtension::snakeToCamelCase(column))
            return column;
    }
    return std::nullopt;
}

AppInstance AppInstance::withSecretsFrom(SecretStore& store) const
{
    AppInstance copy = *this;
    if (!StringExtension::isNotNull(instanceCode))
        return copy;
    for (const auto column : kSecretColumns) {
        if (auto kept = store.get(*instanceCode, std::string(column)))
            secretField(copy, column) = std::move(kept);
    }
    return copy;
}

Result<Json> AppInstance::toStoredRow(const Json& row, SecretStore& store)
{
    Json stored = row;
    std::map<std::string_view, Json> given;  // by column; the last entry naming one wins
    for (auto& [key, value] : stored.items()) {
        if (const auto column = secretColumnOf(key)) {
            given[*column] = value;
            // Each spelling is emptied, even when a row carries both; the value was copied out
            // just before.
            value = nullptr;
        }
    }
    if (given.empty())
        return stored;

    const auto code = fromMap(row).instanceCode;
    const bool codeSet = StringExtension::isNotNull(code);
    for (const auto& [column, value] : given) {
        const std::string text = value.is_null() ? std::string() : textForm(value);
        if (!codeSet) {
            // Without a code there is no place in the store to clear, so an empty secret is passed
            // over; a filled one is an error.
            if (text.empty())
                continue;
            return Error{"The instance's " + std::string(column)
                         + " cannot be kept: its Instance Code is empty. Give the instance a code."};
        }
        auto kept = text.empty() ? store.remove(*code, std::string(column))
                                 : store.set(*code, std::string(column), text);
        if (!kept)
            return Error{kept.error()};
    }
    return stored;
}

Result<> AppInstance::moveSecrets(SecretStore& store, const std::string& oldCode, const std::string& newCode)
{
    // Without this check each secret would be written and then removed under the same code, and so
    // be lost.
    if (oldCode == newCode)
        return {};
    for (const auto column : kSecretColumns) {
        const std::string name(column);
        const auto value = store.get(oldCode, name);
        // A secret missing under the old code is also removed under the new one, so a value left
        // there earlier cannot attach itself to this instance.
        auto moved = value ? store.set(newCode, name, *value) : store.remove(newCode, name);
        if (!moved)
            return moved;
        if (auto removed = store.remove(oldCode, name); !removed)
            return removed;
    }
    return {};
}

Result<> AppInstance::forgetSecrets(SecretStore& store, const std::string& instanceCode)
{
    for (const auto column : kSecretColumns) {
        if (auto removed = store.remove(instanceCode, std::string(column)); !removed)
            return removed;
    }
    return {};
}

}  // namespace plexar
