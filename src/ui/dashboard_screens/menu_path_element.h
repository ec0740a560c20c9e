#pragma once
// A menu path as an entry of a menu list (quick search hits, module navigators): its icon
// when the icon set knows it, the given name, and a tap that opens the path.
#include <QString>
#include <optional>

#include "core/definition/app_instance.h"
#include "core/definition/menu_path.h"
#include "core/util/device_details.h"
#include "core/util/enums.h"
#include "ui/common/screen_context.h"

namespace plexar {

class PrimaryNavigationElement;

struct MenuPathEntry {
    std::shared_ptr<const MenuPath> menuPath;  // not null
    QString name;
    MenuElementType look = MenuElementType::list;
    std::optional<AppInstance> appInstance{};
    int index = 0;
};

PrimaryNavigationElement* menuPathElement(const MenuPathEntry& entry, const ScreenContext& screens,
                                          const DeviceDetails& device);

}  // namespace plexar
