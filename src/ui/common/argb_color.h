#pragma once
// Core ARGB values as Qt colours.
#include <QColor>
#include <QString>

#include "core/session/readable_colors.h"
#include "core/util/argb.h"

namespace plexar {

inline QColor toQColor(Argb argb)
{
    return QColor::fromRgba(argb);
}

// The colour at `opacity` (0 to 1) of full strength.
inline QColor withOpacity(Argb argb, double opacity)
{
    QColor color = toQColor(argb);
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

// Black or white, whichever has the higher contrast on `background`.
inline QColor textColorOn(const QColor& background)
{
    const Argb behind = background.rgba();
    return contrastRatio(behind, kBlack) > contrastRatio(behind, kWhite) ? QColor(Qt::black) : QColor(Qt::white);
}

// The colour in style sheet notation, alpha included.
inline QString cssColor(const QColor& color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

}  // namespace plexar
