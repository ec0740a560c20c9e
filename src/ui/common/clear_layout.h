#pragma once
// Empties a layout whose content is rebuilt: its widgets are hidden at once and deleted
// once control is back in the event loop, so a click still running inside one of them
// (a button that removes its own row) finishes safely.
class QLayout;

namespace plexar {

void clearLayout(QLayout& layout);

}  // namespace plexar
