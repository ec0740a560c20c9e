#pragma once
// Screens follow the core's observable values through this: the core sets a value on its
// worker, and each new value reaches `onValue` as a copy on the screen thread, through
// the event loop, for as long as `receiver` lives.
#include <QObject>
#include <QPointer>
#include <functional>

#include "core/util/observable_value.h"
#include "ui/common/on_screen.h"

namespace plexar {

template <class T>
void followOnScreen(ObservableValue<T>& value, QObject* receiver, std::function<void(T)> onValue)
{
    const QPointer<QObject> target(receiver);
    const auto id = value.addListener(
        [target, onValue](const T& next) { runOnScreen(target, [onValue, next](QObject&) { onValue(next); }); });
    QObject::connect(receiver, &QObject::destroyed, [&value, id] { value.removeListener(id); });
}

}  // namespace plexar
