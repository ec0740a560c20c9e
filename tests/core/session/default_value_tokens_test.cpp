/*
 * Checks what text a default value token of a form field turns into. The tokens draw on the
 * session's clock, its settings and the user details kept for a login, so each test sets up the
 * source it needs and then asks for the override. An absent result means that there is no
 * override, which is not the same as an empty text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "definition/app_instance.h"
#include "session/default_value_tokens.h"
#include "session/session.h"
#include "support/test_services.h"
#include "support/settings_setup.h"

namespace plexar {
namespace {

using C = DefaultValueTokens;
using TimePoint = std::chrono::system_clock::time_point;

// The instant at which the local clock shows the given time.
TimePoint localInstant(int year, int month, int day, int hour, int minute, int second)
{
    // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies; a fixed 0 could put
    // summer times an hour off.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// The fixture has the same name as the class under test and hides it from here on. The alias C was
// taken before this point and still names the tested class.
class DefaultValueTokens : public ::testing::Test {
protected:

    static void stopClockAt(TimePoint at)
    {
        // The instant is captured by value, so the clock stays valid after this function has
        // returned and gives the same time on each call.
        test::session().setClock([at] { return at; });
    }
};

TEST_F(DefaultValueTokens, ValueOfEachToken)
{
    // mktime yields whole seconds, so the microseconds are added here. QV_TIMESTAMP has to keep
    // them, while the date and time texts drop them.
    const TimePoint at = localInstant(2026, 3, 1, 14, 3, 22) + std::chrono::microseconds(123456);
    stopClockAt(at);
    const std::string micros =
        std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch()).count());
    // The date-time token gives midnight of the day before: 1 March 2026 becomes 28 February.
    // Names must match exactly, so lower case or a leading blank gives no override. Text in closed
    // double braces gives an empty text, but without the closing braces it gives nothing.
    const std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> cases = {
        {"QV_CURRENT_DATE_TIME", "2026-02-28 00:00:00"},
        {"QV_CURRENT_DATE_TIME_EBS_ALWAYS", "2026-02-28 00:00:00"},
        {"QV_CURRENT_TIME", "3/1/2026"},  // a date, as the token has always given
        {"QV_CURRENT_DATE_ALWAYS", "14:03:22"},  // and a time of day
        {"QV_TIMESTAMP", micros},
        {"QV_EBS_USERNAME", "OPERATIONS"},
        {"QV_USER_ID_ALWAYS", "1"},
        {"QV_REMOVE_ALL", std::nullopt},
        {"QV_SELECTED_ACTION", std::nullopt},
        {"QV_USER_DETAILS_FROM_SERVER_ALWAYS", std::nullopt},
        {"qv_current_date", std::nullopt},
        {" QV_USER_ID", std::nullopt},
        {"{{org_id}}", ""},
        {"{{org_id", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [token, value] : cases) {
        SCOPED_TRACE(token.value_or("(absent)"));
        EXPECT_EQ(C::getDefaultValueOverride(TokenSources::of(test::session()), token), value);
    }
}

TEST_F(DefaultValueTokens, DateTimeOfNewYearsDayIsTheLastDayOfTheYearBefore)
{
    // Just after midnight on 1 January, stepping back one day has to change the month and the year
    // as well.
    stopClockAt(localInstant(2026, 1, 1, 0, 0, 5));
    EXPECT_EQ(C::getDefaultValueOverride(TokenSources::of(test::session()), "QV_CURRENT_DATE_TIME"), "2025-12-31 00:00:00");
}

TEST_F(DefaultValueTokens, ActingUserComesFromTheSettings)
{
    // These settings take the place of OPERATIONS and 1, which the tokens give when no acting user
    // is set.
    test::readIntoSettings(test::session(), {{"ActingUserName", "JSMITH"}});
    test::readIntoSettings(test::session(), {{"ActingUserId", "1014"}});
    EXPECT_EQ(C::getDefaultValueOverride(TokenSources::of(test::session()), "QV_EBS_USERNAME_ALWAYS"), "JSMITH");
    EXPECT_EQ(C::getDefaultValueOverride(TokenSources::of(test::session()), "QV_USER_ID"), "1014");
}

TEST_F(DefaultValueTokens, UniqueIdsDiffer)
{
    // The plain token and its _ALWAYS form are both asked, and each call must draw a new id.
    const std::optional<std::string> first = C::getDefaultValueOverride(TokenSources::of(test::session()), "QV_UNIQUE_ID");
    const std::optional<std::string> second = C::getDefaultValueOverride(TokenSources::of(test::session()), "QV_UNIQUE_ID_ALWAYS");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
}

TEST_F(DefaultValueTokens, UserDetailsOfTheInstanceLogin)
{
    // Details are kept under the instance code. PersonId is a number here but comes back as the
    // text "300".
    test::session().logins().keepUserDetails("ERP1", {{"PersonId", 300}, {"Email", nullptr}});
    AppInstance erp1({.instanceCode = "ERP1"});
    AppInstance erp2({.instanceCode = "ERP2"});
    AppInstance withoutCode;

    EXPECT_EQ(C::getDefaultValueOverride(TokenSources::of(test::session()), "QV_USER_DETAILS_FROM_SERVER", &erp1, "PersonId"), "300");
    // Whatever is lacking, the answer is an empty text and not an absent one: a null value, an
    // unknown or unnamed field, no instance, an instance with no kept details, or one without a
    // code.
    const std::vector<std::pair<const AppInstance*, std::optional<std::string>>> empties = {
        {&erp1, "Email"}, {&erp1, "Missing"}, {&erp1, std::nullopt},
        {nullptr, "PersonId"}, {&erp2, "PersonId"}, {&withoutCode, "PersonId"},
    };
    for (const auto& [instance, field] : empties) {
        SCOPED_TRACE(field.value_or("(absent)"));
        EXPECT_EQ(C::getDefaultValueOverride(TokenSources::of(test::session()), "QV_USER_DETAILS_FROM_SERVER", instance, field), "");
    }
}

}  // namespace
}  // namespace plexar
