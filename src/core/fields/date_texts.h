#pragma once
// Dates and times of the date, date-time and time fields, and their stored texts. A
// picked time is a local time; it is stored in UTC ("+00:00"), the zone's rules of the
// picked day applied. A date alone is a day, not a moment, and is stored as picked.
#include <chrono>
#include <compare>
#include <string>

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

    auto operator<=>(const TimeOfDay&) const = default;
};

struct DateAndTime {
    CivilDate date;
    TimeOfDay time;

    auto operator<=>(const DateAndTime&) const = default;
};

// The local date and time of a moment.
DateAndTime localDateAndTime(std::chrono::system_clock::time_point moment);

// The UTC date and time of a local date and time, by the zone's rules of that day.
DateAndTime utcOfLocal(const DateAndTime& local);

// "2024-03-05".
std::string dateText(const CivilDate& date);
// "09:05:00.000+00:00", a UTC time.
std::string timeOnlyText(const TimeOfDay& utcTime);
// "2024-03-05T09:05:00.000+00:00", a UTC date and time.
std::string dateTimeText(const DateAndTime& utc);

}  // namespace plexar
