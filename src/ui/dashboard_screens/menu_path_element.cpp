/*
 * Turns one menu entry into a navigation element by copying the path's address, module, type and
 * definition next to the entry's own name, look, index and instance. It holds no state, and the
 * element is created without a parent, so the caller has to place it.
 */
#include "ui/dashboard_screens/menu_path_element.h"

#include "ui/common/material_icons.h"
#include "ui/screen_navigation/primary_navigation_element.h"

namespace plexar {

// entry.menuPath is dereferenced at once and must not be null. An icon name unknown to the icon
// set becomes an empty string. The description is used as subtitle only for the list look, and
// entry.index serves as both index and box index.
PrimaryNavigationElement* menuPathElement(const MenuPathEntry& entry, const ScreenContext& screens,
                                          const DeviceDetails& device)
{
    const MenuPath& path = *entry.menuPath;
    const QString icon = QString::fromStdString(path.icon.value_or(""));
    return new PrimaryNavigationElement({.icon = MaterialIcons::character(icon) ? icon : QString(),
                                         .name = entry.name,
                                         .uriPath = path.pathUrl,
                                         .module = path.moduleApi,
                                         .index = entry.index,
                                         .elementType = entry.look,
                                         .entityType = path.type,
                                         .entityDefinition = path.entityDefinition,
                                         .subtitle = entry.look == MenuElementType::list && path.description
                                                         ? std::optional(QString::fromStdString(*path.description))
                                                         : std::nullopt,
                                         .menuPath = entry.menuPath,
                                         .boxIndex = entry.index,
                                         .appInstance = entry.appInstance},
                                        screens, device);
}

}  // namespace plexar
