/*
 * Checks how dates pass between OData's /Date(milliseconds)/ text, what a screen shows, what a
 * user types and local time. Tables of named rows feed the parameterized tests, so a new input is
 * a new row, while single tests cover writing back and typed offsets. DateAndTime is the form in
 * between: text is read into one, moved between local time and UTC, and written out again. The
 * round trips need both directions to agree to the second, even at the ends of the calendar.
 */
#include "util/date_texts.h"

#include <gtest/gtest.h>

#include "support/zone_fixture.h"

namespace plexar {
namespace {

// The name becomes part of the test's name, so it must be unique in its table and made of letters,
// digits and underscores. The value is Json and not a string because numbers, null and objects go
// through the same function as texts.
struct ODataDateCase {
    const char* name;
    Json value;
    std::string shown;  // what a table or card shows for the value
};

// Milliseconds count from 1970-01-01 UTC, and a moment on midnight is shown as a date alone.
// 1714557630000 is 36,030,000 ms past the midnight 1714521600000, which is 10:00:30, so that row
// shows a time as well. An offset such as -0130 leaves the moment where it is. 253402300799000,
// the last second of 9999, is still read; one second later the text stays as it came.
const ODataDateCase kODataDates[] = {
    {"midnight_is_a_date", "/Date(1714521600000)/", "2024-05-01"},
    {"utc_offset", "/Date(1714521600000+0000)/", "2024-05-01"},
    {"offset_moves_no_moment", "/Date(1714521600000-0130)/", "2024-05-01"},
    {"time_of_day_with_seconds", "/Date(1714557630000)/", "2024-05-01T10:00:30.000+00:00"},
    {"fraction_of_a_second_dropped", "/Date(1714557630999)/", "2024-05-01T10:00:30.000+00:00"},
    {"before_1970", "/Date(-626054400000)/", "1950-03-01"},
    {"epoch", "/Date(0)/", "1970-01-01"},
    {"first_day", "/Date(-62135596800000)/", "0001-01-01"},
    {"last_second", "/Date(253402300799000)/", "9999-12-31T23:59:59.000+00:00"},
    // Anything else is shown as it came.
    {"empty", "", ""},
    {"iso_date", "2024-05-01", "2024-05-01"},
    {"before_the_first_day", "/Date(-62135596800001)/", "/Date(-62135596800001)/"},
    {"after_the_last_day", "/Date(253402300800000)/", "/Date(253402300800000)/"},
    {"too_many_digits", "/Date(99999999999999999999)/", "/Date(99999999999999999999)/"},
    {"no_digits", "/Date()/", "/Date()/"},
    {"sign_alone", "/Date(-)/", "/Date(-)/"},
    {"plus_sign", "/Date(+1714521600000)/", "/Date(+1714521600000)/"},
    {"fraction", "/Date(1714521600000.5)/", "/Date(1714521600000.5)/"},
    {"offset_without_digits", "/Date(1714521600000+)/", "/Date(1714521600000+)/"},
    {"offset_too_long", "/Date(1714521600000+00000)/", "/Date(1714521600000+00000)/"},
    {"no_closing_slash", "/Date(1714521600000)", "/Date(1714521600000)"},
    {"escaped_slashes_kept", "\\/Date(1714521600000)\\/", "\\/Date(1714521600000)\\/"},
    {"text_around", "on /Date(1714521600000)/", "on /Date(1714521600000)/"},
    {"number", 1714521600000, "1714521600000"},
    // Never a raw null or object on screen.
    {"none_is_empty", nullptr, ""},
    {"object_as_its_words", Json{{"Id", "1"}, {"Line1", "Main St"}, {"City", "Austin"}}, "Main St, Austin"},
    {"date_inside_a_reference", Json{{"value", "/Date(1714521600000)/"}}, "2024-05-01"},
};

class ODataDates : public ::testing::TestWithParam<ODataDateCase> {};

TEST_P(ODataDates, AreShownReadableAndAnythingElseAsItCame)
{
    EXPECT_EQ(shownValueText(GetParam().value), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Values, ODataDates, ::testing::ValuesIn(kODataDates),
                         [](const auto& info) { return std::string(info.param.name); });

// TEST takes just the suite's name and not the fixture class, so this runs once and not per row.
TEST(ODataDates, AreWrittenBackInTheFormTheyCameIn)
{
    // 2024-03-05 starts at 1709596800000 ms; 8 h 5 min add 29,100,000 and give the 1709625900000
    // expected below.
    const DateAndTime picked{{2024, 3, 5}, {8, 5}};
    EXPECT_EQ(oDataDateText(picked, false), "/Date(1709625900000)/");
    EXPECT_EQ(oDataDateText(picked, true), "/Date(1709625900000+0000)/");
    EXPECT_EQ(oDataDateText({{1950, 3, 1}}, false), "/Date(-626054400000)/");
    EXPECT_EQ(dateOfODataText(oDataDateText(picked, true)), picked);

    // The first argument lends its form alone. An offset there asks for one in the result, but
    // +0120 comes back as +0000 because the moment is written in UTC. A text that is no OData date
    // has no form to copy and gives none.
    EXPECT_EQ(oDataDateTextLike("/Date(1714521600000)/", picked), "/Date(1709625900000)/");
    EXPECT_EQ(oDataDateTextLike("/Date(1714521600000+0120)/", picked), "/Date(1709625900000+0000)/");
    EXPECT_EQ(oDataDateTextLike("/Date(-626054400000)/", picked), "/Date(1709625900000)/");
    EXPECT_EQ(oDataDateTextLike("2024-05-01", picked), std::nullopt);
    EXPECT_EQ(oDataDateTextLike("", picked), std::nullopt);
}

struct TypedMomentCase {
    const char* name;
    const char* text;
    // None means the text is refused. Inside a read moment, date, time and offset are optional on
    // their own, so a missing offset stays distinct from an offset of 0.
    std::optional<TypedMoment> read;
};

// Offsets are kept in minutes with their sign: -0130 is -(60 + 30) = -90, while Z and +00:00 are
// both 0.
const TypedMomentCase kTypedMoments[] = {
    {"date", "2025-05-01", TypedMoment{CivilDate{2025, 5, 1}, {}, {}}},
    {"date_without_leading_zeros", "2025-5-1", TypedMoment{CivilDate{2025, 5, 1}, {}, {}}},
    {"blanks_around", "  2025-05-01 ", TypedMoment{CivilDate{2025, 5, 1}, {}, {}}},
    {"date_and_local_time", "2025-05-01 9:05", TypedMoment{CivilDate{2025, 5, 1}, TimeOfDay{9, 5}, {}}},
    {"as_a_field_shows_it", "2025-05-01T09:05:30.000+00:00",
     TypedMoment{CivilDate{2025, 5, 1}, TimeOfDay{9, 5, 30}, 0}},
    {"zulu", "2025-05-01T09:05Z", TypedMoment{CivilDate{2025, 5, 1}, TimeOfDay{9, 5}, 0}},
    {"offset_without_colon", "2025-05-01T09:05-0130", TypedMoment{CivilDate{2025, 5, 1}, TimeOfDay{9, 5}, -90}},
    {"time", "14:30", TypedMoment{{}, TimeOfDay{14, 30}, {}}},
    {"time_as_a_field_shows_it", "14:30:00.000+00:00", TypedMoment{{}, TimeOfDay{14, 30}, 0}},
    {"leap_day", "2024-02-29", TypedMoment{CivilDate{2024, 2, 29}, {}, {}}},
    // Anything else is no date.
    {"empty", "", std::nullopt},
    {"no_leap_day", "2025-02-29", std::nullopt},
    {"month_13", "2025-13-01", std::nullopt},
    {"day_first", "01.05.2025", std::nullopt},
    {"two_digit_year", "25-05-01", std::nullopt},
    {"hour_24", "24:00", std::nullopt},
    {"minute_alone", "14:3", std::nullopt},
    {"text_after", "2025-05-01 soon", std::nullopt},
    {"offset_after_a_date_alone", "2025-05-01Z", std::nullopt},
    {"offset_too_large", "14:30+24:00", std::nullopt},
    {"empty_fraction", "14:30:00.", std::nullopt},
    {"word", "tomorrow", std::nullopt},
};

class TypedMoments : public ::testing::TestWithParam<TypedMomentCase> {};

TEST_P(TypedMoments, AreReadAsTheUserMeantThem)
{
    EXPECT_EQ(readTypedMoment(GetParam().text), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedMoments, ::testing::ValuesIn(kTypedMoments),
                         [](const auto& info) { return std::string(info.param.name); });

// Every moment of the years 1 to 9999 goes from UTC to local time and back, and into an
// OData date and back, whole to the second: SAP's "valid until" 9999-12-31 among them.
class MomentsAtTheEnds : public test::ZoneTest {};

TEST_P(MomentsAtTheEnds, ConvertBothWaysToTheSecond)
{
    const DateAndTime moments[] = {{{1, 1, 1}, {0, 0, 0}},        {{1, 1, 1}, {12, 30, 15}},
                                   {{1970, 1, 1}, {0, 0, 0}},     {{2024, 3, 5}, {23, 59, 59}},
                                   {{2300, 1, 1}, {0, 0, 0}},     {{9999, 12, 31}, {0, 0, 0}},
                                   {{9999, 12, 31}, {23, 59, 59}}};
    for (const DateAndTime& utc : moments) {
        SCOPED_TRACE(dateTimeText(utc));
        // In a zone ahead of UTC the last moment lands in year 10000, so utcOfLocal must accept a
        // local year past 9999 to find the way back.
        const DateAndTime local = localOfUtc(utc);
        EXPECT_EQ(utcOfLocal(local), utc);
        EXPECT_EQ(utcOfOffset(utc, 0), utc);
        EXPECT_EQ(dateOfODataText(oDataDateText(utc, false)), utc);
        EXPECT_EQ(dateOfODataText(oDataDateText(utc, true)), utc);
    }
    EXPECT_EQ(localOfUtc({{9999, 12, 31}, {23, 59, 59}}),
              isUtc() ? (DateAndTime{{9999, 12, 31}, {23, 59, 59}}) : (DateAndTime{{10000, 1, 1}, {0, 59, 59}}));
    // March 5 is still winter time in the second zone, one hour ahead of UTC, so 23:59:59 there is
    // 22:59:59 UTC.
    EXPECT_EQ(utcOfLocal({{2024, 3, 5}, {23, 59, 59}}),
              (DateAndTime{{2024, 3, 5}, {isUtc() ? 23 : 22, 59, 59}}));
}

INSTANTIATE_TEST_SUITE_P(Zones, MomentsAtTheEnds, ::testing::Values(test::kUtc, test::kCentralEurope),
                         test::zoneName);

TEST(TypedMoments, MoveToUtcByTheirOffset)
{
    // The offset is taken away from the given time: 00:30 less 90 minutes is 23:00 on the day
    // before, and less -120 minutes moves 23:00 on into the next year. The last line reaches year
    // 0, so the step back must not stop at year 1.
    EXPECT_EQ(utcOfOffset({{2025, 5, 1}, {0, 30}}, 90), (DateAndTime{{2025, 4, 30}, {23, 0}}));
    EXPECT_EQ(utcOfOffset({{2025, 12, 31}, {23, 0}}, -120), (DateAndTime{{2026, 1, 1}, {1, 0}}));
    EXPECT_EQ(utcOfOffset({{2300, 1, 1}, {0, 0}}, 0), (DateAndTime{{2300, 1, 1}, {0, 0}}));
    EXPECT_EQ(utcOfOffset({{1, 1, 1}, {0, 30}}, 60), (DateAndTime{{0, 12, 31}, {23, 30}}));
}

}  // namespace
}  // namespace plexar
