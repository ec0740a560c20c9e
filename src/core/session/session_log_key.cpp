/*
 * Formats a time point as a local date and time with a fraction that is three digits long when
 * that is exact and six otherwise.
 */
#include "session/session_log_key.h"

#include <cstdio>
#include <ctime>

namespace plexar {

std::string getSessionLogKey(std::chrono::system_clock::time_point at, std::string_view text)
{
    using namespace std::chrono;
    // Rounds down even for times before 1970, so the fraction is never negative.
    const auto seconds = floor<std::chrono::seconds>(at);
    const auto micros = duration_cast<microseconds>(at - seconds).count();
    const std::time_t stamp = system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&stamp, &local);
    char formatted[64];
    std::strftime(formatted, sizeof formatted, "%Y-%m-%d %H:%M:%S", &local);
    char fraction[32];
    // 250000 microseconds give ".250", 250001 give ".250001".
    if (micros % 1000 == 0)
        std::snprintf(fraction, sizeof fraction, ".%03lld", static_cast<long long>(micros / 1000));
    else
        std::snprintf(fraction, sizeof fraction, ".%06lld", static_cast<long long>(micros));
    return "Transaction-" + std::string(text) + "-at-" + formatted + fraction;
}

}  // namespace plexar
