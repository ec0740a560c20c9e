/*
 * Relays a FormHeaderBloc's state as the Qt signal stateChanged and passes events to it through
 * the same feed.
 */
#include "ui/form/form_header_bloc_signals.h"

namespace plexar {

FormHeaderBlocSignals::FormHeaderBlocSignals(CoreWorker& worker, std::shared_ptr<FormHeaderBloc> bloc,
                                             QObject* parent)
    : QObject(parent), _feed(worker, std::move(bloc), this, &FormHeaderBlocSignals::stateChanged)
{
}

void FormHeaderBlocSignals::add(FormHeaderEvent event)
{
    // The event is captured by value, so the job does not depend on this call's argument.
    _feed.run([event](FormHeaderBloc& bloc) { bloc.add(event); });
}

}  // namespace plexar
