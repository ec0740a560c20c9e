#pragma once
// Which values are secrets: the password, the API key (login_key) and the OAuth client
// secret of a back-end instance. They live in the secret store, never in a table, and
// forms never show them in clear.
#include <optional>
#include <string_view>

namespace plexar {

// The secret column a key names, in a table's (snake_case) or a map's (camelCase)
// spelling; none for any other key.
std::optional<std::string_view> secretColumnOf(std::string_view key);

}  // namespace plexar
