#pragma once
// Esc closes what was shown last over a window: the drawer, a message sheet. Each such
// overlay is registered with its window; an Esc that no widget inside the window took
// closes the newest overlay still open, then the one before it, and so on. Dialogs are
// windows of their own and close on Esc by themselves.
class QWidget;

namespace plexar {

// `overlay` (a child of a window) is deleted by the next Esc in that window while it is
// the newest registered overlay.
void closeOnEscape(QWidget* overlay);

}  // namespace plexar
