/*
 * Ties a ToggleSwitch to a SwitchFieldState. A flip goes to the state, which may answer with an
 * edit for the sink, and the switch is then set to whatever the state holds.
 */
#include "ui/field_widgets/switch_form_field.h"

#include "core/fields/field_look.h"
#include "ui/field_widgets/field_edit_sink.h"
#include "ui/field_widgets/toggle_switch.h"

namespace plexar {
SwitchFormField::SwitchFormField(const ScreenContext& screens, const FieldDescription& description,
                                 std::shared_ptr<FieldEditSink> sink, QWidget* parent)
    : FormFieldControl(screens, parent),
      _state(description),
      _sink(std::move(sink)),
      _switch(new ToggleSwitch(screens.colorScheme(), this))
{
    _switch->setObjectName(QStringLiteral("fieldSwitch"));
    _switch->setChecked(_state.isOn());
    place(layoutFor(description.isTableCell(), parent), _switch);
    setLabel(_state.label(), _state.isReadOnly() ? kReadOnlyColor : kBlack);
    connect(_switch, &ToggleSwitch::toggled, this, &SwitchFormField::toggled);
}

void SwitchFormField::toggled(bool on)
{
    const auto edit = _state.toggle(on);
    if (edit && _sink)
        _sink->send(*edit, this);
    // setChecked() emits toggled when it changes the switch, so without the blocker setting a flip
    // back would call this method again.
    const QSignalBlocker quiet(_switch);
    _switch->setChecked(_state.isOn());
}

}  // namespace plexar
