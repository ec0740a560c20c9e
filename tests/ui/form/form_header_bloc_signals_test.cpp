/*
 * Checks that states a bloc produces on the worker reach listeners on the screen thread, and that
 * they are dropped once the signals object is gone. add() hands over an event, drain() waits for
 * the worker, and processEvents() delivers the states, so the tests rely on that order.
 */
#include "ui/form/form_header_bloc_signals.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <vector>

#include "ui/common/core_worker.h"

namespace plexar {
namespace {

std::shared_ptr<FormHeaderBloc> blocOn(FormHeaderPtr document)
{
    auto service = std::make_shared<FormHeaderService>();
    service->setFormHeader(std::move(document));
    return std::make_shared<FormHeaderBloc>(service);
}

TEST(FormHeaderBlocSignals, StatesArriveOnTheScreenThreadInOrder)
{
    CoreWorker worker;
    auto document = FormHeader::path("rec/1");
    FormHeaderBlocSignals formSignals(worker, blocOn(document));
    std::vector<FormHeaderStateKind> kinds;
    QObject::connect(&formSignals, &FormHeaderBlocSignals::stateChanged, [&](const FormHeaderState& state) {
        // Checked inside the slot, since this is where the delivering thread can be seen.
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        kinds.push_back(state.kind);
        if (state.kind == FormHeaderStateKind::refreshed) {
            EXPECT_EQ(state.formHeader, document);
        }
    });

    formSignals.add(FormHeaderEvent::refresh);
    worker.drain();
    QCoreApplication::processEvents();

    EXPECT_EQ(kinds, (std::vector{FormHeaderStateKind::loading, FormHeaderStateKind::refreshed}));
}

TEST(FormHeaderBlocSignals, StatesForAClosedFormAreDropped)
{
    CoreWorker worker;
    int heard = 0;
    {
        FormHeaderBlocSignals formSignals(worker, blocOn(FormHeader::path("rec/2")));
        QObject::connect(&formSignals, &FormHeaderBlocSignals::stateChanged, [&] { ++heard; });
        formSignals.add(FormHeaderEvent::refresh);
        // The worker is done here, but no screen events have been processed yet, so the states are
        // still undelivered when formSignals is destroyed at the closing brace.
        worker.drain();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace plexar
