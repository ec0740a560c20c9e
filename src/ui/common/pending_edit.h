#pragma once
// An edit still in the control that has the keyboard focus is handed on when the control
// loses the focus (a text field writes its text then, a table cell its value). A command
// that reads what the user typed, such as Save or Search, hands that edit on first: a
// click on a tool button moves no focus, so the field would keep its last text to itself.
class QWidget;

namespace plexar {

// Takes the keyboard focus from the control inside `scope` that has it, where it is one
// that takes typed text, so that the control hands its pending edit on now. Nothing
// happens while the focus is on another control or elsewhere.
void commitPendingEdit(QWidget& scope);

}  // namespace plexar
