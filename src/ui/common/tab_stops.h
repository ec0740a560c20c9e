#pragma once
// The stops of a window's Tab order as the application's walk along the focus chain finds
// them, for a screen that hands the focus on itself: out of a control that keeps Tab for
// stops of its own, or into an area drawn anew.
class QWidget;

namespace plexar {

// Whether Tab (or, `forwards` false, Shift+Tab) from elsewhere in the window stops at
// `stop`: a control that takes the focus by Tab, shown and enabled, in the window, and not
// a part of a compound control whose focus goes to the compound's own proxy.
bool takesTabFocus(const QWidget& stop, bool forwards);

// The first stop inside `area`, in the window's Tab order; none when it holds none.
QWidget* firstTabStopIn(QWidget& area);

// The stop Tab (or, `forwards` false, Shift+Tab) reaches from `from` when the focus stays
// inside `area`, as in an overlay that is modal over its window: past the area's last stop
// it comes round to its first. None when the area holds no stop.
QWidget* tabStopWithin(QWidget& area, QWidget* from, bool forwards);

// Puts the stops inside `area` right after `before` (a stop) in the window's Tab order,
// in the order they have among themselves: for an area filled once the controls laid out
// after it were made, whose new controls the window would otherwise reach last.
void followInTabOrder(QWidget& before, QWidget& area);

// The stop after (or before) everything inside `area`, in the window's Tab order, as Tab
// (or Shift+Tab) from the area's last (or first) stop reaches it; none when the window
// has no stop outside the area.
QWidget* tabStopBeside(QWidget& area, bool forwards);

}  // namespace plexar
