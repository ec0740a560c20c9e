#pragma once
// Reading back a field control that edits no document: its current text, and a call on
// every change the user makes to it.
#include <QObject>
#include <functional>
#include <optional>
#include <string>

namespace plexar {

class GenericFormField;

// The typed text of a text field, the key of a select's choice (none when nothing is
// chosen), "1" or "0" for a switch; none for a button.
std::optional<std::string> fieldText(const GenericFormField& field);

// Calls `changed` whenever the user types in, picks from or toggles the control.
void onFieldEdited(GenericFormField& field, QObject* receiver, std::function<void()> changed);

}  // namespace plexar
