/*
 * Tests the state behind a date, time or date-and-time field: what it shows, what it stores and
 * which edit it hands on. A state is built from a FieldDescription and a creation moment.
 * setFieldValue loads the value, after which pickDate, pickTime and typeText return an edit, or
 * nullopt when there is nothing to write. Times are picked in local time and stored in UTC, so
 * many tests run in two zones or set one themselves. Typed text that cannot be read is kept and
 * reported as an error.
 */
#include "fields/date_field_state.h"

#include <gtest/gtest.h>

#include "support/zone_fixture.h"

namespace plexar {
namespace {

using test::ZoneTest;

// A moment in the middle of a winter day, whatever the zone.
const auto kCreated = std::chrono::sys_days{std::chrono::year{2024} / 1 / 10} + std::chrono::hours{12};

// Builds the description of a field named "due" with an optional stored value. Tests that need a
// back-end, a default or a read-only flag set it on the result before they build the state, which
// takes the description in its constructor.
FieldDescription dateField(InputType inputType, std::optional<Json> value = std::nullopt)
{
    return {.entityFormField = MenuFormField("due"), .eName = "due", .eValue = std::move(value), .inputType = inputType};
}

// Reduces an edit to its text while keeping "no edit" (nullopt) apart from an edit that empties
// the field ("").
std::optional<std::string> textOf(const std::optional<FieldEdit>& edit)
{
    return edit ? std::optional(edit->text) : std::nullopt;
}

// Holds the tests whose expectations depend on the local zone; isUtc() chooses between the two
// expected texts.
class DateFieldZones : public ZoneTest {};

TEST_P(DateFieldZones, ADateIsStoredAsPickedAndTheSameDateOnlyOnce)
{
    DateFieldState state(dateField(InputType::date), kCreated);
    EXPECT_EQ(textOf(state.pickDate({2024, 3, 5})), "2024-03-05");
    EXPECT_EQ(state.shownText(), "2024-03-05");
    // The day is already picked, so a second pick of it has nothing to write. Another day gives an
    // edit again.
    EXPECT_EQ(state.pickDate({2024, 3, 5}), std::nullopt);
    EXPECT_EQ(textOf(state.pickDate({2024, 3, 6})), "2024-03-06");
}

TEST_P(DateFieldZones, TodayCanBePickedOnAFieldWithoutValue)
{
    DateFieldState state(dateField(InputType::date), kCreated);
    // The picker already stands on the creation day, but nothing has been picked yet. The check
    // for a repeated date must not go by the day the picker shows, or today could not be entered.
    EXPECT_EQ(textOf(state.pickDate(state.selectedDate())), "2024-01-10");
}

TEST_P(DateFieldZones, ADateThenATimeGiveTheFullTextInUtc)
{
    DateFieldState state(dateField(InputType::dateTime), kCreated);
    // Until a time is picked, a date-and-time field stores the bare date, with neither time nor
    // offset.
    EXPECT_EQ(textOf(state.pickDate({2024, 3, 5})), "2024-03-05");
    // Central Europe is one hour ahead of UTC in early March, so 09:05 there is stored as 08:05.
    EXPECT_EQ(textOf(state.pickTime({9, 5})),
              isUtc() ? "2024-03-05T09:05:00.000+00:00" : "2024-03-05T08:05:00.000+00:00");
    // Summer time, and a local time just after midnight that is the day before in UTC.
    state.pickDate({2024, 7, 1});
    // The offset must be that of the picked day, not of the creation day: in July it is two hours,
    // so 00:30 on 1 July becomes 22:30 on 30 June.
    EXPECT_EQ(textOf(state.pickTime({0, 30})),
              isUtc() ? "2024-07-01T00:30:00.000+00:00" : "2024-06-30T22:30:00.000+00:00");
}

TEST_P(DateFieldZones, ATimeAloneIsStoredInUtcEvenWhenItIsTheSame)
{
    DateFieldState state(dateField(InputType::time), kCreated);
    EXPECT_FALSE(state.offersDatePicker());
    EXPECT_TRUE(state.offersTimePicker());
    // With no date to go by, 14:30 becomes 13:30 in central Europe, which is the winter offset
    // that also holds on the creation day.
    EXPECT_EQ(textOf(state.pickTime({14, 30})), isUtc() ? "14:30:00.000+00:00" : "13:30:00.000+00:00");
    // Unlike a date, a time picked a second time gives an edit again.
    EXPECT_TRUE(state.pickTime({14, 30}));
}

TEST_P(DateFieldZones, ThePickersOpenAtTheCreationMomentInLocalTime)
{
    DateFieldState state(dateField(InputType::dateTime), kCreated);
    EXPECT_EQ(state.selectedDate(), (CivilDate{2024, 1, 10}));
    // Noon in UTC is 13:00 in central Europe in January, while the day is the same in both zones.
    EXPECT_EQ(state.selectedTime(), (TimeOfDay{isUtc() ? 12 : 13, 0}));
}

TEST_P(DateFieldZones, ATimePickedForAnSapDateIsWrittenInItsForm)
{
    // The number counts milliseconds since 1970 in UTC and stands for midnight on 1 May 2024. The
    // "+0000" behind it is part of the form and has to come back in the picked text.
    FieldDescription description = dateField(InputType::dateTime, Json("/Date(1714521600000+0000)/"));
    DateFieldState state(description, kCreated);
    state.setFieldValue();
    EXPECT_EQ(state.shownText(), "2024-05-01T00:00:00.000+00:00");
    state.pickDate({2024, 3, 5});
    // 09:05 UTC on 5 March 2024 is 1709629500000. The same local time in central Europe is an hour
    // earlier, so the number is smaller by 3600000. The field shows the moment in ISO form while
    // the edit carries the OData form.
    EXPECT_EQ(textOf(state.pickTime({9, 5})), isUtc() ? "/Date(1709629500000+0000)/" : "/Date(1709625900000+0000)/");
    EXPECT_EQ(state.shownText(), isUtc() ? "2024-03-05T09:05:00.000+00:00" : "2024-03-05T08:05:00.000+00:00");
}

// What a user types into each kind of field, and what the field hands on: a text it reads
// as a pick is written, seconds kept; any other as typed, with what to type.
TEST_P(DateFieldZones, ATypedTextIsWrittenAsAPickIsAndAnyOtherAsTypedSayingWhatToType)
{
    struct Case {
        const char* name;
        InputType inputType;
        std::optional<Json> stored;
        std::string typed;
        std::optional<std::string> written;  // in UTC, then in central Europe; the typed text when refused
        std::optional<std::string> writtenInEurope;
        bool refused = false;
        std::optional<EntityType> entityType = std::nullopt;
    };
    // An offset typed with the text is applied before the range check. 23:30-05:00 on 1 January
    // 2101 is 04:30 on 2 January in UTC, past the last day, and 00:30+01:00 on 1 January 1901
    // falls on 31 December 1900; both are refused. 23:30+05:00 on the last day is 18:30 the same
    // day and is taken.
    const Case cases[] = {
        {"date", InputType::date, std::nullopt, "2025-05-01", "2025-05-01", {}},
        {"date_mended", InputType::date, Json("2024-01-01"), "2025-5-1", "2025-05-01", {}},
        {"date_as_shown_writes_nothing", InputType::date, Json("2024-01-01"), "2024-01-01", std::nullopt, {}},
        {"emptied", InputType::date, Json("2024-01-01"), "", "", {}},
        {"empty_stays_empty", InputType::date, std::nullopt, " ", std::nullopt, {}},
        {"date_alone_on_a_date_time", InputType::dateTime, std::nullopt, "2025-05-01", "2025-05-01", {}},
        {"local_date_and_time", InputType::dateTime, std::nullopt, "2025-05-01 10:30",
         "2025-05-01T10:30:00.000+00:00", "2025-05-01T08:30:00.000+00:00"},
        {"date_and_time_in_utc", InputType::dateTime, std::nullopt, "2025-05-01T10:30:00.000+00:00",
         "2025-05-01T10:30:00.000+00:00", {}},
        {"local_time", InputType::time, std::nullopt, "14:30", "14:30:00.000+00:00", "13:30:00.000+00:00"},
        {"seconds_kept", InputType::time, std::nullopt, "23:59:59", "23:59:59.000+00:00", "22:59:59.000+00:00"},
        {"seconds_kept_with_the_date", InputType::dateTime, std::nullopt, "2025-01-01 23:59:59",
         "2025-01-01T23:59:59.000+00:00", "2025-01-01T22:59:59.000+00:00"},
        {"sap_date_keeps_its_form", InputType::date, Json("/Date(1714521600000)/"), "2024-03-05",
         "/Date(1709596800000)/", {}},
        {"date_with_time_on_a_date", InputType::date, std::nullopt, "2025-05-01 10:30", "2025-05-01 10:30", {}, true},
        {"time_on_a_date_time", InputType::dateTime, std::nullopt, "10:30", "10:30", {}, true},
        {"date_on_a_time", InputType::time, std::nullopt, "2025-05-01", "2025-05-01", {}, true},
        {"words", InputType::date, Json("2024-01-01"), "first of May", "first of May", {}, true},
        {"no_such_day", InputType::date, Json("2024-01-01"), "2025-13-45", "2025-13-45", {}, true},
        {"typo_of_2025", InputType::date, std::nullopt, "0205-05-01", "0205-05-01", {}, true},
        {"far_future", InputType::dateTime, std::nullopt, "2300-01-01T00:00Z", "2300-01-01T00:00Z", {}, true},
        // On the calendar's days as typed and as stored, in UTC.
        {"offset_past_the_last_day", InputType::dateTime, std::nullopt, "2101-01-01T23:30-05:00",
         "2101-01-01T23:30-05:00", {}, true},
        {"offset_before_the_first_day", InputType::dateTime, std::nullopt, "1901-01-01T00:30+01:00",
         "1901-01-01T00:30+01:00", {}, true},
        {"offset_within_the_last_day", InputType::dateTime, std::nullopt, "2101-01-01T23:30+05:00",
         "2101-01-01T18:30:00.000+00:00", {}},
        // Year 0 on SAP: never an OData date the field could not show again.
        {"year_0_on_sap", InputType::date, Json("/Date(1714521600000)/"), "0000-01-01", "0000-01-01", {}, true,
         EntityType::sapHanaCloud},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldDescription description = dateField(c.inputType, c.stored);
        description.entityType = c.entityType;
        DateFieldState state(description, kCreated);
        // The stored value has to be loaded before typing, because a typed text equal to what is
        // shown must give no edit, and a typed date takes over the form of the stored one.
        state.setFieldValue();
        const auto edit = state.typeText(c.typed);
        // An empty writtenInEurope means that the zone makes no difference, as for a bare date or
        // a text with its own offset, so the UTC expectation holds in both zones.
        const auto expected = !isUtc() && c.writtenInEurope ? c.writtenInEurope : c.written;
        EXPECT_EQ(textOf(edit), expected);
        // A refused text is handed on as the same kind of edit as a good one. The refusal shows in
        // the two errors checked next, not in the edit.
        EXPECT_TRUE(!edit || edit->kind == FieldEditKind::picked);
        EXPECT_EQ(state.typingError().has_value(), c.refused);
        EXPECT_EQ(state.validationError().has_value(), c.refused);
        if (c.refused) {
            EXPECT_EQ(state.shownText(), c.typed) << "shown again as typed";
        }
    }
}

TEST_P(DateFieldZones, AFieldHoldingATextItCouldNotReadTakesTheNextOneOrAPick)
{
    DateFieldState state(dateField(InputType::date, Json("2024-01-01")), kCreated);
    state.setFieldValue();
    // The refused text is still handed on and becomes the stored text, so what the user typed is
    // not lost. The error goes away with the next readable text or with a pick.
    EXPECT_EQ(textOf(state.typeText("01/05/2025")), "01/05/2025");
    EXPECT_EQ(state.validationError(), "Type the date as YYYY-MM-DD");
    EXPECT_EQ(state.storedText(), "01/05/2025");
    EXPECT_EQ(textOf(state.typeText("2025-05-01")), "2025-05-01");
    EXPECT_EQ(state.validationError(), std::nullopt);
    EXPECT_EQ(textOf(state.typeText("soon")), "soon");
    EXPECT_EQ(textOf(state.pickDate({2025, 5, 1})), "2025-05-01") << "the date picked before replaces the text";
    EXPECT_EQ(state.validationError(), std::nullopt);

    // Drawn again, a field still holding a typed text it cannot read says what to type.
    FieldDescription again = dateField(InputType::date, Json("2024-01-01"));
    // These two members hold what earlier typing left behind. The state shows that text and not
    // the stored 2024-01-01, and it repeats the error without handing on an edit.
    again.entityFormField->textEditingController = "2025-13-45";
    again.entityFormField->isValueChanged = true;
    DateFieldState drawnAgain(again, kCreated);
    EXPECT_EQ(drawnAgain.setFieldValue(), std::nullopt);
    EXPECT_EQ(drawnAgain.shownText(), "2025-13-45");
    EXPECT_EQ(drawnAgain.validationError(), "Type the date as YYYY-MM-DD");

    auto locked = dateField(InputType::date, Json("2024-01-01"));
    locked.isReadOnly = true;
    DateFieldState readOnly(locked, kCreated);
    // A read-only field ignores typing altogether: no edit, and no error either.
    EXPECT_EQ(readOnly.typeText("2025-05-01"), std::nullopt);
    EXPECT_EQ(readOnly.typingError(), std::nullopt);
}

// A text being mended on SAP is no model for the next date: that goes in the OData form the
// field came with.
TEST_P(DateFieldZones, AnSapDateTypedAfterATextItCouldNotReadKeepsItsForm)
{
    FieldDescription description = dateField(InputType::date, Json("/Date(1714521600000)/"));
    description.entityType = EntityType::sapHanaCloud;
    DateFieldState state(description, kCreated);
    state.setFieldValue();
    EXPECT_EQ(textOf(state.typeText("2025-13-45")), "2025-13-45");
    // The typed day is written as midnight in UTC, in milliseconds, whatever the local zone; 5
    // March 2024 is 1709596800000.
    EXPECT_EQ(textOf(state.typeText("2024-03-05")), "/Date(1709596800000)/");
}

// The pickers open at the field's value, in local time, and then at what was typed.
TEST_P(DateFieldZones, ThePickersOpenAtTheFieldsValue)
{
    DateFieldState date(dateField(InputType::date, Json("2025-05-01")), kCreated);
    date.setFieldValue();
    EXPECT_EQ(date.selectedDate(), (CivilDate{2025, 5, 1}));
    date.typeText("2025-07-04");
    EXPECT_EQ(date.selectedDate(), (CivilDate{2025, 7, 4}));

    DateFieldState sapDate(dateField(InputType::date, Json("/Date(1714521600000)/")), kCreated);
    sapDate.setFieldValue();
    // Midnight in UTC is 02:00 in central Europe on that day, so both zones agree on 1 May.
    EXPECT_EQ(sapDate.selectedDate(), (CivilDate{2024, 5, 1}));

    DateFieldState moment(dateField(InputType::dateTime, Json("2025-05-01T23:30:00.000+00:00")), kCreated);
    moment.setFieldValue();
    // 23:30 in UTC is 01:30 the next day in central European summer time, so the date picker has
    // to move along with the time picker.
    EXPECT_EQ(moment.selectedDate(), (CivilDate{2025, 5, isUtc() ? 1 : 2}));
    EXPECT_EQ(moment.selectedTime(), (TimeOfDay{isUtc() ? 23 : 1, 30}));
    // A time picked then is joined to the field's date.
    EXPECT_EQ(textOf(moment.pickTime({isUtc() ? 10 : 12, 0})), isUtc() ? "2025-05-01T10:00:00.000+00:00"
                                                                        : "2025-05-02T10:00:00.000+00:00");

    DateFieldState time(dateField(InputType::time, Json("14:30:00.000+00:00")), kCreated);
    time.setFieldValue();
    // A time without a date is shifted by the winter offset here as well, so 14:30 in UTC opens
    // the picker at 15:30.
    EXPECT_EQ(time.selectedTime(), (TimeOfDay{isUtc() ? 14 : 15, 30}));

    DateFieldState unreadable(dateField(InputType::date, Json("soon")), kCreated);
    unreadable.setFieldValue();
    // A stored text that is no date leaves the picker at the creation day.
    EXPECT_EQ(unreadable.selectedDate(), (CivilDate{2024, 1, 10}));
}

// The first and the last day a service may hold, in each system's form of a date and of a
// date and time: shown as a date (and time), left as it is when the field is left as shown,
// and written back in the same form when that day is picked.
TEST_P(DateFieldZones, TheFirstAndTheLastDayShowAndGoBackInEachSystemsForm)
{
    struct Case {
        const char* name;
        std::optional<EntityType> entityType;
        InputType inputType;
        std::string stored;
        std::string shown;
    };
    // The OData numbers run from -62135596800000, midnight on 1 January of year 1, to
    // 253402300799000, the last second of 9999. An offset is worked into the shown text where the
    // result still fits: 00:00-08:00 is shown as 08:00 in UTC. 23:00-08:00 on the last day would
    // land in year 10000, so it is shown as it came. A text without any offset is shown unchanged
    // too.
    const Case cases[] = {
        {"sap_first_day", EntityType::sapHanaCloud, InputType::date, "/Date(-62135596800000)/", "0001-01-01"},
        {"sap_valid_until", EntityType::sapHanaCloud, InputType::date, "/Date(253402214400000)/", "9999-12-31"},
        {"sap_last_second", EntityType::sapHana, InputType::dateTime, "/Date(253402300799000+0000)/",
         "9999-12-31T23:59:59.000+00:00"},
        {"sap_first_moment", EntityType::sapHanaCloudSimilar, InputType::dateTime, "/Date(-62135596800000)/",
         "0001-01-01T00:00:00.000+00:00"},
        {"oracle_first_day", EntityType::oracleCloud, InputType::date, "0001-01-01", "0001-01-01"},
        {"oracle_last_moment", EntityType::oracleCloud, InputType::dateTime, "9999-12-31T23:59:59+00:00",
         "9999-12-31T23:59:59.000+00:00"},
        {"ebs_last_day", EntityType::oracleEBS, InputType::date, "9999-12-31", "9999-12-31"},
        {"business_central_empty_date", EntityType::msDynamicsBusiness, InputType::date, "0001-01-01", "0001-01-01"},
        {"business_central_first_moment", EntityType::msDynamicsBusiness, InputType::dateTime, "0001-01-01T00:00:00Z",
         "0001-01-01T00:00:00.000+00:00"},
        {"finance_operations_last_moment", EntityType::msDynamics, InputType::dateTime, "9999-12-31T23:59:59Z",
         "9999-12-31T23:59:59.000+00:00"},
        {"service_now_last_moment", EntityType::serviceNow, InputType::dateTime, "9999-12-31 23:59:59",
         "9999-12-31 23:59:59"},
        {"salesforce_last_day", EntityType::salesForce, InputType::date, "9999-12-31", "9999-12-31"},
        {"salesforce_last_moment", EntityType::salesForce, InputType::dateTime, "9999-12-31T23:59:59.000+0000",
         "9999-12-31T23:59:59.000+00:00"},
        {"quick_books_first_moment", EntityType::quickBooks, InputType::dateTime, "0001-01-01T00:00:00-08:00",
         "0001-01-01T08:00:00.000+00:00"},
        {"last_moment_west_of_utc", EntityType::quickBooks, InputType::dateTime, "9999-12-31T23:00:00-08:00",
         "9999-12-31T23:00:00-08:00"},  // its UTC moment is past 9999
        {"erp_last_day", std::nullopt, InputType::date, "9999-12-31", "9999-12-31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldDescription description = dateField(c.inputType, Json(c.stored));
        description.entityType = c.entityType;
        DateFieldState state(description, kCreated);
        // Loading must not report a change, even where the shown text differs from the stored one,
        // or opening a form would rewrite the value.
        EXPECT_EQ(state.setFieldValue(), std::nullopt);
        EXPECT_EQ(state.shownText(), c.shown);
        EXPECT_EQ(state.typeText(c.shown), std::nullopt) << "left as shown, nothing is written";
        EXPECT_EQ(state.validationError(), std::nullopt);
        // The first ten characters of the shown text are the date, also for a date and time.
        const auto day = readTypedMoment(c.shown.substr(0, 10));
        ASSERT_TRUE(day && day->date);
        if (c.inputType == InputType::date) {
            EXPECT_EQ(state.selectedDate(), *day->date) << "the calendar opens on that day";
            // Picking the day that was loaded does give an edit, in the stored form. The check
            // that drops a repeated date concerns days already picked, not the loaded one.
            EXPECT_EQ(textOf(state.pickDate(*day->date)), c.stored);
        }
    }
}

// On the calendar's first day, a local time whose moment in UTC falls the day before is
// refused as typed; on its last day, one that stays on it in UTC is taken.
TEST(DateFieldState, ALocalDateAndTimeIsOnTheCalendarByItsMomentInUtc)
{
    const test::ScopedZone europe(test::kCentralEurope);
    DateFieldState first(dateField(InputType::dateTime), kCreated);
    // 00:30 in central Europe is 23:30 on 31 December 1900 in UTC and is refused; an hour later it
    // is 00:30 on the first day and is taken.
    EXPECT_EQ(textOf(first.typeText("1901-01-01 00:30")), "1901-01-01 00:30");
    EXPECT_EQ(first.typingError(), "Type a date from 1901-01-01 to 2101-01-01");
    EXPECT_EQ(first.shownText(), "1901-01-01 00:30");
    EXPECT_EQ(textOf(first.typeText("1901-01-01 01:30")), "1901-01-01T00:30:00.000+00:00");
    EXPECT_EQ(first.typingError(), std::nullopt);

    DateFieldState last(dateField(InputType::dateTime), kCreated);
    // 23:30 local time is 22:30 in UTC, still on the last day.
    EXPECT_EQ(textOf(last.typeText("2101-01-01 23:30")), "2101-01-01T22:30:00.000+00:00");
    EXPECT_EQ(last.typingError(), std::nullopt);
}

// A date and time picked on the calendar's first or last day is one the save takes: its
// moment in UTC stays on the calendar's days, moved to its first or last minute where the
// zone would carry it off them, and the pickers open at that moment next.
TEST(DateFieldState, ADateAndTimePickedOnTheCalendarsEdgesIsStoredOnItsDays)
{
    struct Case {
        const char* name;
        const char* zone;
        CivilDate date;
        TimeOfDay time;
        const char* stored;
        TimeOfDay selected;  // where the time picker opens next
    };
    // In the first case 00:30 in central Europe is 23:30 on 31 December 1900 in UTC, so it moves
    // to 00:00 in UTC, which is 01:00 local time. In the west, 20:00 on the last day is 01:00 on 2
    // January in UTC, so it moves back to 23:59, which is 18:59 local time. The cases right on the
    // edge must pass unmoved.
    const Case cases[] = {
        {"first day east, before UTC's", test::kCentralEurope, DateFieldState::kFirstDate, {0, 30},
         "1901-01-01T00:00:00.000+00:00", {1, 0}},
        {"first day east, its first minute in UTC", test::kCentralEurope, DateFieldState::kFirstDate, {1, 0},
         "1901-01-01T00:00:00.000+00:00", {1, 0}},
        {"first day east, on UTC's", test::kCentralEurope, DateFieldState::kFirstDate, {1, 30},
         "1901-01-01T00:30:00.000+00:00", {1, 30}},
        {"last day east", test::kCentralEurope, DateFieldState::kLastDate, {23, 59},
         "2101-01-01T22:59:00.000+00:00", {23, 59}},
        {"last day west, after UTC's", test::kEasternAmerica, DateFieldState::kLastDate, {20, 0},
         "2101-01-01T23:59:00.000+00:00", {18, 59}},
        {"last day west, its last minute in UTC", test::kEasternAmerica, DateFieldState::kLastDate, {18, 59},
         "2101-01-01T23:59:00.000+00:00", {18, 59}},
        {"first day west", test::kEasternAmerica, DateFieldState::kFirstDate, {0, 0},
         "1901-01-01T05:00:00.000+00:00", {0, 0}},
        {"first minute in UTC", test::kUtc, DateFieldState::kFirstDate, {0, 0}, "1901-01-01T00:00:00.000+00:00",
         {0, 0}},
        {"last minute in UTC", test::kUtc, DateFieldState::kLastDate, {23, 59}, "2101-01-01T23:59:00.000+00:00",
         {23, 59}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ScopedZone zone(c.zone);
        DateFieldState state(dateField(InputType::dateTime), kCreated);
        // The date has to be picked first, since pickTime joins its time to the date the field
        // holds. With the time first, the creation day would be used.
        state.pickDate(c.date);
        // A pick off the calendar's days is moved, whereas the same local time typed in is
        // refused: 00:30 on the first day in central Europe is stored here as 00:00 in UTC.
        const auto edit = state.pickTime(c.time);
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->text, c.stored);
        EXPECT_EQ(typingHint(InputType::dateTime, edit->text), std::nullopt) << "the save takes it";
        EXPECT_EQ(state.validationError(), std::nullopt);
        // Moving the time must not change the local day, even though the time picker may open at
        // another minute than the one picked.
        EXPECT_EQ(state.selectedDate(), c.date);
        EXPECT_EQ(state.selectedTime(), c.selected);
    }
}

// Runs the DateFieldZones tests once in each of the two zones. Tests written with plain TEST are
// not repeated and must set a zone themselves if their result depends on it.
INSTANTIATE_TEST_SUITE_P(Zones, DateFieldZones, ::testing::Values(test::kUtc, test::kCentralEurope), test::zoneName);

// SAP's OData dates, and the days a service keeps as moments, are shown readable and kept
// as they came until a date is picked, which is written in the form the back-end reads.
TEST(DateFieldState, AnSapDateIsShownReadableAndAPickKeepsItsForm)
{
    struct Case {
        const char* name;
        std::optional<Json> stored;
        std::optional<EntityType> entityType;
        std::string shown;   // before the pick
        std::string picked;  // the text 5 March 2024 is written as
    };
    // The form of a pick follows the stored value first and the back-end only when there is no
    // readable value to copy. An ISO date on SAP therefore stays ISO, while a new SAP record gets
    // the OData form. A day kept as a moment passes on its time and offset: 12:00:00Z and
    // 00:00:00+02:00 come back with the new date. An unreadable OData text is shown raw until a
    // pick replaces it.
    const Case cases[] = {
        {"sap_date", Json("/Date(1714521600000)/"), EntityType::sapHanaCloud, "2024-05-01", "/Date(1709596800000)/"},
        {"sap_date_with_offset", Json("/Date(1714521600000+0000)/"), EntityType::sapHana, "2024-05-01",
         "/Date(1709596800000+0000)/"},
        {"form_of_the_value_on_any_back_end", Json("/Date(1714521600000)/"), std::nullopt, "2024-05-01",
         "/Date(1709596800000)/"},
        {"new_sap_record", std::nullopt, EntityType::sapHanaCloudSimilar, "", "/Date(1709596800000)/"},
        {"iso_date_on_sap", Json("2024-05-01"), EntityType::sapHanaCloud, "2024-05-01", "2024-03-05"},
        {"new_record_elsewhere", std::nullopt, EntityType::msDynamicsBusiness, "", "2024-03-05"},
        {"unreadable_text_kept", Json("/Date(soon)/"), EntityType::sapHanaCloud, "/Date(soon)/",
         "/Date(1709596800000)/"},
        {"finance_day_as_moment", Json("2024-05-01T12:00:00Z"), EntityType::msDynamics, "2024-05-01",
         "2024-03-05T12:00:00Z"},
        {"day_as_moment_with_offset", Json("2024-05-01T00:00:00+02:00"), EntityType::serviceNow, "2024-05-01",
         "2024-03-05T00:00:00+02:00"},
        {"new_finance_record", std::nullopt, EntityType::msDynamics, "", "2024-03-05T12:00:00Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldDescription description = dateField(InputType::date, c.stored);
        description.entityType = c.entityType;
        DateFieldState state(description, kCreated);
        EXPECT_EQ(state.setFieldValue(), std::nullopt);  // shown, not changed
        EXPECT_EQ(state.shownText(), c.shown);
        // The stored text stays in its original form even when another text is shown, and is empty
        // for a record without a value.
        EXPECT_EQ(state.storedText(), c.stored ? c.stored->get<std::string>() : "");
        EXPECT_EQ(textOf(state.pickDate({2024, 3, 5})), c.picked);
        EXPECT_EQ(state.shownText(), "2024-03-05");
    }
}

TEST(DateFieldState, AReadOnlyFieldNeverHandsOnAnEdit)
{
    auto locked = std::make_shared<FormHeader>();
    // The lock comes from the document's header here; the field's own flag is left unset, so the
    // header decides.
    locked->formReadOnly = true;
    FieldDescription description = dateField(InputType::dateTime, Json("2023-01-01"));
    description.formHeader = locked;
    DateFieldState state(description, kCreated);
    EXPECT_TRUE(state.isReadOnly());
    EXPECT_EQ(state.pickDate({2024, 3, 5}), std::nullopt);
    EXPECT_EQ(state.pickTime({9, 5}), std::nullopt);
    // Loading still works on a locked field, so the value is shown although picks are ignored.
    state.setFieldValue();
    EXPECT_EQ(state.shownText(), "2023-01-01");

    description.isReadOnly = false;  // the field's own flag wins over the document's
    EXPECT_FALSE(DateFieldState(description, kCreated).isReadOnly());
}

TEST(DateFieldState, AChangedFieldShowingNothingTakesItsDefault)
{
    FieldDescription description = dateField(InputType::date, Json("2023-01-01"));
    description.entityFormField->defaultValue = "2020-02-02";
    // Marked as changed, the field goes by its edited text and not by the stored 2023-01-01. That
    // text is empty here, so the default fills the gap.
    description.entityFormField->isValueChanged = true;
    DateFieldState state(description, kCreated);
    const auto edit = state.setFieldValue();
    ASSERT_TRUE(edit);
    // The kind lets the caller tell a default filled in by the field from a value the user picked.
    EXPECT_EQ(edit->kind, FieldEditKind::defaultShown);
    EXPECT_EQ(state.shownText(), "2020-02-02");
    EXPECT_EQ(state.setFieldValue(), std::nullopt);  // shown already

    // A pick stays when the caller draws the field again.
    state.pickDate({2024, 3, 5});
    // Updating with the original description, which still carries the old value and the default,
    // must overwrite neither the pick nor what is shown.
    state.update(description);
    state.setFieldValue();
    EXPECT_EQ(state.shownText(), "2024-03-05");

    description.isReadOnly = true;
    DateFieldState readOnly(description, kCreated);
    // A read-only field shows the default too, but hands on no edit for it.
    EXPECT_EQ(readOnly.setFieldValue(), std::nullopt);
    EXPECT_EQ(readOnly.shownText(), "2020-02-02");
}

TEST(DateFieldState, LabelsAndTheRequiredCheck)
{
    FieldDescription description = dateField(InputType::date);
    description.eName = "dueDate";
    description.isRequired = true;
    DateFieldState state(description, kCreated);
    // The name "dueDate" is split into capitalised words, with a star in front for a required
    // field. The label ends in a space, which is why the message below has two spaces before "is".
    EXPECT_EQ(state.label(), "* Due Date ");
    EXPECT_EQ(state.validationError(), "* Due Date  is required ");
    state.pickDate({2024, 3, 5});
    EXPECT_EQ(state.validationError(), std::nullopt);

    description.resultDisplayType = SearchResultDisplayType::TABLE;
    // In a table display the field has no label of its own, not even the star of a required field.
    EXPECT_EQ(DateFieldState(description, kCreated).label(), "");
}

}  // namespace
}  // namespace plexar
