#pragma once
// The date and time pickers of the date fields: modal dialogs that give the picked value,
// or none when the user cancels.
#include <optional>

#include "core/util/date_texts.h"

class QWidget;

namespace plexar {

// A calendar opened at `initial`, offering the dates from `first` to `last` only.
std::optional<CivilDate> pickDateIn(QWidget* parent, const CivilDate& initial, const CivilDate& first,
                                    const CivilDate& last);

// Hours and minutes, opened at `initial`.
std::optional<TimeOfDay> pickTimeIn(QWidget* parent, const TimeOfDay& initial);

}  // namespace plexar
