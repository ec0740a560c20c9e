#pragma once
// The Qt face of one open form's state machine: screens add events here and hear
// every state as a signal on their own thread, while the machine itself, with its
// reads, saves and hooks, runs on the core worker. A state carries a snapshot of the
// document, never the worker's own: screens read the snapshot and ask for changes by
// events.
#include <QObject>
#include <memory>

#include "core/form/form_header_bloc.h"
#include "ui/common/worker_state_feed.h"

namespace plexar {

class FormHeaderBlocSignals final : public QObject {
    Q_OBJECT
public:
    // `make` builds the machine on the worker, where this subscribes to it before any event.
    FormHeaderBlocSignals(CoreWorker& worker, WorkerStateFeed<FormHeaderBloc>::Make make, QObject* parent = nullptr);

    // Queues the event on the worker; its states arrive through stateChanged.
    void add(FormHeaderEvent event);

signals:
    void stateChanged(const plexar::FormHeaderState& state);

private:
    WorkerStateFeed<FormHeaderBloc> _feed;
};

}  // namespace plexar
