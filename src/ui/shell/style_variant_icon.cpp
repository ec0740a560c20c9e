/*
 * Looks an icon up under its full name first and strips a style suffix only when that finds no
 * character.
 */
#include "ui/shell/style_variant_icon.h"

#include "ui/common/material_icons.h"

namespace plexar {

QIcon styleVariantIcon(const QString& name, const QColor& color, int pixelSize)
{
    if (MaterialIcons::character(name))
        return MaterialIcons::icon(name, color, pixelSize);
    // An unknown "tab_rounded" loses its last 8 characters and is drawn as "tab".
    for (const QString& suffix : {QStringLiteral("_outlined"), QStringLiteral("_sharp"), QStringLiteral("_rounded")})
        if (name.endsWith(suffix))
            return MaterialIcons::icon(name.chopped(suffix.size()), color, pixelSize);
    return MaterialIcons::icon(name, color, pixelSize);
}

}  // namespace plexar
