#pragma once
// The measures screen parts lay themselves out with, read from the device metrics. A
// window not measured yet counts as one of 1024 x 768.
#include "core/util/device_details.h"

namespace plexar {

struct ScreenMetrics {
    double width = 0;
    double height = 0;
    double fontUnit = 1;  // icons and spacing given in font units scale with it
    double defaultFontSize = DeviceDetails::kMinimumFontSize;

    static ScreenMetrics of(const DeviceDetails& device)
    {
        if (!device.deviceWidth || !device.deviceHeight)
            return of(DeviceDetails::forWindow(1024, 768));
        return {*device.deviceWidth, *device.deviceHeight, device.fontUnitSize.value_or(1),
                device.defaultFontSize};
    }

    double units(double count) const { return count * fontUnit; }
};

}  // namespace plexar
