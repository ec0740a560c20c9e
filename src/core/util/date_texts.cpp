/*
 * Reads and writes the date and time texts and converts between local time, UTC and fixed offsets.
 * Typed text runs through one TextReader that the date, time and offset readers advance in turn,
 * and it is accepted only if nothing is left over. OData dates are parsed separately, as a count
 * of milliseconds. UTC arithmetic goes through momentOf and fromMoment, which know no zone, while
 * local conversions rely on the C library and the process's time zone. Readers return none for
 * text that does not fit.
 */
#include "util/date_texts.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "util/object_values.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

using namespace std::chrono;

constexpr std::string_view kODataDateStart = "/Date(";
constexpr std::string_view kODataDateEnd = ")/";
constexpr sys_days kFirstODataDay = year{1} / January / 1;
// The first day outside the range, so comparisons with it must exclude equality.
constexpr sys_days kDayAfterLastODataDay = year{10000} / January / 1;

// A tm counts years from 1900 and months from 0: 124, 2, 5 becomes 2024-03-05. utcOfLocal applies
// the reverse shifts.
DateAndTime fromTm(const std::tm& tm)
{
    return {{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}, {tm.tm_hour, tm.tm_min, tm.tm_sec}};
}

// The local date and time of a count of seconds since the epoch. The count of any moment
// of the years 1 to 9999 fits a time_t; a time_point of the system clock, which counts in
// finer units, holds no moment after 2262.
DateAndTime localOfSeconds(std::time_t seconds)
{
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return fromTm(tm);
}

// Checks the form alone, one to four digits after the sign; the offset's value is never used in
// the result.
bool isOffset(std::string_view text)
{
    return !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Reads a typed text from its start, a part at a time; a part that does not fit takes
// nothing.
class TextReader {
public:
    // Keeps a view and no copy, so the text must outlive the reader.
    explicit TextReader(std::string_view text) : _rest(text) {}

    bool atEnd() const { return _rest.empty(); }
    bool take(char expected)
    {
        // Nothing is consumed on a mismatch, which lets callers try alternatives in a row, such as
        // 'T', then 't', then a blank.
        if (_rest.empty() || _rest.front() != expected)
            return false;
        _rest.remove_prefix(1);
        return true;
    }
    // A number of `least` to `most` digits.
    std::optional<int> number(std::size_t least, std::size_t most)
    {
        // Stops after `most` digits and leaves the rest: with a limit of 2, "123" yields 12 and
        // the remaining "3" makes the caller's next step fail.
        std::size_t count = 0;
        while (count < _rest.size() && count < most && _rest[count] >= '0' && _rest[count] <= '9')
            ++count;
        if (count < least)
            return std::nullopt;
        // The callers ask for at most nine digits, which fit an int, so the result of from_chars
        // needs no check. A larger limit would need one.
        int value = 0;
        std::from_chars(_rest.data(), _rest.data() + count, value);
        _rest.remove_prefix(count);
        return value;
    }

private:
    std::string_view _rest;
};

std::optional<CivilDate> readDate(TextReader& reader)
{
    const auto yearNumber = reader.number(4, 4);
    if (!yearNumber || !reader.take('-'))
        return std::nullopt;
    const auto monthNumber = reader.number(1, 2);
    if (!monthNumber || !reader.take('-'))
        return std::nullopt;
    const auto dayNumber = reader.number(1, 2);
    if (!dayNumber)
        return std::nullopt;
    const year_month_day date{year{*yearNumber}, month{unsigned(*monthNumber)}, day{unsigned(*dayNumber)}};
    // Rejects days the calendar lacks, such as month 13 or 2023-02-29.
    if (!date.ok())
        return std::nullopt;
    return CivilDate{*yearNumber, *monthNumber, *dayNumber};
}

// "9:05", "09:05:30", "09:05:30.250": the fraction of a second is dropped.
std::optional<TimeOfDay> readTime(TextReader& reader)
{
    const auto hour = reader.number(1, 2);
    if (!hour || !reader.take(':'))
        return std::nullopt;
    const auto minute = reader.number(2, 2);
    if (!minute)
        return std::nullopt;
    int second = 0;
    if (reader.take(':')) {
        const auto seconds = reader.number(2, 2);
        // The fraction is read only once a dot was taken, and then needs one to nine digits, so
        // "09:05:30." is refused.
        if (!seconds || (reader.take('.') && !reader.number(1, 9)))
            return std::nullopt;
        second = *seconds;
    }
    // The digit counts alone would let 24:00 or a 60th second through.
    if (*hour > 23 || *minute > 59 || second > 59)
        return std::nullopt;
    return TimeOfDay{*hour, *minute, second};
}

// The offset from UTC that may follow a time, into `offset`: "Z", "+00:00", "-0130". False
// for one that is broken.
bool readOffset(TextReader& reader, std::optional<int>& offset)
{
    if (reader.take('Z') || reader.take('z')) {
        offset = 0;
        return true;
    }
    const int sign = reader.take('+') ? 1 : reader.take('-') ? -1 : 0;
    // No sign means no offset, which is valid and leaves `offset` empty for a local time. Stray
    // characters are left for the caller's end check.
    if (sign == 0)
        return true;
    const auto hours = reader.number(2, 2);
    // The colon is optional, so "+01:30" and "+0130" read alike.
    reader.take(':');
    const auto minutes = reader.number(2, 2);
    if (!hours || !minutes || *hours > 23 || *minutes > 59)
        return false;
    // The sign covers hours and minutes together: "-0130" gives -(1 * 60 + 30) = -90.
    offset = sign * (*hours * 60 + *minutes);
    return true;
}

sys_seconds momentOf(const DateAndTime& utc)
{
    const sys_days day = year{utc.date.year} / utc.date.month / utc.date.day;
    return day + hours{utc.time.hour} + minutes{utc.time.minute} + seconds{utc.time.second};
}

DateAndTime fromMoment(sys_seconds moment)
{
    // Rounds down rather than toward zero, so the remainder is never negative for moments before
    // 1970: one second before the epoch is 1969-12-31 23:59:59.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    return {{int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))},
            {int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())}};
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
    return localOfSeconds(std::chrono::system_clock::to_time_t(moment));
}

