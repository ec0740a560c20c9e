#pragma once
// A screen that may hold changes the user has not saved is asked before it goes: the
// dialog it stands in (Esc, its close button), the back arrow of its navigator, a screen
// that shows another record or its content anew in its place, a navigator that replaces
// all its screens (a dashboard, the home page), the program's restart and its window close
// it only on its answer.
#include <functional>

class QWidget;

namespace plexar {

class AsksBeforeClosing {
public:
    virtual ~AsksBeforeClosing() = default;
    // Answers whether the screen may go: true at once when nothing would be lost, else the
    // user's choice between discarding the changes and staying with them.
    virtual void askBeforeClosing(std::function<void(bool mayClose)> answer) = 0;
};

// Asks every screen at or within `part` that asks before closing, one after the other, for
// everything `part` holds goes with it: hidden ones too (a screen below the top of a
// navigator, a record beside a list), and the dialogs opened over it. A screen answers for
// the screens within it, which are not asked again. Answers true once every one agreed (at
// once when there is none), false as soon as one keeps its changes; the screens after it
// are then not asked.
void askScreensWithin(QWidget& part, std::function<void(bool mayClose)> answer);

}  // namespace plexar
