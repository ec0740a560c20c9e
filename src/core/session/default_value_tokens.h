#pragma once
// The tokens a default value may name ("QV_CURRENT_DATE", "QV_UNIQUE_ID" ...) and their values.
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace plexar {

struct AppInstance;
class LoginState;
class Session;

class DefaultValueTokens final {
public:
    DefaultValueTokens() = delete;

    // --- Default-value tokens ---
    // Times are read from the session's clock, in local time.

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
        Session& session, std::optional<std::string_view> value, const AppInstance* appInstance = nullptr,
        std::optional<std::string_view> fieldName = std::nullopt);
    // The value of "QV_CURRENT_DATE_TIME" and "QV_CURRENT_DATE_TIME_EBS" at `now`: the previous
    // local day at "00:00:00".
    static std::string currentDateTimeValue(std::chrono::system_clock::time_point now);
    // The text of a user detail that the instance's login answer delivered; "" when missing.
    static std::string getUserDetailsFromServerData(const LoginState& logins, std::optional<std::string_view> fieldName,
                                                    const AppInstance* instance);
};

}  // namespace plexar
