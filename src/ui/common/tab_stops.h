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

// The stop after (or before) everything inside `area`, in the window's Tab order, as Tab
// (or Shift+Tab) from the area's last (or first) stop reaches it; none when the window
// has no stop outside the area.
QWidget* tabStopBeside(QWidget& area, bool forwards);

}  // namespace plexar
