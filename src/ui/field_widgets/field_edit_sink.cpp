/*
 * Wraps a field edit as a job for call, which finds the documents and reports the outcome.
 */
#include "ui/field_widgets/field_edit_sink.h"

#include "ui/common/core_worker.h"

namespace plexar {

FieldEditSink::FieldEditSink(CoreWorker& worker, FindDocuments findDocuments,
                             std::function<void()> onRefreshRequested)
    : _worker(worker), _findDocuments(std::move(findDocuments)), _onRefreshRequested(std::move(onRefreshRequested))
{}

void FieldEditSink::send(FieldEdit edit, QObject* receiver, OnOutcome onOutcome)
{
    // The job owns the edit because it runs on the worker, possibly after send has returned.
    call<FieldEditOutcome>([edit = std::move(edit)](Session& session, const FieldDocuments& documents) {
        return applyFieldEdit(FieldEditParts::of(session), edit, documents);
    }, receiver, std::move(onOutcome));
}

}  // namespace plexar
