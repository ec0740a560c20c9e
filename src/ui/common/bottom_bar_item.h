#pragma once
// An item of a screen's bottom bar (the home page's Login and Sessions, a dashboard's Home
// and Favourites): its icon over its words, flat on the bar. The chosen item (checked)
// shows in the scheme's header colour, or in the shade of it that reads on the bar; the
// others in the bar's colour for words.
#include <QString>

#include "core/util/argb.h"

class QToolButton;

namespace plexar {

QToolButton* bottomBarItem(const QString& text, const QString& icon, Argb headerBg, Argb bar, Argb words);

}  // namespace plexar
