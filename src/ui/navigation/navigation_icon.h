#pragma once
// Icons by Material Design name, where a styled variant ("_rounded", "_outlined",
// "_sharp") that the icon font lacks is drawn as its plain glyph.
#include <QColor>
#include <QIcon>
#include <QString>

namespace plexar {

QIcon navigationIcon(const QString& name, const QColor& color, int pixelSize);

}  // namespace plexar
