/*
 * Derives a button's texts from its description and runs its action. run() does not look at
 * needsConfirmation(), so the caller has to ask first.
 */
#include "fields/button_field_state.h"

namespace plexar {

ButtonFieldState::ButtonFieldState(FieldDescription description) : _description(std::move(description)) {}

std::string ButtonFieldState::text() const
{
    // A label that is set but empty still wins over the name.
    return _description.eLabel.value_or(_description.eName.value_or(""));
}

std::string ButtonFieldState::confirmationQuestion() const
{
    return "Do you really want to " + text();
}

std::string ButtonFieldState::cancelNotice() const
{
    return text() + " action is cancelled";
}

void ButtonFieldState::run() const
{
    if (!canPress())
        return;
    if (_description.buttonPath)
        _description.onPressed(Json(*_description.buttonPath));
    else
        _description.onPressed(_description.application);
}

}  // namespace plexar
