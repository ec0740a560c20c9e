#pragma once
// The control of a switch or check-box field: an on/off switch whose change the field's
// definition keeps as "1" or "0". A read-only switch, or one without a definition, keeps
// its state.
#include <memory>

#include "core/fields/switch_field_state.h"
#include "ui/field_widgets/form_field_control.h"

namespace plexar {

class FieldEditSink;
class ToggleSwitch;

class SwitchFormField final : public FormFieldControl {
    Q_OBJECT
public:
    SwitchFormField(const ScreenContext& screens, const FieldDescription& description,
                    std::shared_ptr<FieldEditSink> sink, QWidget* parent = nullptr);

    ToggleSwitch* toggle() const { return _switch; }

private:
    void toggled(bool on);

    SwitchFieldState _state;
    std::shared_ptr<FieldEditSink> _sink;
    ToggleSwitch* _switch;
};

}  // namespace plexar
