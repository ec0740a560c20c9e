#pragma once
// The keys that press the control with the focus as they press a button: Return, Enter or
// Space, with no modifier but the keypad's.
#include <QKeyEvent>

namespace plexar {

inline bool isActivationKey(const QKeyEvent& event)
{
    const int key = event.key();
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
           (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
}

}  // namespace plexar
