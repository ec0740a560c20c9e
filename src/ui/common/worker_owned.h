#pragma once
// A core object that one screen works with, kept on the core worker: a maker builds it
// there, and the screen's jobs use it there. The screen holds this handle, never the
// object, and hears what the jobs give as queued calls on its own thread. The object goes
// with the last of the handle and the jobs queued through it, when no job uses it.
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "ui/common/core_worker.h"

namespace plexar {

template <class Object>
class WorkerOwned final {
public:
    // Makes the object in the worker's session.
    using Make = std::function<std::unique_ptr<Object>(Session&)>;

    // `make` runs on the worker before any job queued through this handle.
    WorkerOwned(CoreWorker& worker, Make make) : _worker(worker), _side(std::make_shared<WorkerSide>())
    {
        _worker.post([side = _side, make = std::move(make)](Session& session) { side->object = make(session); });
    }

    // Runs `work` on the worker with the object and hands its result to `onResult` on the
    // thread of `receiver`, unless `receiver` is gone by then. An object whose making failed
    // (the worker reported why) runs nothing.
    template <class T>
    void call(std::function<T(Session&, Object&)> work, QObject* receiver, std::function<void(T)> onResult)
    {
        _worker.call<std::optional<T>>(
            [side = _side, work = std::move(work)](Session& session) -> std::optional<T> {
                if (!side->object)
                    return std::nullopt;
                return work(session, *side->object);
            },
            receiver,
            [onResult = std::move(onResult)](std::optional<T> result) {
                if (result)
                    onResult(std::move(*result));
            });
    }

    // A way for jobs queued elsewhere (a field's edits) to reach the object: the function
    // gives it, or null when its making failed. Call the function on the worker only.
    std::function<Object*()> finder() const
    {
        return [side = _side] { return side->object.get(); };
    }

private:
    // What the worker keeps; touched on the worker only.
    struct WorkerSide {
        std::unique_ptr<Object> object;
    };

    CoreWorker& _worker;
    std::shared_ptr<WorkerSide> _side;
};

}  // namespace plexar
