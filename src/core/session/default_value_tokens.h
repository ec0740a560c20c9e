#pragma once
// The tokens a default value may name ("QV_CURRENT_DATE", "QV_UNIQUE_ID" ...) and their values.
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace plexar {

struct AppInstance;
class GlobalSettings;
class IssuedIds;
class LoginState;
class Session;
class SessionClock;

// What the tokens' values are read from: the settings (the acting user), the logins (what
// their answers said of the user), the ids issued and the clock.
struct TokenSources {
    const GlobalSettings& settings;
    const LoginState& logins;
    IssuedIds& ids;
    const SessionClock& clock;

    // The session's.
    static TokenSources of(Session& session);
};

class DefaultValueTokens final {
public:
    DefaultValueTokens() = delete;

    // --- Default-value tokens ---
    // Times are read from the sources' clock, in local time.

    static constexpr std::array<std::string_view, 11> kDefaultValueTokens = {
        "QV_CURRENT_DATE_TIME", "QV_CURRENT_DATE_TIME_EBS", "QV_CURRENT_TIME", "QV_CURRENT_DATE",
        "QV_TIMESTAMP",         "QV_UNIQUE_ID",             "QV_EBS_USERNAME", "QV_USER_ID",
        "QV_REMOVE_ALL",        "QV_SELECTED_ACTION",       "QV_USER_DETAILS_FROM_SERVER"};
    static constexpr std::array<std::string_view, 8> kAlwaysDefaultValueTokens = {
        "QV_CURRENT_DATE_TIME_ALWAYS", "QV_CURRENT_DATE_TIME_EBS_ALWAYS", "QV_CURRENT_TIME_ALWAYS",
        "QV_CURRENT_DATE_ALWAYS",      "QV_TIMESTAMP_ALWAYS",             "QV_UNIQUE_ID_ALWAYS",
        "QV_EBS_USERNAME_ALWAYS",      "QV_USER_ID_ALWAYS"};

    // Whether the text is one of the tokens above (exact text).
    static bool isToken(std::string_view text);

    // The value of a token (exact text); "" for any other text holding "{{" and "}}";
    // none otherwise, and for QV_REMOVE_ALL and QV_SELECTED_ACTION, which their callers handle.
    static std::optional<std::string> getDefaultValueOverride(
        const TokenSources& sources, std::optional<std::string_view> value, const AppInstance* appInstance = nullptr,
        std::optional<std::string_view> fieldName = std::nullopt);
    // The value of "QV_CURRENT_DATE_TIME" and "QV_CURRENT_DATE_TIME_EBS" at `now`: the previous
    // local day at "00:00:00".
    static std::string currentDateTimeValue(std::chrono::system_clock::time_point now);
    // The text of a user detail that the instance's login answer delivered; "" when missing.
    static std::string getUserDetailsFromServerData(const LoginState& logins, std::optional<std::string_view> fieldName,
                                                    const AppInstance* instance);
};

}  // namespace plexar
