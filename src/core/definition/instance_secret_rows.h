#pragma once
// Keeps the secrets of back-end instances out of the app_instance table: every row
// written there has its secret columns moved into the secret store first, and
// instance records read from it get their secrets back from the store.
#include <optional>
#include <string>
#include <string_view>

#include "util/json.h"
#include "util/result.h"

namespace plexar {

class Log;
class SecretStore;

inline constexpr std::string_view kInstanceTable = "app_instance";

// The row to write: secret columns holding a value are moved into `secrets` under
// the row's instance code and written empty; empty ones leave the stored secret as
// it is. `previousCode` is the instance's code before this write, when it changes.
Result<Json> rowWithoutSecrets(SecretStore& secrets, const Json& row,
                               const std::optional<std::string>& previousCode = {});
// After an instance row was deleted: nothing is kept under its code. A secret that stays
// is written to `log`.
void forgetInstanceSecrets(SecretStore& secrets, const Json& deletedRow, const Log& log);

// Whether the row gives a value to a secret column (by column or camelCase key).
bool givesSecret(const Json& row);

}  // namespace plexar