DateAndTime utcOfLocal(const DateAndTime& local)
{
    std::tm tm{};
    tm.tm_year = local.date.year - 1900;
    tm.tm_mon = local.date.month - 1;
    tm.tm_mday = local.date.day;
    tm.tm_hour = local.time.hour;
    tm.tm_min = local.time.minute;
    tm.tm_sec = local.time.second;
    tm.tm_isdst = -1;  // the zone's rules of that day decide
    // Reads the fields as local time of the process's zone; gmtime_r then breaks the same moment
    // down in UTC.
    const std::time_t seconds = std::mktime(&tm);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fromTm(utc);
}

DateAndTime localOfUtc(const DateAndTime& utc)
{
    // The fields are already UTC, so they are counted without mktime, which would apply the local
    // zone to them.
    return localOfSeconds(static_cast<std::time_t>(momentOf(utc).time_since_epoch().count()));
}

DateAndTime utcOfOffset(const DateAndTime& at, int offsetMinutes)
{
    // East of UTC is ahead, hence the subtraction: 09:05 at +90 minutes is 07:35 UTC, and the date
    // may change with it.
    return fromMoment(momentOf(at) - minutes{offsetMinutes});
}

std::optional<TypedMoment> readTypedMoment(std::string_view text)
{
    text = trimText(text);
    TextReader reader(text);
    TypedMoment read;
    const bool startsWithDate = text.size() > 4 && text[4] == '-';
    if (startsWithDate) {
        read.date = readDate(reader);
        if (!read.date)
            return std::nullopt;
        if (reader.atEnd())
            return read;
        if (!reader.take('T') && !reader.take('t') && !reader.take(' '))
            return std::nullopt;
    }
    // Reached with a date and its separator taken, or with no date at all; in both cases a time
    // must follow.
    read.time = readTime(reader);
    if (!read.time)
        return std::nullopt;
    // Requires the whole text to be used, so "09:05x" is refused.
    if (!readOffset(reader, read.offsetMinutes) || !reader.atEnd())
        return std::nullopt;
    return read;
}

std::string dateText(const CivilDate& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<std::string> dateTextLike(std::string_view model, const CivilDate& date)
{
    const auto moment = readTypedMoment(model);
    if (!moment || !moment->date || !moment->time)
        return std::nullopt;
    // readTypedMoment ignores outer blanks, so they must go here too, or a leading blank would be
    // taken for the separator. The check above ensures that a separator exists.
    // "2025-04-07T12:00:00Z" with 2024-03-05 gives "2024-03-05T12:00:00Z".
    const std::string_view written = trimText(model);
    return dateText(date) + std::string(written.substr(written.find_first_of("Tt ")));
}

std::string timeOnlyText(const TimeOfDay& utcTime)
{
    // The offset is written as a constant and nothing is converted, so callers must pass UTC.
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
    // The start and end marks cannot overlap, so the length never goes below zero.
    text = text.substr(kODataDateStart.size(), text.size() - kODataDateStart.size() - kODataDateEnd.size());
    // The search skips the first character, as a minus there belongs to the count: in
    // "-86400000+0000" the offset starts at the plus.
    if (const auto offsetAt = text.find_first_of("+-", 1); offsetAt != std::string_view::npos) {
        if (!isOffset(text.substr(offsetAt + 1)))
            return std::nullopt;
        text = text.substr(0, offsetAt);
    }
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // A count that is missing, too large for 64 bits or followed by other characters gives none.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    const sys_time<milliseconds> moment{milliseconds{count}};
    if (moment < kFirstODataDay || moment >= kDayAfterLastODataDay)
        return std::nullopt;
    // Rounds down, so a count of -1 falls in the last second of 1969.
    return fromMoment(floor<seconds>(moment));
}

std::string oDataDateText(const DateAndTime& utc, bool withOffset)
{
    const auto count = duration_cast<milliseconds>(momentOf(utc).time_since_epoch()).count();
    return std::string(kODataDateStart) + std::to_string(count) + (withOffset ? "+0000" : "")
           + std::string(kODataDateEnd);
}

std::optional<std::string> oDataDateTextLike(std::string_view model, const DateAndTime& utc)
{
    if (!dateOfODataText(model))
        return std::nullopt;
    // Starts one character into the count so that its minus sign is not mistaken for an offset.
    const bool withOffset = model.find_first_of("+-", kODataDateStart.size() + 1) != std::string_view::npos;
    return oDataDateText(utc, withOffset);
}

std::string shownValueText(const Json& value)
{
    std::string words = valueWords(value);
    const auto date = dateOfODataText(words);
    if (!date)
        return words;
    // The default TimeOfDay is midnight: "/Date(1714521600000)/" shows as "2024-05-01", and
    // "/Date(1714554300000)/" as "2024-05-01T09:05:00.000+00:00".
    return date->time == TimeOfDay{} ? dateText(date->date) : dateTimeText(*date);
}

}  // namespace plexar
