#pragma once
// The keys of the session log's entries.
#include <chrono>
#include <string>
#include <string_view>

namespace plexar {

// "Transaction-<text>-at-<yyyy-MM-dd HH:mm:ss.mmm[uuu]>" of the time `at`, in local time.
std::string getSessionLogKey(std::chrono::system_clock::time_point at, std::string_view text);

}  // namespace plexar
