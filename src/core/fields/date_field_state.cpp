#include "fields/date_field_state.h"

#include <algorithm>

#include "backend/backend_system.h"
#include "fields/field_look.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The first and last minutes of the calendar, in UTC.
constexpr DateAndTime kFirstMoment{DateFieldState::kFirstDate, {0, 0}};
constexpr DateAndTime kLastMoment{DateFieldState::kLastDate, {23, 59}};

// A date and time with its offset from UTC, in whichever form its service writes it
// ("2024-03-02T10:15:00.000+0000", "...Z"), as every date and time of a form shows: in UTC,
// as the field writes one. Any other text as it is.
std::string momentText(const std::string& stored)
{
    const auto typed = readTypedMoment(stored);
    if (!typed || !typed->date || !typed->time || !typed->offsetMinutes)
        return stored;
    const DateAndTime utc = utcOfOffset({*typed->date, *typed->time}, *typed->offsetMinutes);
    return utc.date.year >= 1 && utc.date.year <= 9999 ? dateTimeText(utc) : stored;
}

// A date and time with its offset in a date field (a service that keeps its days as
// moments, "2025-04-07T12:00:00Z") as the day it names: its date as written. Any other
// text as it is.
std::string dayText(const std::string& stored)
{
    const auto typed = readTypedMoment(stored);
    return typed && typed->date && typed->time && typed->offsetMinutes ? dateText(*typed->date) : stored;
}

}  // namespace

DateFieldState::DateFieldState(FieldDescription description, std::chrono::system_clock::time_point createdAt)
    : _selected(localDateAndTime(createdAt))
{
    update(std::move(description));
}

void DateFieldState::update(FieldDescription description)
{
    const auto& before = _description.entityFormField;
    if (before && description.entityFormField && before->isValueChanged) {
        description.entityFormField->isValueChanged = true;
        description.entityFormField->textEditingController = before->textEditingController;
    }
    _description = std::move(description);
    if (!isReadOnly() && isRequired())
        _labelColor = kRequiredLabelColor;
    else if (isReadOnly())
        _labelColor = kReadOnlyColor;
}

bool DateFieldState::isReadOnly() const
{
    if (_description.isReadOnly)
        return *_description.isReadOnly;
    return _description.formHeader && _description.formHeader->formReadOnly.value_or(false);
}

std::string DateFieldState::label() const
{
    if (_description.isTableCell())
        return "";
    std::string label = _description.eLabel ? *_description.eLabel
                                            : getCapitalWords(_description.eName).value_or("");
    return !isReadOnly() && isRequired() ? starredLabel(label) : label;
}

bool DateFieldState::offersDatePicker() const
{
    return !isReadOnly() && _description.inputType != InputType::time;
}

bool DateFieldState::offersTimePicker() const
{
    return !isReadOnly() && (_description.inputType == InputType::time || _description.inputType == InputType::dateTime);
}

std::optional<FieldEdit> DateFieldState::setFieldValue()
{
    if (!_description.entityFormField)
        _description.entityFormField = MenuFormField(_description.eName.value_or(""));
    MenuFormField& definition = *_description.entityFormField;
    if (_description.eValue && _cameWith.empty())
        _cameWith = textForm(*_description.eValue);
    if (definition.isValueChanged) {
        if (StringExtension::isNotNull(definition.textEditingController) || !definition.defaultValue) {
            // A text typed before the field was drawn again is still to be mended.
            _typingError = typingHint(kind(), storedText());
            return std::nullopt;
        }
        definition.textEditingController = definition.defaultValue;
        if (isReadOnly())
            return std::nullopt;
        return FieldEdit{.kind = FieldEditKind::defaultShown,
                         .fieldName = _description.eName.value_or(""),
                         .definition = definition,
                         .text = *definition.defaultValue,
                         .valueChanged = true};
    }
    if (_description.eValue) {
        definition.textEditingController = textForm(*_description.eValue);
        startPickersAtValue();
    }
    return std::nullopt;
}

void DateFieldState::startPickersAtValue()
{
    const std::string stored = storedText();
    std::optional<TypedMoment> value = readTypedMoment(stored);
    if (const auto oData = dateOfODataText(stored))
        value = TypedMoment{oData->date, oData->time, 0};
    if (!value)
        return;
    // A date alone is a day, not a moment: it opens the calendar on that day.
    if (_description.inputType.value_or(InputType::date) == InputType::date || !value->time) {
        if (value->date)
            _selected.date = *value->date;
        return;
    }
    DateAndTime at{value->date.value_or(_selected.date), *value->time};
    if (value->offsetMinutes)
        at = localOfUtc(utcOfOffset(at, *value->offsetMinutes));
    _selected.time = at.time;
    if (value->date)
        _selected.date = at.date;
}

std::string DateFieldState::storedText() const
{
    const auto& definition = _description.entityFormField;
    const auto text = definition ? definition->textEditingController : std::nullopt;
    return StringExtension::isNotNull(text) ? *text : "";
}

