/*
 * Checks how states of a bloc that runs in a CoreWorker reach listeners on the screen thread. Each
 * test adds a refresh event, drains the worker, then runs the Qt event loop, because states are
 * delivered only when that loop turns. The tests cover thread and order, the independence of a
 * published document from later edits, and a form destroyed before delivery.
 */
#include "ui/form_screen/form_header_bloc_signals.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <vector>

#include "core/session/session.h"
#include "ui/common/core_worker.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// Makes the state machine of the document in the worker's session.
WorkerStateFeed<FormHeaderBloc>::Make blocOn(FormHeaderPtr document)
{
    // The lambda keeps the shared pointer, so the bloc works on the very document the test holds.
    return [document](Session& session) {
        auto service = std::make_shared<FormHeaderService>(FormServiceParts::of(session));
        service->setFormHeader(document);
        return std::make_shared<FormHeaderBloc>(service);
    };
}

TEST(FormHeaderBlocSignals, StatesArriveOnTheScreenThreadInOrder)
{
    CoreWorker worker{test::session()};
    FormHeaderBlocSignals formSignals(worker, blocOn(FormHeader::path("rec/1")));
    std::vector<FormHeaderStateKind> kinds;
    // Connected without a context object, the lambda runs in whichever thread emits, so the check
    // inside shows where the signal was raised.
    QObject::connect(&formSignals, &FormHeaderBlocSignals::stateChanged, [&](const FormHeaderState& state) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        kinds.push_back(state.kind);
    });

    formSignals.add(FormHeaderEvent::refresh);
    worker.drain();
    QCoreApplication::processEvents();

    EXPECT_EQ(kinds, (std::vector{FormHeaderStateKind::loading, FormHeaderStateKind::refreshed}));
}

TEST(FormHeaderBlocSignals, TheScreenKeepsWhatWasPublishedWhileTheWorkerChangesTheDocument)
{
    CoreWorker worker{test::session()};
    auto document = FormHeader::withData(Json{{"A", 1}});
    document->childForms->emplace("contacts", FormHeader::withData(Json{{"C", 1}}));
    FormHeaderBlocSignals formSignals(worker, blocOn(document));
    FormHeaderSnapshot shown;
    QObject::connect(&formSignals, &FormHeaderBlocSignals::stateChanged, [&](const FormHeaderState& state) {
        // A state without a document leaves the last one shown in place.
        if (state.formHeader)
            shown = state.formHeader;
    });
    formSignals.add(FormHeaderEvent::refresh);
    worker.drain();
    QCoreApplication::processEvents();
    ASSERT_TRUE(shown);

    // The worker goes on with its document, as the handling of the next event would.
    worker.post([document](Session&) {
        (*document->formData)["A"] = 2;
        (*document->changedData)["A"] = 2;
        // This edit sits one level down: a snapshot that copied only the top level and shared its
        // child forms would show C as 2.
        document->childForms->at("contacts")->formData = Json{{"C", 2}};
        document->formLines->push_back(FormHeader::noParams());
    });
    worker.drain();

    EXPECT_EQ(shown->formData, (Json{{"A", 1}}));
    EXPECT_TRUE(shown->changedData->empty());
    EXPECT_EQ(shown->childForms->at("contacts")->formData, (Json{{"C", 1}}));
    EXPECT_TRUE(shown->formLines->empty());
}

TEST(FormHeaderBlocSignals, StatesForAClosedFormAreDropped)
{
    CoreWorker worker{test::session()};
    int heard = 0;
    {
        FormHeaderBlocSignals formSignals(worker, blocOn(FormHeader::path("rec/2")));
        QObject::connect(&formSignals, &FormHeaderBlocSignals::stateChanged, [&] { ++heard; });
        formSignals.add(FormHeaderEvent::refresh);
        worker.drain();
    }
    // The signals object is already gone here, so a state still queued for it must not raise the
    // count from 0.
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace plexar
