#pragma once
// Sending a row of the local menu_path table to the server's REST API configuration
// ("config/MenuPath" of the Oracle-Cloud-similar back-end the user is logged in to).
#include "search/result_row_changes.h"
#include "util/json.h"

namespace plexar {

inline constexpr std::string_view kSyncedWithServer = "Action is successfully completed";

// Success only when the server answered with a 2xx status; otherwise the meaning of the
// status it answered, or why nothing was sent (no matching menu path, no login, no
// address).
RowActionOutcome syncMenuPathRowWithServer(const Json& row);

}  // namespace plexar
