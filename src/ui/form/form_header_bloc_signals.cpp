#include "ui/form/form_header_bloc_signals.h"

#include <QPointer>

#include "ui/common/core_worker.h"
#include "ui/common/on_screen.h"

namespace plexar {

FormHeaderBlocSignals::FormHeaderBlocSignals(CoreWorker& worker, std::shared_ptr<FormHeaderBloc> bloc,
                                             QObject* parent)
    : QObject(parent), _worker(worker), _bloc(std::move(bloc))
{
    // States are published on the worker thread; each is carried to this object's
    // thread, and dropped there if this object is gone by then.
    QPointer<FormHeaderBlocSignals> self(this);
    _subscription = _bloc->subscribe([self](const FormHeaderState& state) {
        runOnScreen(self, [state](FormHeaderBlocSignals& adapter) { emit adapter.stateChanged(state); });
    });
}

FormHeaderBlocSignals::~FormHeaderBlocSignals()
{
    _worker.post([bloc = _bloc, id = _subscription] { bloc->unsubscribe(id); });
}

void FormHeaderBlocSignals::add(FormHeaderEvent event)
{
    _worker.post([bloc = _bloc, event] { bloc->add(event); });
}

}  // namespace plexar
