/*
 * Gives the feed a factory instead of a finished holder, with stateChanged as the outlet for its
 * states; run moves each job into the feed.
 */
#include "ui/admin_screens/app_actions_cubit_signals.h"

namespace plexar {

AppActionsCubitSignals::AppActionsCubitSignals(CoreWorker& worker, WorkerStateFeed<AppActionsCubit>::Make make,
                                               QObject* parent)
    : QObject(parent), _feed(worker, std::move(make), this, &AppActionsCubitSignals::stateChanged)
{
}

void AppActionsCubitSignals::run(std::function<void(AppActionsCubit&)> job)
{
    _feed.run(std::move(job));
}

}  // namespace plexar
