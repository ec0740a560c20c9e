/*
 * Hands each field edit to the core worker as a job that applies it to the documents, then passes
 * the outcome back.
 */
#include "ui/fields/field_edit_sink.h"

#include "ui/common/core_worker.h"

namespace plexar {

FieldEditSink::FieldEditSink(CoreWorker& worker, FieldDocuments documents)
    : _worker(worker), _documents(std::move(documents))
{}

void FieldEditSink::send(FieldEdit edit, QObject* receiver, OnOutcome onOutcome)
{
    _worker.call<FieldEditOutcome>(
        [edit = std::move(edit), documents = _documents] { return applyFieldEdit(edit, documents); }, receiver,
        [onOutcome = std::move(onOutcome)](FieldEditOutcome outcome) {
            // An empty std::function throws when called, so an edit sent without a listener ends
            // here.
            if (onOutcome)
                onOutcome(outcome);
        });
}

}  // namespace plexar
