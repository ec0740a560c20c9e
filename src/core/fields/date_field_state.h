#pragma once
// The state of the date, date-time and time control. Its value comes from the stored
// value, the definition's default, a picker or what the user types. The pickers open at
// the field's value as the control found it (at the moment the control was made when it
// has none), then at the last date and time picked or typed. A picked date-time needs the
// date first, then the time; the time is turned from local time into UTC.
// An OData date ("/Date(ms)/") is shown as a date (or date and time) text; a pick is
// written in that form when the stored value has it, or, without a stored date, where the
// record's system writes new dates so (BackendSystem::ownDateText, ownDayText). A date
// field holding a date and time (a service keeping days as moments) shows the date
// written, and a pick keeps the time and offset the value is written with.
// A typed text the field cannot read (util/typed_field_texts.h) is kept as typed, in the
// field and in the document, and the field says what to type; a save then refuses it.
#include <chrono>
#include <optional>
#include <string>

#include "fields/field_description.h"
#include "fields/field_edit.h"
#include "util/argb.h"
#include "util/date_texts.h"
#include "util/typed_field_texts.h"

namespace plexar {

class DateFieldState {
public:
    static constexpr CivilDate kFirstDate = kFirstTypedDate;
    static constexpr CivilDate kLastDate = kLastTypedDate;

    DateFieldState(FieldDescription description, std::chrono::system_clock::time_point createdAt);

    // Takes a new description; the definition keeps what was picked in this control.
    void update(FieldDescription description);

    // Brings the value into the definition's text before the control is drawn: the
    // default value when the field is marked changed and shows nothing yet, else the
    // stored value. The edit hands the default on to the document's data; a read-only
    // field shows the default but writes nothing.
    std::optional<FieldEdit> setFieldValue();
    // What the control shows: the stored text, an OData date as a readable text, and a
    // date and time with an offset from UTC, in any service's form, as the field writes one.
    std::string shownText() const;
    // The text the document holds for the field, as it goes to the back-end.
    std::string storedText() const;

    // A date picked: its text, unless it is the date already picked. None for a
    // read-only field.
    std::optional<FieldEdit> pickDate(const CivilDate& date);
    // A time picked: the time alone for a time field, else the date picked before with
    // that time, both in UTC. A date and time whose moment in UTC falls before the first
    // date or after the last is the calendar's first or last minute in UTC, and the pickers
    // open there next. None for a read-only field.
    std::optional<FieldEdit> pickTime(const TimeOfDay& time);
    // The text the user typed, read as the field is left (util/typed_field_texts.h): a
    // date field takes a date, a date-time field a date or a date and time, a time field a
    // time, the dates from kFirstDate to kLastDate. A time without an offset is a local
    // time, as a picked one is. The value is written in the form a pick is; the text shown
    // already writes nothing, an empty text empties the field. Any other text is written
    // as typed, and the field's check then says what to type, until a text it takes or a
    // pick.
    std::optional<FieldEdit> typeText(const std::string& text);
    // What to type, while the field holds a text it cannot read.
    const std::optional<std::string>& typingError() const { return _typingError; }

    // The pickers of the field's kind; a read-only field offers none.
    bool offersDatePicker() const;
    bool offersTimePicker() const;
    CivilDate selectedDate() const { return _selected.date; }
    TimeOfDay selectedTime() const { return _selected.time; }

    std::optional<std::string> validationError() const;
    bool isReadOnly() const;
    std::string label() const;
    Argb labelColor() const { return _labelColor; }

private:
    bool isRequired() const { return _description.isRequired.value_or(false); }
    FieldEdit pickedEdit(const std::string& text);
    // Where the pickers open: at the stored value, when it reads as a date or a time.
    void startPickersAtValue();
    std::optional<FieldEdit> writeTyped(const TypedMoment& typed);
    // The text a new value is written like: the stored one, or, while that is a text the
    // field cannot read, the value the field came with when readable.
    std::string modelText() const;
    // How a picked UTC date and time is written, by modelText and the back-end.
    std::string storedForm(const DateAndTime& utc, const std::string& isoText) const;
    // How a picked day is written: as modelText writes its date (an OData date; a date and
    // time, in a date field, with its time kept), else as the back-end writes a day.
    std::string storedDay(const CivilDate& day) const;
    InputType kind() const { return _description.inputType.value_or(InputType::date); }

    FieldDescription _description;
    DateAndTime _selected;
    std::optional<CivilDate> _pickedDate;
    std::string _cameWith;  // the stored text the field was given
    std::optional<std::string> _typingError;
    Argb _labelColor = kBlack;
};

}  // namespace plexar
