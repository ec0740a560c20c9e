#pragma once
// Which key fields may link two generated tables as parent and child.
#include <string_view>

namespace plexar {

// False for the excluded names (in any letter case) and for names holding "date",
// "orgid" or "acid".
bool isLinkingKey(std::string_view fieldName);

// One of the shared key names exactly as listed (letter case counts).
bool isCommonKeyName(std::string_view fieldName);

}  // namespace plexar
