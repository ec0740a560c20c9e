#pragma once
// The menu of a menu button drops down from under the button, one edge of it under the
// same edge of the button, each time it opens, on every system and window: a hand that
// learnt where an entry is finds it there again. The button's own placing puts it above
// the button, or beside it, whenever the menu looks too tall for the room below, which
// changes as the window that holds the button moves or grows and with the number of
// entries; here it only slides up as far as the screen's bottom requires.
class QToolButton;

namespace plexar {

// The edge of the menu that lines up with the button's: the right one for a button at the
// end of a bar, the left one for a button at the start of a row (a line's ⋮).
enum class MenuEdge { right, left };

// Places the menu `button` holds now, on every opening. Call it again when the button is
// given another menu.
void dropMenuBelow(QToolButton& button, MenuEdge edge = MenuEdge::right);

}  // namespace plexar
