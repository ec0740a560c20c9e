#pragma once
// Work handed from the core worker to the screen thread: it runs there through the event
// loop, with `receiver`, and is dropped if `receiver` is gone by then.
#include <QCoreApplication>
#include <QPointer>
#include <QThread>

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

// The same, for work whose outcome the worker needs (a question to the user): the calling
// thread waits until the work has run on the screen thread, or runs it at once when it is
// the screen thread itself.
template <class Receiver, class Work>
void runOnScreenAndWait(const QPointer<Receiver>& receiver, Work&& work)
{
    const auto run = [&] {
        if (receiver)
            work(*receiver);
    };
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        run();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), run, Qt::BlockingQueuedConnection);
}

}  // namespace plexar
