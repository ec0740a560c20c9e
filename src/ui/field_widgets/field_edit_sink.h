#pragma once
// Where a field control's edits go: to the live documents of its form, on the core
// worker, which owns them. The control never touches those documents; it keeps its own
// copy of the field for showing it and hears back what the edit changed in the field
// (a cleared text, a message for the user). The worker finds the documents for each edit.
#include <QObject>
#include <functional>
#include <optional>

#include "core/fields/field_edit.h"
#include "core/form_model/form_refresh_cycle.h"
#include "ui/common/core_worker.h"

namespace plexar {

class FieldEditSink final {
public:
    using OnOutcome = std::function<void(const FieldEditOutcome&)>;
    // Gives, on the worker, the documents the edits change, with the screen's page; none
    // when they are gone, and then the edit is dropped.
    using FindDocuments = std::function<std::optional<FieldDocuments>()>;

    // `worker` outlives the sink. When an edit asks the page for the form to be drawn anew
    // (it emptied the record's other fields), `onRefreshRequested` hears it on the thread of
    // the edit's receiver.
    FieldEditSink(CoreWorker& worker, FindDocuments findDocuments, std::function<void()> onRefreshRequested = {});

    // Applies the edit on the worker; `onOutcome`, when given, hears the outcome on the
    // thread of `receiver`, unless `receiver` is gone by then.
    void send(FieldEdit edit, QObject* receiver, OnOutcome onOutcome = {});

    // Runs other work on the documents, on the worker and in its session; `onResult` hears
    // its result as `send`'s caller hears an outcome.
    template <class T>
    void call(std::function<T(Session&, const FieldDocuments&)> work, QObject* receiver,
              std::function<void(T)> onResult)
    {
        struct Reported {
            std::optional<T> value;
            bool refreshRequested = false;
        };
        _worker.call<Reported>(
            [work = std::move(work), findDocuments = _findDocuments](Session& session) {
                Reported reported;
                const std::optional<FieldDocuments> documents = findDocuments();
                if (!documents)
                    return reported;
                reported.refreshRequested = FormRefreshCycle::requestedDuring(
                    *documents->page, [&] { reported.value.emplace(work(session, *documents)); });
                return reported;
            },
            receiver,
            [onResult = std::move(onResult), onRefresh = _onRefreshRequested](Reported reported) {
                if (reported.refreshRequested && onRefresh)
                    onRefresh();
                if (onResult && reported.value)
                    onResult(std::move(*reported.value));
            });
    }

    CoreWorker& worker() const { return _worker; }

private:
    CoreWorker& _worker;
    FindDocuments _findDocuments;
    std::function<void()> _onRefreshRequested;
};

}  // namespace plexar
