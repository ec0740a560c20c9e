#pragma once
// The menu of a menu button drops down from under the button, its right edge under the
// button's, each time it opens. The button's own placing puts it above the button whenever
// the menu looks too tall for the room below, which changes as the window that holds the
// button moves or grows; here it only slides up as far as the screen's bottom requires.
class QToolButton;

namespace plexar {

// Places the menu `button` holds now, on every opening. Call it again when the button is
// given another menu.
void dropMenuBelow(QToolButton& button);

}  // namespace plexar
