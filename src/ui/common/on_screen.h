#pragma once
// Work handed from the core worker to the screen thread: it runs there through the event
// loop, with `receiver`, and is dropped if `receiver` is gone by then.
#include <QCoreApplication>
#include <QPointer>

namespace plexar {

template <class Receiver, class Work>
void runOnScreen(const QPointer<Receiver>& receiver, Work work)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [receiver, work = std::move(work)]() mutable {
            if (receiver)
                work(*receiver);
        },
        Qt::QueuedConnection);
}

}  // namespace plexar
