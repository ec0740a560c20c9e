#pragma once
// The screen's end of a state holder that lives on the core worker (a bloc or cubit): it
// subscribes to the holder, carries every state the holder publishes to the receiver's
// thread and hands it over there (dropped when the receiver is gone by then), queues jobs
// on the holder on the worker, and unsubscribes on the worker when it goes.
#include <QPointer>
#include <functional>
#include <memory>

#include "ui/common/core_worker.h"
#include "ui/common/on_screen.h"

namespace plexar {

template <class Holder>
class WorkerStateFeed final {
public:
    // `holder` must not be in use yet: the feed subscribes to it before the worker runs it.
    // `hear` (a signal, say) runs on the receiver with each state.
    template <class Receiver, class State>
    WorkerStateFeed(CoreWorker& worker, std::shared_ptr<Holder> holder, Receiver* receiver,
                    void (Receiver::*hear)(const State&))
        : _worker(worker), _holder(std::move(holder))
    {
        QPointer<Receiver> self(receiver);
        _subscription = _holder->subscribe([self, hear](const State& state) {
            runOnScreen(self, [state, hear](Receiver& target) { (target.*hear)(state); });
        });
    }

    ~WorkerStateFeed()
    {
        _worker.post([holder = _holder, id = _subscription](Session&) { holder->unsubscribe(id); });
    }

    WorkerStateFeed(const WorkerStateFeed&) = delete;
    WorkerStateFeed& operator=(const WorkerStateFeed&) = delete;

    // Queues `job` on the worker with the holder.
    void run(std::function<void(Holder&)> job)
    {
        _worker.post([holder = _holder, job = std::move(job)](Session&) { job(*holder); });
    }

private:
    CoreWorker& _worker;
    std::shared_ptr<Holder> _holder;
    int _subscription = 0;
};

}  // namespace plexar
