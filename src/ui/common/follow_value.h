#pragma once
// Screens follow the core's observable values through this: the core sets a value on its
// worker, and each new value reaches `onValue` as a copy on the screen thread, through
// the event loop, for as long as `receiver` lives.
#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <functional>

#include "core/shell/observable_value.h"

namespace plexar {

template <class T>
void followOnScreen(ObservableValue<T>& value, QObject* receiver, std::function<void(T)> onValue)
{
    const QPointer<QObject> target(receiver);
    const auto id = value.addListener([target, onValue](const T& next) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [target, onValue, next] {
                if (target)
                    onValue(next);
            },
            Qt::QueuedConnection);
    });
    QObject::connect(receiver, &QObject::destroyed, [&value, id] { value.removeListener(id); });
}

}  // namespace plexar
