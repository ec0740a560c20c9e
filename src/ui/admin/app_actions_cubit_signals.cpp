#include "ui/admin/app_actions_cubit_signals.h"

#include <QPointer>

#include "ui/common/core_worker.h"
#include "ui/common/on_screen.h"

namespace plexar {

AppActionsCubitSignals::AppActionsCubitSignals(CoreWorker& worker, std::shared_ptr<AppActionsCubit> cubit,
                                               QObject* parent)
    : QObject(parent), _worker(worker), _cubit(std::move(cubit))
{
    // Each state is carried to this object's thread, and dropped there if this object
    // is gone by then.
    QPointer<AppActionsCubitSignals> self(this);
    _subscription = _cubit->subscribe([self](const AppActionsState& state) {
        runOnScreen(self, [state](AppActionsCubitSignals& adapter) { emit adapter.stateChanged(state); });
    });
}

AppActionsCubitSignals::~AppActionsCubitSignals()
{
    _worker.post([cubit = _cubit, id = _subscription] { cubit->unsubscribe(id); });
}

void AppActionsCubitSignals::run(std::function<void(AppActionsCubit&)> job)
{
    _worker.post([cubit = _cubit, job = std::move(job)] { job(*cubit); });
}

}  // namespace plexar
