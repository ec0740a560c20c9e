#pragma once
// The device measures a widget lays itself out with: those of the window that holds it,
// or those a screen above it was made for. Without a widget, those of a 1024 x 768 window.
#include "core/util/device_details.h"

class QWidget;

namespace plexar {

// Windows up to this width lay screens out in one column.
inline constexpr int kNarrowWindowWidth = 600;

// Makes `screen` and every widget inside it take the measures of `device`, whichever
// window holds them when they are made: a screen built before it is shown, or whose
// parts are made as they scroll into view, gets one layout throughout.
void layOutFor(QWidget& screen, const DeviceDetails& device);

// The measures named for the nearest screen at or above `widget` (layOutFor), else
// those of its window.
DeviceDetails windowDevice(const QWidget* widget);

}  // namespace plexar
