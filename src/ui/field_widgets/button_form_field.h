#pragma once
// The control of a button field: a raised button, or a link for `href` buttons, that
// runs the action of the screen that built it, after a confirmation when the field asks
// for one. A read-only button is drawn disabled.
#include "core/fields/button_field_state.h"
#include "ui/field_widgets/form_field_control.h"

class QPushButton;

namespace plexar {

class ButtonFormField final : public FormFieldControl {
    Q_OBJECT
public:
    explicit ButtonFormField(const ScreenContext& screens, const FieldDescription& description,
                             QWidget* parent = nullptr);

    QPushButton* button() const { return _button; }

private:
    void pressed();

    ButtonFieldState _state;
    QPushButton* _button;
};

}  // namespace plexar
