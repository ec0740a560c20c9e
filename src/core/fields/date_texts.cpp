/*
 * Converts between time points, local and UTC dates, ISO-style texts and OData texts of the form
 * "/Date(milliseconds)/". The C library's tm functions apply the time zone's rules, while the
 * OData side is pure chrono arithmetic on UTC. Parsing comes first for the OData callers:
 * oDataDateTextLike and shownValueText both use dateOfODataText to decide whether a text is such a
 * date at all.
 */
#include "fields/date_texts.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "util/object_values.h"

namespace plexar {
namespace {

using namespace std::chrono;

constexpr std::string_view kODataDateStart = "/Date(";
constexpr std::string_view kODataDateEnd = ")/";
// The accepted days run from the start of year 1 up to, but not including, year 10000, so the year
// fits the four digits dateText writes.
constexpr sys_days kFirstODataDay = year{1} / January / 1;
constexpr sys_days kDayAfterLastODataDay = year{10000} / January / 1;

DateAndTime fromTm(const std::tm& tm)
{
    // tm counts years from 1900 and months from 0, so 124 and 2 become 2024 and 3. Its seconds are
    // not taken over.
    return {{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}, {tm.tm_hour, tm.tm_min}};
}

bool isOffset(std::string_view text)
{
    // One to four digits; the sign was already cut off by the caller.
    return !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string twoDigits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

DateAndTime localDateAndTime(std::chrono::system_clock::time_point moment)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return fromTm(tm);
}

DateAndTime utcOfLocal(const DateAndTime& local)
{
    std::tm tm{};
    tm.tm_year = local.date.year - 1900;
    tm.tm_mon = local.date.month - 1;
    tm.tm_mday = local.date.day;
    tm.tm_hour = local.time.hour;
    tm.tm_min = local.time.minute;
    tm.tm_isdst = -1;  // the zone's rules of that day decide
    // mktime reads the fields as local time, so the day can change: 01:30 on 1 July in a zone two
    // hours ahead gives 23:30 on 30 June.
    const std::time_t seconds = std::mktime(&tm);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fromTm(utc);
}

std::string dateText(const CivilDate& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string timeOnlyText(const TimeOfDay& utcTime)
{
    return twoDigits(utcTime.hour) + ":" + twoDigits(utcTime.minute) + ":" + twoDigits(utcTime.second)
           + ".000+00:00";
}

std::string dateTimeText(const DateAndTime& utc)
{
    return dateText(utc.date) + "T" + timeOnlyText(utc.time);
}

std::optional<DateAndTime> dateOfODataText(std::string_view text)
{
    if (!text.starts_with(kODataDateStart) || !text.ends_with(kODataDateEnd))
        return std::nullopt;
    // The start ends in "(" and the end begins with ")", so the two cannot overlap and the length
    // cannot go below zero.
    text = text.substr(kODataDateStart.size(), text.size() - kODataDateStart.size() - kODataDateEnd.size());
    // The search skips the first character, which may be the minus of a count before 1970. An
    // offset is checked, then dropped, because the count is already in UTC.
    if (const auto offsetAt = text.find_first_of("+-", 1); offsetAt != std::string_view::npos) {
        if (!isOffset(text.substr(offsetAt + 1)))
            return std::nullopt;
        text = text.substr(0, offsetAt);
    }
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be a number: trailing characters, an overflow or a leading "+" give no
    // date.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    const sys_time<milliseconds> moment{milliseconds{count}};
    if (moment < kFirstODataDay || moment >= kDayAfterLastODataDay)
        return std::nullopt;
    // Rounding down keeps the time of day from going negative: a count of -1 is 23:59:59 on
    // 1969-12-31.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(moment - day)};
    return DateAndTime{{int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))},
                       {int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())}};
}

std::string oDataDateText(const DateAndTime& utc, bool withOffset)
{
    const sys_days day = year{utc.date.year} / utc.date.month / utc.date.day;
    const auto moment = day + hours{utc.time.hour} + minutes{utc.time.minute} + seconds{utc.time.second};
    const auto count = duration_cast<milliseconds>(moment.time_since_epoch()).count();
    return std::string(kODataDateStart) + std::to_string(count) + (withOffset ? "+0000" : "")
           + std::string(kODataDateEnd);
}

std::optional<std::string> oDataDateTextLike(std::string_view model, const DateAndTime& utc)
{
    if (!dateOfODataText(model))
        return std::nullopt;
    // Starts one character into the count, so a minus sign there is not taken for an offset.
    const bool withOffset = model.find_first_of("+-", kODataDateStart.size() + 1) != std::string_view::npos;
    return oDataDateText(utc, withOffset);
}

std::string shownValueText(const Json& value)
{
    std::string words = valueWords(value);
    const auto date = dateOfODataText(words);
    if (!date)
        return words;
    // Midnight UTC is shown as a day alone.
    return date->time == TimeOfDay{} ? dateText(date->date) : dateTimeText(*date);
}

}  // namespace plexar
