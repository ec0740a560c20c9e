#pragma once
// The "Fetching Data" pop-up shown while a request runs.
#include <QString>
#include <optional>

namespace plexar {

inline constexpr const char* kDefaultProgressMessage = "Checking history and refreshing records.";

// The message shown: the given one, or the default when it is missing, empty or "null".
QString progressMessageText(const std::optional<QString>& message);

}  // namespace plexar
