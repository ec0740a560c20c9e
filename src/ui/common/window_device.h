#pragma once
// The device measures of the window that holds a widget, for screens that lay themselves
// out by the window's size. Without a widget, those of a 1024 x 768 window.
#include "core/util/device_details.h"

class QWidget;

namespace plexar {

// Windows up to this width lay screens out in one column.
inline constexpr int kNarrowWindowWidth = 600;

DeviceDetails windowDevice(const QWidget* widget);

}  // namespace plexar
