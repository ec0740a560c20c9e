#include "fields/date_texts.h"

#include <cstdio>
#include <ctime>

namespace plexar {
namespace {

DateAndTime fromTm(const std::tm& tm)
{
    return {{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}, {tm.tm_hour, tm.tm_min}};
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
    return twoDigits(utcTime.hour) + ":" + twoDigits(utcTime.minute) + ":00.000+00:00";
}

std::string dateTimeText(const DateAndTime& utc)
{
    return dateText(utc.date) + "T" + timeOnlyText(utc.time);
}

}  // namespace plexar
