#include "ui/field_widgets/date_form_field.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "ui/field_widgets/field_edit_sink.h"
#include "ui/field_widgets/field_pickers.h"

namespace plexar {

DateFormField::DateFormField(const ScreenContext& screens, const FieldDescription& description,
                             std::shared_ptr<FieldEditSink> sink, std::chrono::system_clock::time_point now,
                             QWidget* parent)
    : FormFieldControl(screens, parent), _state(description, now), _sink(std::move(sink)), _input(new QLineEdit(this))
{
    _input->setObjectName(QStringLiteral("fieldText"));
    _input->setReadOnly(_state.isReadOnly());
    // Return, or leaving the field (as a click elsewhere or Save does), hands the typed text on.
    connect(_input, &QLineEdit::editingFinished, this, &DateFormField::typed);
    place(layoutFor(description.isTableCell(), parent), _input);
    setLabel(_state.label(), _state.labelColor());
    const double iconSize = 1.2 * defaultFontSize();
    if (_state.offersDatePicker()) {
        _dateButton = fieldActionButton(QStringLiteral("calendar_today"), tr("Select date"), iconSize, this);
        inputRow()->addWidget(_dateButton);
        connect(_dateButton, &QToolButton::clicked, this, &DateFormField::pickDate);
    }
    if (_state.offersTimePicker()) {
        _timeButton = fieldActionButton(QStringLiteral("timer"), tr("Select time"), iconSize, this);
        inputRow()->addWidget(_timeButton);
        connect(_timeButton, &QToolButton::clicked, this, &DateFormField::pickTime);
    }
    send(_state.setFieldValue());
}

void DateFormField::pickDate()
{
    typed();  // the calendar opens on a date typed just before
    if (const auto date = pickDateIn(this, _state.selectedDate(), DateFieldState::kFirstDate, DateFieldState::kLastDate))
        send(_state.pickDate(*date));
}

void DateFormField::pickTime()
{
    typed();
    if (const auto time = pickTimeIn(this, _state.selectedTime()))
        send(_state.pickTime(*time));
}

void DateFormField::typed()
{
    send(_state.typeText(_input->text().toStdString()));
}

void DateFormField::send(const std::optional<FieldEdit>& edit)
{
    showError(_state.typingError());  // a typed text the field cannot read stays, to be mended
    _input->setText(QString::fromStdString(_state.shownText()));
    if (!_input->hasFocus())
        _input->setCursorPosition(0);  // a text wider than the box shows from its start
    if (edit && _sink)
        _sink->send(*edit, this);
}

std::optional<std::string> DateFormField::validate()
{
    const auto error = _state.validationError();
    showError(error);
    return error;
}

}  // namespace plexar
