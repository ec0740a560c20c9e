/*
 * Checks what a form field makes of typed text, by the kind of the field. typingHint returns no
 * hint for text the field can read and otherwise a sentence saying what to type; a table of texts
 * runs through it as one test each. typedMomentOf is checked separately for the date and time it
 * reads from such texts.
 */
#include "util/typed_field_texts.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

constexpr const char* kDate = "Type the date as YYYY-MM-DD";
constexpr const char* kDateTime = "Type the date as YYYY-MM-DD, or the date and time as YYYY-MM-DD HH:MM";
constexpr const char* kTime = "Type the time as HH:MM";
// A hint about the range goes to text that is a date but lies outside it, both ends being allowed:
// 1900-12-31 gets this one, while 2025-13-45 is no date and gets kDate.
constexpr const char* kRange = "Type a date from 1901-01-01 to 2101-01-01";
constexpr const char* kNumber = "Type a number, such as 1234.5 or -2";
// The bounds lie just inside what a normal double holds, about 2.2e-308 to 1.8e308, so 2e308 is
// refused, and so is 1e-320, which a double could keep with fewer digits.
constexpr const char* kNumberSize = "Type a number from 1e-307 to 1e308 in size, or 0";

struct TypedTextCase {
    const char* name;
    InputType kind;
    const char* text;
    std::optional<std::string> hint;  // none: the field reads the text
};

// A date field takes a full moment such as 2025-05-01T12:00:00Z but not a day followed by a blank
// and a time. Number fields are stricter than parseNumericText, which reads "+5" and "5.": both
// get a hint here. Zero passes with any exponent, as 0e-999 does, since its size is still 0.
const TypedTextCase kTypedTexts[] = {
    {"date", InputType::date, "2025-05-01", std::nullopt},
    {"first_typed_date", InputType::date, "1901-01-01", std::nullopt},
    {"last_typed_date", InputType::date, "2101-01-01", std::nullopt},
    {"empty_empties", InputType::date, "  ", std::nullopt},
    {"odata_date", InputType::date, "/Date(1714521600000)/", std::nullopt},
    {"no_such_month_or_day", InputType::date, "2025-13-45", kDate},
    {"words", InputType::date, "next week", kDate},
    {"time_on_a_date", InputType::date, "2025-05-01 10:30", kDate},
    {"day_kept_as_a_moment", InputType::date, "2025-05-01T12:00:00Z", std::nullopt},
    {"year_0", InputType::date, "0000-01-01", kRange},
    {"typo_of_2025", InputType::date, "0205-05-01", kRange},
    {"day_before_the_calendar", InputType::date, "1900-12-31", kRange},
    {"day_after_the_calendar", InputType::date, "2101-01-02", kRange},
    {"odata_sentinel", InputType::date, "/Date(253402214400000)/", kRange},
    {"date_time", InputType::dateTime, "2025-05-01T10:30:15Z", std::nullopt},
    {"date_alone_on_a_date_time", InputType::dateTime, "2025-05-01", std::nullopt},
    {"odata_date_time", InputType::dateTime, "/Date(1714557630000+0000)/", std::nullopt},
    {"far_date_time", InputType::dateTime, "2300-01-01T00:00Z", kRange},
    {"time_on_a_date_time", InputType::dateTime, "10:30", kDateTime},
    {"time_with_seconds", InputType::time, "23:59:59", std::nullopt},
    {"hour_25", InputType::time, "25:00", kTime},
    {"date_on_a_time", InputType::time, "2025-05-01", kTime},
    {"odata_on_a_time", InputType::time, "/Date(1714521600000)/", kTime},
    {"integer", InputType::number, "12", std::nullopt},
    {"negative_fraction", InputType::number, " -0.5 ", std::nullopt},
    {"exponent", InputType::number, "1.5E+3", std::nullopt},
    {"decimal_comma", InputType::number, "12,5", kNumber},
    {"leading_zero", InputType::number, "007", kNumber},
    {"point_alone", InputType::number, "5.", kNumber},
    {"sign_alone", InputType::number, "-", kNumber},
    {"plus_sign", InputType::number, "+5", kNumber},
    {"no_break_spaces_around", InputType::number, "\xC2\xA0" "12\xC2\xA0", std::nullopt},
    {"largest_number", InputType::number, "-1e308", std::nullopt},
    {"smallest_number", InputType::number, "1e-307", std::nullopt},
    {"zero_of_any_exponent", InputType::number, "0e-999", std::nullopt},
    {"past_a_double", InputType::number, "1e999", kNumberSize},
    {"past_the_largest", InputType::number, "2e308", kNumberSize},
    {"below_a_double", InputType::number, "-1e-999", kNumberSize},
    {"below_the_smallest", InputType::number, "1e-320", kNumberSize},
    {"text_field_reads_anything", InputType::textField, "12,5", std::nullopt},
};

class TypedTexts : public ::testing::TestWithParam<TypedTextCase> {};

TEST_P(TypedTexts, AreReadOrSayWhatToType)
{
    EXPECT_EQ(typingHint(GetParam().kind, GetParam().text), GetParam().hint);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, TypedTexts, ::testing::ValuesIn(kTypedTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The table's tests run under the suite name Texts/TypedTexts, so this plain test can use
// TypedTexts without mixing two fixtures in one suite.
TEST(TypedTexts, AreReadAsTheMomentOfTheirKind)
{
    // The number counts milliseconds since 1970 in UTC: 1714557630 seconds is 2024-05-01 10:00:30.
    // A date field keeps the day alone, and the date-time field below keeps the time as well.
    EXPECT_EQ(typedMomentOf(InputType::date, "/Date(1714557630000)/"),
              (TypedMoment{CivilDate{2024, 5, 1}, std::nullopt, std::nullopt}));
    EXPECT_EQ(typedMomentOf(InputType::dateTime, "/Date(1714557630000)/"),
              (TypedMoment{CivilDate{2024, 5, 1}, TimeOfDay{10, 0, 30}, 0}));
    EXPECT_EQ(typedMomentOf(InputType::time, "23:59:59"), (TypedMoment{std::nullopt, TimeOfDay{23, 59, 59}, {}}));
    EXPECT_EQ(typedMomentOf(InputType::date, "2025-13-45"), std::nullopt);
    // 23:00 at five hours behind UTC is already 04:00 on May 2 in UTC, so a conversion before
    // taking the day would give the wrong one.
    EXPECT_EQ(typedMomentOf(InputType::date, "2025-05-01T23:00:00-05:00"),
              (TypedMoment{CivilDate{2025, 5, 1}, std::nullopt, std::nullopt}))
        << "the day written, not the day in UTC";
}

}  // namespace
}  // namespace plexar
