#pragma once
// The switch control's state: on or off, and the edit a toggle makes. A toggle is kept
// in the field's definition as "1" or "0"; a read-only switch, or one without a
// definition, keeps its state.
#include <optional>
#include <string>

#include "fields/field_description.h"
#include "fields/field_edit.h"

namespace plexar {

class SwitchFieldState {
public:
    explicit SwitchFieldState(FieldDescription description);

    // Once toggled, the definition's text; before, the given value.
    bool isOn() const;
    std::optional<FieldEdit> toggle(bool on);

    bool isReadOnly() const { return _description.isReadOnly.value_or(false); }
    std::string label() const;

private:
    FieldDescription _description;
    bool _value = false;
};

}  // namespace plexar
