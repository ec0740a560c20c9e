#pragma once
// Icons named by their style variant ("dashboard_outlined", "add_to_queue_sharp",
// "tab_rounded"): the installed icon font holds one style, so a variant it lacks is drawn
// as its base icon.
#include <QIcon>

namespace plexar {

QIcon styleVariantIcon(const QString& name, const QColor& color, int pixelSize = 24);

}  // namespace plexar
