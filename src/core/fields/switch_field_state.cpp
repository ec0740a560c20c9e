/*
 * Holds a switch's state in two layers: the value read at construction, and the definition's text,
 * which takes over once it is marked changed. Toggling writes only the second layer and returns
 * the edit to hand on.
 */
#include "fields/switch_field_state.h"

#include "fields/field_dispatch.h"
#include "session/session.h"
#include "util/identifier_labels.h"

namespace plexar {

// The initialiser of _value reads the member, as the parameter is moved from; _description must
// therefore be declared before _value.
SwitchFieldState::SwitchFieldState(FieldDescription description)
    : _description(std::move(description)), _value(switchValueOf(_description.eValue))
{}

bool SwitchFieldState::isOn() const
{
    const auto& definition = _description.entityFormField;
    if (definition && definition->isValueChanged) {
        const std::string text = definition->textEditingController.value_or("");
        return text == "true" || text == "1";
    }
    return _value;
}

std::optional<FieldEdit> SwitchFieldState::toggle(bool on)
{
    auto& definition = _description.entityFormField;
    // Without a definition there is nowhere to record the change, so no edit results.
    if (isReadOnly() || !definition)
        return std::nullopt;
    definition->isValueChanged = true;
    definition->textEditingController.emplace(1, on ? '1' : '0');
    return FieldEdit{.kind = FieldEditKind::switched,
                     .fieldName = _description.eName.value_or(""),
                     .definition = definition,
                     .text = *definition->textEditingController,
                     .valueChanged = true};
}

std::string SwitchFieldState::label() const
{
    if (_description.eLabel)
        return *_description.eLabel;
    return getCapitalWords(_description.eName).value_or("");
}

}  // namespace plexar