std::string DateFieldState::shownText() const
{
    const std::string stored = storedText();
    if (_typingError)
        return stored;  // a text being mended shows as typed
    const auto date = dateOfODataText(stored);
    if (!date && kind() == InputType::date)
        return dayText(stored);
    if (!date)
        return kind() == InputType::dateTime ? momentText(stored) : stored;
    switch (kind()) {
    case InputType::dateTime:
        return dateTimeText(*date);
    case InputType::time:
        return timeOnlyText(date->time);
    default:
        return dateText(date->date);
    }
}

std::string DateFieldState::modelText() const
{
    // A text the field cannot read is no model: the value it came with is, when readable.
    const std::string stored = storedText();
    if (!typingHint(kind(), stored))
        return stored;
    return typingHint(kind(), _cameWith) ? "" : _cameWith;
}

std::string DateFieldState::storedForm(const DateAndTime& utc, const std::string& isoText) const
{
    const std::string model = modelText();
    if (auto oData = oDataDateTextLike(model, utc))
        return std::move(*oData);
    if (model.empty())
        if (auto own = backendSystemOf(_description.entityType).ownDateText(utc))
            return std::move(*own);
    return isoText;
}

std::string DateFieldState::storedDay(const CivilDate& day) const
{
    const std::string model = modelText();
    if (auto oData = oDataDateTextLike(model, {day, {}}))
        return std::move(*oData);
    if (kind() == InputType::date)
        if (auto like = dateTextLike(model, day))
            return std::move(*like);
    if (model.empty())
        if (auto own = backendSystemOf(_description.entityType).ownDayText(day))
            return std::move(*own);
    return dateText(day);
}

FieldEdit DateFieldState::pickedEdit(const std::string& text)
{
    if (!_description.entityFormField)
        _description.entityFormField = MenuFormField(_description.eName.value_or(""));
    _description.entityFormField->textEditingController = text;
    _description.entityFormField->isValueChanged = true;
    return FieldEdit{.kind = FieldEditKind::picked,
                     .fieldName = _description.eName.value_or(""),
                     .definition = _description.entityFormField,
                     .text = text,
                     .valueChanged = true};
}

std::optional<FieldEdit> DateFieldState::pickDate(const CivilDate& date)
{
    if (isReadOnly())
        return std::nullopt;
    _typingError.reset();
    if (_pickedDate == date)
        return std::nullopt;
    _pickedDate = date;
    _selected.date = date;
    return pickedEdit(storedDay(date));
}

std::optional<FieldEdit> DateFieldState::pickTime(const TimeOfDay& time)
{
    if (isReadOnly())
        return std::nullopt;
    _typingError.reset();
    _selected.time = time;
    const DateAndTime utc = utcOfLocal(_selected);
    if (_description.inputType == InputType::time)
        return pickedEdit(timeOnlyText(utc.time));
    // The field stores the moment in UTC, which a save takes on the calendar's days only:
    // a time picked on its first day east of UTC, or on its last day west of it, may fall
    // off them, and is then moved to the calendar's first or last minute.
    const DateAndTime stored = std::clamp(utc, kFirstMoment, kLastMoment);
    if (stored != utc)
        _selected = localOfUtc(stored);
    return pickedEdit(storedForm(stored, dateTimeText(stored)));
}

std::optional<FieldEdit> DateFieldState::typeText(const std::string& text)
{
    if (isReadOnly())
        return std::nullopt;
    const bool blank = trimText(text).empty();
    if (text == shownText() || (blank && storedText().empty()))
        return std::nullopt;
    _typingError.reset();
    if (const auto typed = typedMomentOf(kind(), text))
        return writeTyped(*typed);
    // An empty text empties the field; any other is kept as typed, to be mended. A date
    // picked next is written, be it the one picked before.
    _pickedDate.reset();
    if (!blank)
        _typingError = typingHint(kind(), text);
    return pickedEdit(blank ? "" : text);
}

std::optional<FieldEdit> DateFieldState::writeTyped(const TypedMoment& typed)
{
    if (!typed.time) {
        _pickedDate = *typed.date;
        _selected.date = *typed.date;
        return pickedEdit(storedDay(*typed.date));
    }
    const DateAndTime at{typed.date.value_or(_selected.date), *typed.time};
    const DateAndTime utc = typed.offsetMinutes ? utcOfOffset(at, *typed.offsetMinutes) : utcOfLocal(at);
    const DateAndTime local = typed.offsetMinutes ? localOfUtc(utc) : at;
    _selected.time = local.time;
    if (kind() == InputType::time)
        return pickedEdit(timeOnlyText(utc.time));
    _selected.date = local.date;
    _pickedDate = local.date;
    return pickedEdit(storedForm(utc, dateTimeText(utc)));
}

std::optional<std::string> DateFieldState::validationError() const
{
    if (_typingError)
        return _typingError;
    if (isRequired() && shownText().empty())
        return requiredError(label());
    return std::nullopt;
}

}  // namespace plexar
