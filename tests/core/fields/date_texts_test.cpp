/*
 * Checks OData date texts such as "/Date(0)/" in both directions. Each row of a table goes through
 * shownValueText, and a text that is not a complete date in range must come out unchanged. A
 * separate test turns a picked date and time back into text, either in a form named by a flag or
 * in the form of an earlier value.
 */
#include "fields/date_texts.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

struct ODataDateCase {
    const char* name;
    Json value;
    std::string shown;  // what a table or card shows for the value
};

// The number counts milliseconds from 1970 in UTC. 1714557630000 lies 36030000 ms after midnight
// of 1 May 2024, which is 10:00:30, so the time is shown; exactly at midnight the date stands
// alone. The range ends are tested on both sides: one millisecond before year 1, or one second
// after the last of 9999, leaves the text as it came.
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

// The row's name becomes part of the test's name, so it must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Values, ODataDates, ::testing::ValuesIn(kODataDates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ODataDates, AreWrittenBackInTheFormTheyCameIn)
{
    const DateAndTime picked{{2024, 3, 5}, {8, 5}};
    // 08:05 is 29100000 ms after the midnight at 1709596800000, which gives 1709625900000.
    EXPECT_EQ(oDataDateText(picked, false), "/Date(1709625900000)/");
    EXPECT_EQ(oDataDateText(picked, true), "/Date(1709625900000+0000)/");
    // Without a time the moment is midnight, and a date before 1970 gets a negative number.
    EXPECT_EQ(oDataDateText({{1950, 3, 1}}, false), "/Date(-626054400000)/");
    EXPECT_EQ(dateOfODataText(oDataDateText(picked, true)), picked);

    EXPECT_EQ(oDataDateTextLike("/Date(1714521600000)/", picked), "/Date(1709625900000)/");
    // The earlier value decides only whether an offset is written, not which: +0120 becomes +0000
    // and the moment stays.
    EXPECT_EQ(oDataDateTextLike("/Date(1714521600000+0120)/", picked), "/Date(1709625900000+0000)/");
    EXPECT_EQ(oDataDateTextLike("/Date(-626054400000)/", picked), "/Date(1709625900000)/");
    // An earlier value in another form gives no text at all, not a guess.
    EXPECT_EQ(oDataDateTextLike("2024-05-01", picked), std::nullopt);
    EXPECT_EQ(oDataDateTextLike("", picked), std::nullopt);
}

}  // namespace
}  // namespace plexar
