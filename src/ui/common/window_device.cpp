#include "ui/common/window_device.h"

#include <QWidget>

namespace plexar {

DeviceDetails windowDevice(const QWidget* widget)
{
    if (!widget)
        return DeviceDetails::forWindow(1024, 768);
    const QWidget* window = widget->window();
    return DeviceDetails::forWindow(window->width(), window->height());
}

}  // namespace plexar
