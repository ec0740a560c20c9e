#pragma once
// Where a field control's edits go: to the live documents of its form, on the core
// worker, which owns them. The control never touches those documents; it keeps its own
// copy of the field for showing it and hears back what the edit changed in the field
// (a cleared text, a message for the user).
#include <QObject>
#include <functional>

#include "core/fields/field_edit.h"

namespace plexar {

class CoreWorker;

class FieldEditSink final {
public:
    using OnOutcome = std::function<void(const FieldEditOutcome&)>;

    // `worker` outlives the sink; `documents` are the ones the worker changes.
    FieldEditSink(CoreWorker& worker, FieldDocuments documents);

    // Applies the edit on the worker; `onOutcome`, when given, hears the outcome on the
    // thread of `receiver`, unless `receiver` is gone by then.
    void send(FieldEdit edit, QObject* receiver, OnOutcome onOutcome = {});

private:
    CoreWorker& _worker;
    FieldDocuments _documents;
};

}  // namespace plexar
