#include "fields/date_field_state.h"

#include "backend/backend_system.h"
#include "fields/field_look.h"
#include "session/session.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {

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

bool DateFieldState::offersTimePicker() const
{
    return _description.inputType == InputType::time || _description.inputType == InputType::dateTime;
}

std::optional<FieldEdit> DateFieldState::setFieldValue()
{
    if (!_description.entityFormField)
        _description.entityFormField = MenuFormField(_description.eName.value_or(""));
    MenuFormField& definition = *_description.entityFormField;
    if (definition.isValueChanged) {
        if (StringExtension::isNotNull(definition.textEditingController) || !definition.defaultValue)
            return std::nullopt;
        definition.textEditingController = definition.defaultValue;
        if (isReadOnly())
            return std::nullopt;
        return FieldEdit{.kind = FieldEditKind::defaultShown,
                         .fieldName = _description.eName.value_or(""),
                         .definition = definition,
                         .text = *definition.defaultValue,
                         .valueChanged = true};
    }
    if (_description.eValue)
        definition.textEditingController = textForm(*_description.eValue);
    return std::nullopt;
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
    const auto date = dateOfODataText(stored);
    if (!date)
        return stored;
    switch (_description.inputType.value_or(InputType::date)) {
    case InputType::dateTime:
        return dateTimeText(*date);
    case InputType::time:
        return timeOnlyText(date->time);
    default:
        return dateText(date->date);
    }
}

std::string DateFieldState::storedForm(const DateAndTime& utc, const std::string& isoText) const
{
    const std::string stored = storedText();
    if (auto oData = oDataDateTextLike(stored, utc))
        return std::move(*oData);
    if (stored.empty() && backendSystemOf(_description.entityType).profile().write.datesAsODataText)
        return oDataDateText(utc, false);
    return isoText;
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
    if (isReadOnly() || _pickedDate == date)
        return std::nullopt;
    _pickedDate = date;
    _selected.date = date;
    return pickedEdit(storedForm({date, {}}, dateText(date)));
}

std::optional<FieldEdit> DateFieldState::pickTime(const TimeOfDay& time)
{
    if (isReadOnly())
        return std::nullopt;
    _selected.time = time;
    const DateAndTime utc = utcOfLocal(_selected);
    if (_description.inputType == InputType::time)
        return pickedEdit(timeOnlyText(utc.time));
    return pickedEdit(storedForm(utc, dateTimeText(utc)));
}

std::optional<std::string> DateFieldState::validationError() const
{
    if (isRequired() && shownText().empty())
        return requiredError(label());
    return std::nullopt;
}

}  // namespace plexar
