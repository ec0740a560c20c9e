/*
 * Queues events for a state machine that runs on the worker, and sends each state the feed
 * delivers on as a Qt signal.
 */
#include "ui/form_screen/form_header_bloc_signals.h"

namespace plexar {

FormHeaderBlocSignals::FormHeaderBlocSignals(CoreWorker& worker, WorkerStateFeed<FormHeaderBloc>::Make make,
                                             QObject* parent)
    : QObject(parent), _feed(worker, std::move(make), this, &FormHeaderBlocSignals::stateChanged)
{
}

void FormHeaderBlocSignals::add(FormHeaderEvent event)
{
    _feed.run([event](FormHeaderBloc& bloc) { bloc.add(event); });
}

}  // namespace plexar
