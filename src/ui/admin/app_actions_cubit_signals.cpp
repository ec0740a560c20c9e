/*
 * Binds a feed to an existing shared AppActionsCubit and to this object's stateChanged signal; run
 * hands each job over to that feed.
 */
#include "ui/admin/app_actions_cubit_signals.h"

namespace plexar {

AppActionsCubitSignals::AppActionsCubitSignals(CoreWorker& worker, std::shared_ptr<AppActionsCubit> cubit,
                                               QObject* parent)
    : QObject(parent), _feed(worker, std::move(cubit), this, &AppActionsCubitSignals::stateChanged)
{
}

void AppActionsCubitSignals::run(std::function<void(AppActionsCubit&)> job)
{
    _feed.run(std::move(job));
}

}  // namespace plexar
