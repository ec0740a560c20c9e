#pragma once
// The two actions of a row of the local menu_path table: opening the search screen of
// the menu path it describes, and sending it to the server's REST API configuration
// ("config/MenuPath" of the Oracle-Cloud-similar back-end the user is logged in to).
#include <optional>

#include "navigation/screen_helpers.h"
#include "search/result_row_changes.h"
#include "util/json.h"

namespace plexar {

class GlobalSettings;
class LocalMenuPaths;
class LoginState;
class RestClients;

inline constexpr std::string_view kPathDefinitionNotFound = "Entity definition not found for this path ";
inline constexpr std::string_view kSyncedWithServer = "Action is successfully completed";

// Success only when the server answered with a 2xx status; otherwise the meaning of the
// status it answered, or why nothing was sent (no matching menu path, no login, no
// address). The row's menu paths are read from `localMenus`; the row is sent through
// `clients` to the instance of the login that keeps the configuration, at the address
// the settings give.
RowActionOutcome syncMenuPathRowWithServer(const LocalMenuPaths& localMenus, const LoginState& logins,
                                           const GlobalSettings& settings, const RestClients& clients,
                                           const Json& row);

// The first stored menu path matching the row, with its entity definition; none when no
// path matches or the path has no definition.
FoundSearchTarget menuPathRowTarget(const LocalMenuPaths& localMenus, const Json& row);

}  // namespace plexar
