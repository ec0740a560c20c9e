/*
 * Passes instance rows through the secret store on their way to the table. The named values go to
 * AppInstance, which gives back the columns to write, and these are laid over the original row.
 * When the instance code changes, the secrets are first moved to the new code. After a delete, the
 * same code lookup serves to forget them.
 */
#include "definition/instance_secret_rows.h"

#include "definition/app_instance.h"
#include "definition/secret_columns.h"
#include "services/core_services.h"
#include "services/secret_store.h"
#include "util/log.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

// The column name is tried before the camelCase key, and a value that is not usable text passes
// the turn to the next key.
std::optional<std::string> instanceCodeOf(const Json& row)
{
    for (const char* key : {"instance_code", "instanceCode"})
        if (row.contains(key) && row[key].is_string() && StringExtension::isNotNull(row[key]))
            return row[key].get<std::string>();
    return std::nullopt;
}

}  // namespace

Result<Json> rowWithoutSecrets(SecretStore& secrets, const Json& row, const std::optional<std::string>& previousCode)
{
    // A secret left empty in a form means "keep what is stored": it is not named.
    Json named = Json::object();
    for (const auto& [key, value] : row.items()) {
        const bool secretKey = secretColumnOf(key).has_value();
        if (!secretKey || StringExtension::isNotNull(value))
            named[key] = value;
    }
    const auto code = instanceCodeOf(row);
    if (previousCode && code && *previousCode != *code) {
        // Comes before toStoredRow, so a failed move ends the call with the new values not yet
        // handed over.
        if (auto moved = AppInstance::moveSecrets(secrets, *previousCode, *code); !moved)
            return Error{moved.error()};
    }
    auto stored = AppInstance::toStoredRow(named, secrets);
    if (!stored)
        return stored;
    // Starting from the full row keeps the empty secret keys that were held back from named.
    Json result = row;
    for (const auto& [key, value] : stored->items())
        result[key] = value;
    return result;
}

void forgetInstanceSecrets(SecretStore& secrets, const Json& deletedRow, const Log& log)
{
    if (const auto code = instanceCodeOf(deletedRow)) {
        if (auto forgotten = AppInstance::forgetSecrets(secrets, *code); !forgotten)
            log.write("Secrets of a deleted instance could not be removed: " + forgotten.error());
    }
}

bool givesSecret(const Json& row)
{
    if (!row.is_object())
        return false;
    for (const auto& [key, value] : row.items())
        if (secretColumnOf(key) && StringExtension::isNotNull(value))
            return true;
    return false;
}

}  // namespace plexar
