/*
 * Stores a size on a screen as a dynamic property and finds it again by walking up from a widget,
 * so both functions must use the same key.
 */
#include "ui/common/window_device.h"

#include <QSizeF>
#include <QVariant>
#include <QWidget>

namespace plexar {
namespace {

constexpr auto kLaidOutFor = "plexarLaidOutFor";

}  // namespace

void layOutFor(QWidget& screen, const DeviceDetails& device)
{
    if (!device.deviceWidth || !device.deviceHeight)
        return;  // not measured: the window's measures hold
    screen.setProperty(kLaidOutFor, QSizeF(*device.deviceWidth, *device.deviceHeight));
}

DeviceDetails windowDevice(const QWidget* widget)
{
    if (!widget)
        return DeviceDetails::forWindow(1024, 768);
    // The nearest named size wins. The walk looks at the window itself and then stops, so a dialog
    // does not take a size named on its parent.
    for (const QWidget* above = widget; above; above = above->isWindow() ? nullptr : above->parentWidget())
        if (const QVariant named = above->property(kLaidOutFor); named.isValid()) {
            const QSizeF size = named.toSizeF();
            return DeviceDetails::forWindow(size.width(), size.height());
        }
    const QWidget* window = widget->window();
    return DeviceDetails::forWindow(window->width(), window->height());
}

}  // namespace plexar
