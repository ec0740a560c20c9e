#pragma once
// The control of a date, date-time or time field: a text with a calendar and, for times,
// a clock action at its end. The value comes from the stored value, the field's default,
// a picker or the text typed (core/fields/date_field_state.h); a text it cannot read
// stays shown and goes on as typed, with what to type below it, and a save refuses it.
// A read-only field takes no typing and offers no picker.
#include <chrono>
#include <memory>

#include "core/fields/date_field_state.h"
#include "ui/field_widgets/form_field_control.h"

class QLineEdit;
class QToolButton;

namespace plexar {

class FieldEditSink;

class DateFormField final : public FormFieldControl {
    Q_OBJECT
public:
    // The pickers first open at `now`, in local time.
    DateFormField(const ScreenContext& screens, const FieldDescription& description,
                  std::shared_ptr<FieldEditSink> sink, std::chrono::system_clock::time_point now,
                  QWidget* parent = nullptr);

    std::optional<std::string> validate() override;

    QLineEdit* lineEdit() const { return _input; }
    // The value as the document holds it; the line edit shows it readable.
    QString storedText() const { return QString::fromStdString(_state.storedText()); }
    // None for a read-only field, and the time's for a date alone.
    QToolButton* dateButton() const { return _dateButton; }
    QToolButton* timeButton() const { return _timeButton; }

private:
    void pickDate();
    void pickTime();
    void typed();
    void send(const std::optional<FieldEdit>& edit);

    DateFieldState _state;
    std::shared_ptr<FieldEditSink> _sink;
    QLineEdit* _input;
    QToolButton* _dateButton = nullptr;
    QToolButton* _timeButton = nullptr;
};

}  // namespace plexar
