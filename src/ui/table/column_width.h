#pragma once
// Column widths of the data table come from fixed numbers, never from measuring text:
// 160 for dates, times and lists, 100 for everything else.
#include <string_view>

#include "core/definition/menu_form_field.h"
#include "core/util/enums.h"

namespace plexar {

inline constexpr int kNarrowColumnWidth = 100;
inline constexpr int kWideColumnWidth = 160;

// 160 when the name in lower case ends with "date" or "time", else 100.
int columnWidthByName(std::string_view name);

// The width of a column described by `field` (none: the column key alone decides).
// Editable fields of a form table are sized by their input type.
int columnWidth(const MenuFormField* field, std::string_view key, QorvaneTableType type);

}  // namespace plexar
