#pragma once
// The screen's end of a state holder that lives on the core worker (a bloc or cubit): it
// has the holder made on the worker and subscribes to it there, carries every state the
// holder publishes to the receiver's thread and hands it over there (dropped when the
// receiver is gone by then), queues jobs on the holder on the worker, and unsubscribes on
// the worker when it goes. The screen never holds the holder itself.
#include <QPointer>
#include <functional>
#include <memory>

#include "ui/common/core_worker.h"
#include "ui/common/on_screen.h"

namespace plexar {

template <class Holder>
class WorkerStateFeed final {
public:
    // Makes the holder in the worker's session.
    using Make = std::function<std::shared_ptr<Holder>(Session&)>;

    // `make` runs on the worker before any job queued through run(); the feed subscribes to
    // the holder it gives before anything else runs on it. `hear` (a signal, say) runs on
    // the receiver with each state.
    template <class Receiver, class State>
    WorkerStateFeed(CoreWorker& worker, Make make, Receiver* receiver, void (Receiver::*hear)(const State&))
        : _worker(worker), _side(std::make_shared<WorkerSide>())
    {
        QPointer<Receiver> self(receiver);
        _worker.post([side = _side, make = std::move(make), self, hear](Session& session) {
            side->holder = make(session);
            side->subscription = side->holder->subscribe([self, hear](const State& state) {
                runOnScreen(self, [state, hear](Receiver& target) { (target.*hear)(state); });
            });
        });
    }

    ~WorkerStateFeed()
    {
        _worker.post([side = _side](Session&) {
            if (side->holder)
                side->holder->unsubscribe(side->subscription);
        });
    }

    WorkerStateFeed(const WorkerStateFeed&) = delete;
    WorkerStateFeed& operator=(const WorkerStateFeed&) = delete;

    // Queues `job` on the worker with the holder. A holder whose making failed (the worker
    // reported why) runs nothing.
    void run(std::function<void(Holder&)> job)
    {
        _worker.post([side = _side, job = std::move(job)](Session&) {
            if (side->holder)
                job(*side->holder);
        });
    }

private:
    // What the worker keeps of the holder; touched on the worker only.
    struct WorkerSide {
        std::shared_ptr<Holder> holder;
        int subscription = 0;
    };

    CoreWorker& _worker;
    std::shared_ptr<WorkerSide> _side;
};

}  // namespace plexar
