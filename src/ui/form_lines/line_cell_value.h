#pragma once
// What a line table cell holds once its field control has been edited: the text of a text
// field, the chosen value of a select, the stored date of a date field (the cell shows it
// readable), "1" or "0" for a switch.
// The pickers (select, date, switch) report at once; text is taken when the cell is left.
#include <QString>
#include <functional>
#include <optional>

namespace plexar {

class GenericFormField;

// The value the cell shows from now on; none for a control whose value it does not show.
std::optional<QString> lineCellValue(const GenericFormField& field);

// Runs `picked` each time a value is picked in a select, date or switch control.
void whenLineCellPicked(GenericFormField& field, std::function<void()> picked);

}  // namespace plexar
