#pragma once
// The Qt face of the administrator actions' state holder: the holder runs its jobs on the
// core worker, and every state it publishes arrives here as a signal on this object's
// thread. Screens start jobs through run(), never on the holder directly.
#include <QObject>
#include <functional>
#include <memory>

#include "core/admin/app_actions_cubit.h"
#include "ui/common/worker_state_feed.h"

namespace plexar {

class AppActionsCubitSignals final : public QObject {
    Q_OBJECT
public:
    // `make` builds the holder on the worker, where this subscribes to it before any job.
    AppActionsCubitSignals(CoreWorker& worker, WorkerStateFeed<AppActionsCubit>::Make make, QObject* parent = nullptr);

    // Queues `job` on the worker with the holder.
    void run(std::function<void(AppActionsCubit&)> job);

signals:
    void stateChanged(const plexar::AppActionsState& state);

private:
    WorkerStateFeed<AppActionsCubit> _feed;
};

}  // namespace plexar
