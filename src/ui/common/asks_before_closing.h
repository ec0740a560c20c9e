#pragma once
// A screen that may hold changes the user has not saved is asked before it goes: the
// dialog it stands in (Esc, its close button) and the back arrow of its navigator close it
// only on its answer.
#include <functional>

namespace plexar {

class AsksBeforeClosing {
public:
    virtual ~AsksBeforeClosing() = default;
    // Answers whether the screen may go: true at once when nothing would be lost, else the
    // user's choice between discarding the changes and staying with them.
    virtual void askBeforeClosing(std::function<void(bool mayClose)> answer) = 0;
};

}  // namespace plexar
