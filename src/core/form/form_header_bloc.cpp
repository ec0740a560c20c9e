/*
 * Drives one open form by running each queued event against the service and publishing the state
 * that comes back. add feeds the queue, handle stores the event where the service and repository
 * can read it, and a complete... method turns the operation's Result into a state. Loads, creates,
 * outputs and definition updates end in the error state when they fail. A save goes its own way
 * through saveAndTell, brokenOff and told, so that even a failed save ends in the updated state
 * with the document still in it.
 */
#include "form/form_header_bloc.h"

#include <exception>
#include <optional>

#include "backend/log_redaction.h"
#include "form/save_outcome.h"
#include "form/unreadable_values.h"
#include "session/form_messages.h"
#include "util/exception_text.h"

namespace plexar {
namespace {

// Call it only inside a catch block, because the text comes from the exception being handled at
// that moment.
std::string failureText()
{
    return exceptionInFlightText("Unknown failure");
}

// The state of a finished print, share or export: its text, or the error.
FormHeaderState outputState(const Result<std::string>& text, FormHeaderState (*finished)(std::string))
{
    return text ? finished(*text) : FormHeaderState::error(text.error());
}

}  // namespace

FormHeaderBloc::FormHeaderBloc(std::shared_ptr<FormHeaderService> service) : _service(std::move(service)) {}

void FormHeaderBloc::add(FormHeaderEvent event)
{
    // Queued before the check, so a nested call leaves its event for the outer loop. If a
    // subscriber adds refresh while get publishes loading, that call returns at once, get runs on
    // to its last state, and refresh follows.
    _pending.push_back(event);
    if (_handling)
        return;
    _handling = true;
    // Clears the flag when an exception leaves the loop as well. Otherwise every later add would
    // only queue its event and return.
    struct EndHandling {
        bool& handling;
        ~EndHandling() { handling = false; }
    } endHandling{_handling};
    while (!_pending.empty()) {
        // Copied and removed before it is handled, because handling can append to the queue, and
        // an event that throws must not run again on the next add.
        const FormHeaderEvent next = _pending.front();
        _pending.pop_front();
        handle(next);
    }
}

int FormHeaderBloc::subscribe(Subscriber subscriber)
{
    return _subscribers.add(std::move(subscriber));
}

void FormHeaderBloc::unsubscribe(int id)
{
    _subscribers.remove(id);
}

void FormHeaderBloc::publish(FormHeaderState state)
{
    if (state == _state)
        return;
    // Stored before the subscribers are told, so one that calls state() already sees the new
    // value. A nested add only queues, so _state is not replaced while they are being told.
    _state = std::move(state);
    _subscribers.tell(_state);
}

void FormHeaderBloc::handle(FormHeaderEvent event)
{
    publish(FormHeaderState::loading());
    // Both objects need the event before the operation starts, because the load methods take no
    // event argument and tell read, copy and copy to new apart by this field.
    _service->event = event;
    if (_service->formHeaderRepository)
        _service->formHeaderRepository->event = event;
    _service->parts.formMessages.clearText();

    using enum FormHeaderEvent;
    try {
        switch (event) {
        case refresh:
            if (!_service->formHeader)
                return;
            // A refresh reads nothing from the back-end. It marks the shared document and
            // publishes it again.
            _service->formHeader->status = FormHeaderStatus::refreshed;
            publish(FormHeaderState::refreshed(_service->formHeader));
            return;
        case update:
            publish(completeSaveAndUpdate());
            return;
        case updateEntityDefinition:
        case resetEntityDefinition:
            publish(completeEntityDefinitionUpdate());
            return;
        case print:
        case share:
        case export_:
            // Subscribers hear loading, then actionInProgress, then the finished output or the
            // error.
            publish(FormHeaderState::actionInProgress());
            publish(completeOutput(event));
            return;
        case create:
            publish(completeCreate());
            return;
        case get:
        case read:
        case fetch:
        case copy:
        case copyToNew:
            publish(completeFetchAndGet());
            return;
        }
        // Each enumerator returns inside the switch, so only a value outside the enum gets here.
        publish(FormHeaderState::error("Unknown event or status"));
    } catch (...) {
        publish(FormHeaderState::error(failureText()));
    }
}

FormHeaderState FormHeaderBloc::completeFetchAndGet()
{
    FormHeaderService& service = *_service;
    // The outer result says whether the hook could run, the inner optional whether it denied. A
    // denial here means the record is never read.
    const auto deniedBefore = service.javaScriptValidation(service.formHeader, JsCallPoint::beforeGet);
    if (!deniedBefore)
        return FormHeaderState::error(deniedBefore.error());
    if (*deniedBefore)
        return FormHeaderState::accessDenied();
    const Result<FormHeaderPtr> loaded = service.getFormHeaderData();
    if (!loaded)
        return FormHeaderState::error(loaded.error());
    // This hook judges the document just loaded. When it denies, the load has already happened,
    // but subscribers get accessDenied instead of the document.
    const auto deniedAfter = service.javaScriptValidation(*loaded, JsCallPoint::afterGet);
    if (!deniedAfter)
        return FormHeaderState::error(deniedAfter.error());
    if (*deniedAfter)
        return FormHeaderState::accessDenied();
    return FormHeaderState::loaded(*loaded);
}

FormHeaderState FormHeaderBloc::completeSaveAndUpdate()
{
    // A save that breaks off, in a hook or in the save itself, keeps the form and says why.
    try {
        return saveAndTell();
    } catch (...) {
        return brokenOff(failureText());
    }
}

FormHeaderState FormHeaderBloc::saveAndTell()
{
    FormHeaderService& service = *_service;
    // A text a field cannot read stops the save before its hooks: nothing is sent, and the
    // form keeps every text for the user to mend.
    if (service.formHeader) {
        FormHeader& document = *service.formHeader;
        if (auto unreadable = unreadableValuesMessage(document)) {
            service.page->showProgress = false;
            const SaveOutcome held = SaveOutcome::ofRecord(SaveEnd::heldBack, std::move(*unreadable));
            writeSaveOutcome(document, held);
            return told(held);
        }
        if (document.status == FormHeaderStatus::validationFailedForSave) {  // the refusal is no outcome of this save
            document.status = FormHeaderStatus::loaded;
            document.statusMessage.reset();
        }
    }
    // Evaluated again for each hook, so the choice follows the document's mode at that moment.
    // Without a document it is false and the patch hooks are chosen.
    const auto isNew = [&] { return service.formHeader && service.formHeader->formViewMode == FormViewMode::create; };
    // Both hooks run before the save; a failing or denying hook ends it.
    const auto runHook = [&](JsCallPoint forNew, JsCallPoint forChange) -> std::optional<FormHeaderState> {
        const auto denied = service.javaScriptValidation(service.formHeader, isNew() ? forNew : forChange);
        if (!denied)
            return brokenOff(denied.error());
        if (*denied)  // the document keeps the hook's verdict as its status
            return told(SaveOutcome::ofRecord(SaveEnd::heldBack, **denied));
        return std::nullopt;
    };
    if (auto stopped = runHook(JsCallPoint::beforePost, JsCallPoint::beforePatch))
        return *stopped;
    if (auto stopped = runHook(JsCallPoint::afterPost, JsCallPoint::afterPatch))
        return *stopped;
    const Result<SaveOutcome> outcome = service.saveFormHeaderData();
    service.page->showProgress = false;
    if (!outcome)
        return brokenOff(outcome.error());
    return told(*outcome);
}

FormHeaderState FormHeaderBloc::brokenOff(const std::string& reason)
{
    _service->page->showProgress = false;
    // The reason is redacted before it is stored or shown, since a failure text can come straight
    // from an exception or a back-end call.
    const SaveOutcome broken = SaveOutcome::ofRecord(SaveEnd::refused, redactedText(reason));
    if (_service->formHeader)
        writeSaveOutcome(*_service->formHeader, broken);
    return told(broken);
}

FormHeaderState FormHeaderBloc::told(const SaveOutcome& outcome)
{
    FormOutcome shown = toldOutcome(outcome);
    // A warning goes ahead of the text, so warning W and text T are shown as W, then T. For other
    // channels nothing is written here, and the outcome travels only in the state.
    if (shown.channel == FormOutcome::Channel::formMessage)
        _service->parts.formMessages.showEach(
            shown.warning ? std::vector{*shown.warning, shown.text} : std::vector{shown.text}, shown.color);
    return FormHeaderState::updated(_service->formHeader, std::move(shown));
}

FormHeaderState FormHeaderBloc::completeEntityDefinitionUpdate()
{
    const Result<bool> updated = _service->updateEntityDefinition();
    if (!updated)
        return FormHeaderState::error(updated.error());
    // A false result is still a finished update and is passed on in the state. Only a Result
    // without a value becomes an error.
    return FormHeaderState::entityDefinitionUpdated(*updated);
}

FormHeaderState FormHeaderBloc::completeCreate()
{
    Result<FormHeaderState> prepared = _service->createFormHeaderData();
    if (!prepared)
        return FormHeaderState::error(prepared.error());
    return *std::move(prepared);
}

FormHeaderState FormHeaderBloc::completeOutput(FormHeaderEvent event)
{
    switch (event) {
    case FormHeaderEvent::print:
        return outputState(_service->printFormHeaderData(), FormHeaderState::printed);
    case FormHeaderEvent::share:
        return outputState(_service->shareFormHeaderData(), FormHeaderState::printed);
    // Stands for export_, as handle calls this method for print, share and export_ only.
    default:
        return outputState(_service->exportFormHeaderData(), FormHeaderState::exported);
    }
}

}  // namespace plexar
