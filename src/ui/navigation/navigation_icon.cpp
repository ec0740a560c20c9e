/*
 * Draws an icon by its exact name where the font has it, and otherwise by the name without its
 * style suffix.
 */
#include "ui/navigation/navigation_icon.h"

#include <array>

#include "ui/common/material_icons.h"

namespace plexar {

QIcon navigationIcon(const QString& name, const QColor& color, int pixelSize)
{
    // The full name is tried first, so a styled glyph that the font does have is not replaced by
    // the plain one.
    if (MaterialIcons::character(name))
        return MaterialIcons::icon(name, color, pixelSize);
    for (const char* suffix : std::array{"_rounded", "_outlined", "_sharp"}) {
        // For example, "tab_rounded" without its last 8 characters is looked up as "tab".
        if (name.endsWith(QLatin1String(suffix)))
            return MaterialIcons::icon(name.chopped(static_cast<int>(qstrlen(suffix))), color, pixelSize);
    }
    return MaterialIcons::icon(name, color, pixelSize);
}

}  // namespace plexar
