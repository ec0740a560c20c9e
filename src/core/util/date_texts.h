#pragma once
// Dates and times of the date, date-time and time fields, and their stored texts. A
// picked time is a local time; it is stored in UTC ("+00:00"), the zone's rules of the
// picked day applied. A date alone is a day, not a moment, and is stored as picked.
// OData services of the JSON form of version 2 write dates as "/Date(1714521600000)/":
// such a value is shown as the texts above and written back in the form it came in; which
// system writes a new date so is its own (BackendSystem::ownDateText).
#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "util/json.h"

namespace plexar {

struct CivilDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31

    auto operator<=>(const CivilDate&) const = default;
};

struct TimeOfDay {
    int hour = 0;    // 0 to 23
    int minute = 0;  // 0 to 59
    int second = 0;  // 0 to 59; the pickers leave it at 0, a typed time keeps it

    auto operator<=>(const TimeOfDay&) const = default;
};

struct DateAndTime {
    CivilDate date;
    TimeOfDay time{};

    auto operator<=>(const DateAndTime&) const = default;
};

// The local date and time of a moment.
DateAndTime localDateAndTime(std::chrono::system_clock::time_point moment);

// The UTC date and time of a local date and time, by the zone's rules of that day, and
// the local date and time of a UTC date and time: to the second, for every moment of the
// years 1 to 9999.
DateAndTime utcOfLocal(const DateAndTime& local);
DateAndTime localOfUtc(const DateAndTime& utc);
// The UTC date and time of a date and time `offsetMinutes` east of UTC.
DateAndTime utcOfOffset(const DateAndTime& at, int offsetMinutes);

// A date, a time or both as a user types them or a field shows them: "2024-03-05",
// "9:05", "2024-03-05 09:05" or "2024-03-05T09:05", the time with seconds, a fraction of
// a second and an offset from UTC ("Z", "+00:00", "-0130") if need be.
struct TypedMoment {
    std::optional<CivilDate> date;
    std::optional<TimeOfDay> time;
    std::optional<int> offsetMinutes;  // east of UTC; none for a local time

    bool operator==(const TypedMoment&) const = default;
};
// Blanks around the text are ignored. None for any other text and for a day or a time of
// day that does not exist.
std::optional<TypedMoment> readTypedMoment(std::string_view text);

// "2024-03-05".
std::string dateText(const CivilDate& date);
// The date written as the date and time `model` is ("2025-04-07T12:00:00Z"): `date` in
// place of its date, its time and offset kept as they are written. None when `model` is
// no date with a time.
std::optional<std::string> dateTextLike(std::string_view model, const CivilDate& date);
// "09:05:00.000+00:00", a UTC time.
std::string timeOnlyText(const TimeOfDay& utcTime);
// "2024-03-05T09:05:00.000+00:00", a UTC date and time.
std::string dateTimeText(const DateAndTime& utc);

// The UTC date and time of an OData JSON date: "/Date(" milliseconds since the epoch
// (a sign allowed) ")/", optionally with an offset "+0000" or "-0130" before the ")"; the
// milliseconds are the moment in UTC whatever the offset, which names the writer's zone.
// Seconds are kept, their fraction dropped. None for any other text and for a moment
// outside the years 1 to 9999.
std::optional<DateAndTime> dateOfODataText(std::string_view text);
// "/Date(1714521600000)/" of a UTC date and time, with "+0000" before the ")" when asked.
std::string oDataDateText(const DateAndTime& utc, bool withOffset);
// The UTC date and time written as the OData date `model` is: with "+0000" when `model`
// has an offset. None when `model` is no OData date.
std::optional<std::string> oDataDateTextLike(std::string_view model, const DateAndTime& utc);

// The text a value is shown as: its words (util/object_values.h: an object read as one
// value as that value, a reference by the words it carries, an address as its lines, none
// as ""), an OData date as its date text when it falls on midnight UTC, else as its date
// and time text. For showing only: the stored value stays as it came.
std::string shownValueText(const Json& value);

}  // namespace plexar
