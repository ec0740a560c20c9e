#pragma once
// What pressing a button field does: nothing when it is read-only or has no action;
// otherwise the action runs, after a confirmation when the field asks for one. The
// action is handed the button's path, else its application value, else nothing.
#include <optional>
#include <string>

#include "fields/field_description.h"
#include "util/json.h"

namespace plexar {

class ButtonFieldState {
public:
    static constexpr const char* kConfirmTitle = "Confirm Action";

    explicit ButtonFieldState(FieldDescription description);

    std::string text() const;
    ButtonType buttonType() const { return _description.buttonType.value_or(ButtonType::normal); }
    bool isReadOnly() const { return _description.isReadOnly.value_or(false); }
    bool canPress() const { return !isReadOnly() && _description.onPressed; }
    bool needsConfirmation() const { return _description.isConfirmationRequired.value_or(false); }

    // "Do you really want to " and the button text.
    std::string confirmationQuestion() const;
    // The button text and " action is cancelled".
    std::string cancelNotice() const;

    // Runs the action with its value; does nothing when the button cannot be pressed.
    void run() const;

private:
    FieldDescription _description;
};

}  // namespace plexar
