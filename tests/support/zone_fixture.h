#pragma once
// Runs a test in a given time zone (a POSIX TZ text, so no zone files are needed) and
// puts the zone of the run back afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace plexar::test {

// UTC, central Europe (UTC+1, UTC+2 in summer) and eastern North America (UTC-5, UTC-4 in
// summer).
inline constexpr const char* kUtc = "UTC0";
inline constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
inline constexpr const char* kEasternAmerica = "EST5EDT,M3.2.0,M11.1.0";

class ScopedZone {
public:
    explicit ScopedZone(const char* zone)
    {
        if (const char* current = std::getenv("TZ"))
            _previous = current;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedZone()
    {
        if (_previous)
            ::setenv("TZ", _previous->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    std::optional<std::string> _previous;
};

// A test run once per zone of its parameter.
class ZoneTest : public ::testing::TestWithParam<const char*> {
protected:
    bool isUtc() const { return std::string(GetParam()) == kUtc; }

private:
    ScopedZone _zone{GetParam()};
};

inline std::string zoneName(const ::testing::TestParamInfo<const char*>& info)
{
    return std::string(info.param) == kUtc ? "Utc" : "CentralEurope";
}

}  // namespace plexar::test
