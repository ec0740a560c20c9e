/*
 * Turns the default-value tokens of form fields into the texts they stand for at the moment of the
 * call. A listed "_ALWAYS" token is first cut to its base token, which is then compared with the
 * known ones in turn. The caller gets a text for a known token, an empty text for another value
 * that holds a placeholder, and none for everything else. Settings, logins, ids and clock arrive
 * through TokenSources, so resolving a token does not need the session itself.
 */
#include "session/default_value_tokens.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "definition/app_instance.h"
#include "session/session.h"
#include "util/placeholder_text.h"
#include "util/value_text.h"

namespace plexar {
namespace {

using TimePoint = std::chrono::system_clock::time_point;

// Gives the calendar fields in the local time zone. localtime_r fills the tm passed to it rather
// than a shared static one.
std::tm localTime(TimePoint at)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

// "yyyy-MM-dd 00:00:00" of the day before the given local day.
std::string previousDayMidnight(const std::tm& today)
{
    using namespace std::chrono;
    // A tm counts years from 1900 and months from 0, hence the offsets. Subtracting on sys_days
    // carries over month and year ends: 2024-03-01 gives 2024-02-29, and 2024-01-01 gives
    // 2023-12-31. Only calendar days take part, so a day of 23 or 25 hours at a clock change
    // cannot make the result miss a day.
    const year_month_day previous{sys_days{year{today.tm_year + 1900} /
                                           month{static_cast<unsigned>(today.tm_mon + 1)} /
                                           day{static_cast<unsigned>(today.tm_mday)}} -
                                  days{1}};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u 00:00:00", static_cast<int>(previous.year()),
                  static_cast<unsigned>(previous.month()), static_cast<unsigned>(previous.day()));
    return text;
}

// The date as the program's locale (en_US) writes it in numbers: month/day/year.
std::string numericDate(const std::tm& local)
{
    char text[32];
    // Without zero padding: 5 March 2024 gives "3/5/2024".
    std::snprintf(text, sizeof text, "%d/%d/%d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

// 24-hour hours, minutes and seconds.
std::string timeOfDay(const std::tm& local)
{
    char text[16];
    // Zero-padded, unlike the numeric date: five past nine in the morning gives "09:05:00".
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

std::string microsecondsSinceEpoch(TimePoint at)
{
    using namespace std::chrono;
    // The cast drops any fraction of a microsecond on clocks with finer ticks.
    return std::to_string(duration_cast<microseconds>(at.time_since_epoch()).count());
}

// The token an "_ALWAYS" token stands for; any other value unchanged.
std::string_view withoutAlwaysSuffix(std::string_view value)
{
    constexpr std::string_view kSuffix = "_ALWAYS";
    const auto& always = DefaultValueTokens::kAlwaysDefaultValueTokens;
    if (std::find(always.begin(), always.end(), value) == always.end())
        return value;
    // Takes seven characters off the end, so each token in the always list has to end in the
    // suffix. The result is a view into the caller's text and must not outlive it.
    return value.substr(0, value.size() - kSuffix.size());
}

}  // namespace

TokenSources TokenSources::of(Session& session)
{
    return {session.settings(), session.logins(), session.ids(), session.clock()};
}

bool DefaultValueTokens::isToken(std::string_view text)
{
    // Only an exact match counts, not a token inside a longer text. The lists serve this test,
    // while getDefaultValueOverride compares with literals of its own, so a new token needs an
    // entry in a list and a branch there.
    return std::ranges::find(kDefaultValueTokens, text) != kDefaultValueTokens.end() ||
           std::ranges::find(kAlwaysDefaultValueTokens, text) != kAlwaysDefaultValueTokens.end();
}

std::optional<std::string> DefaultValueTokens::getDefaultValueOverride(const TokenSources& sources,
                                                                       std::optional<std::string_view> value,
                                                                       const AppInstance* appInstance,
                                                                       std::optional<std::string_view> fieldName)
{
    if (!value)
        return std::nullopt;
    const std::string_view token = withoutAlwaysSuffix(*value);
    const TimePoint now = sources.clock.now();
    // The date-time tokens name the start of the previous day; CURRENT_TIME gives a date
    // and CURRENT_DATE a time of day: the texts posted documents have always carried.
    if (token == "QV_CURRENT_DATE_TIME" || token == "QV_CURRENT_DATE_TIME_EBS")
        return currentDateTimeValue(now);
    if (token == "QV_EBS_USERNAME")
        return sources.settings.actingUserName();
    if (token == "QV_USER_ID")
        return sources.settings.actingUserId();
    if (token == "QV_USER_DETAILS_FROM_SERVER")
        return getUserDetailsFromServerData(sources.logins, fieldName, appInstance);
    if (token == "QV_CURRENT_TIME")
        return numericDate(localTime(now));
    if (token == "QV_CURRENT_DATE")
        return timeOfDay(localTime(now));
    if (token == "QV_TIMESTAMP")
        return microsecondsSinceEpoch(now);
    if (token == "QV_UNIQUE_ID")
        return std::to_string(sources.ids.getNextUniqueId(now));
    // Reached only when no token above matched. It looks at the value as given, not at the
    // shortened token, and the empty text replaces the value, whereas the none below reports that
    // there is no override.
    if (holdsPlaceholder(*value))
        return "";
    return std::nullopt;
}

std::string DefaultValueTokens::currentDateTimeValue(TimePoint now)
{
    return previousDayMidnight(localTime(now));
}

std::string DefaultValueTokens::getUserDetailsFromServerData(const LoginState& logins,
                                                      std::optional<std::string_view> fieldName,
                                                      const AppInstance* instance)
{
    // Each gap on the way to the detail gives an empty text, not none: no field name, no instance
    // or code, no details for that instance, or no entry for the field. The token therefore still
    // counts as resolved.
    if (!fieldName || !instance || !instance->instanceCode)
        return "";
    const auto& detailsByInstance = logins.userDetailsFormServer();
    const auto details = detailsByInstance.find(*instance->instanceCode);
    // The details must be a JSON object before they can be searched by name; any other JSON type
    // is treated like missing details.
    if (details == detailsByInstance.end() || !details->second.is_object())
        return "";
    // The field's own name is the key, so one and the same token gives each field its own detail.
    const auto detail = details->second.find(std::string(*fieldName));
    if (detail == details->second.end() || detail->is_null())
        return "";
    // The detail may be any JSON value but null, so it is converted to text here.
    return textForm(*detail);
}

}  // namespace plexar
