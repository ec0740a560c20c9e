#include "form/form_header_bloc.h"

#include <exception>

#include "state/global_states.h"
#include "util/form_screen_utils.h"

namespace plexar {
namespace {

std::string failureText()
{
    try {
        throw;
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "Unknown failure";
    }
}

bool isDenied(const FormHeaderPtr& document)
{
    return document && document->status == FormHeaderStatus::accessDenied;
}

}  // namespace

FormHeaderBloc::FormHeaderBloc(std::shared_ptr<FormHeaderService> service) : _service(std::move(service)) {}

void FormHeaderBloc::add(FormHeaderEvent event)
{
    _pending.push_back(event);
    if (_handling)
        return;
    _handling = true;
    struct EndHandling {
        bool& handling;
        ~EndHandling() { handling = false; }
    } endHandling{_handling};
    while (!_pending.empty()) {
        const FormHeaderEvent next = _pending.front();
        _pending.pop_front();
        handle(next);
    }
}

int FormHeaderBloc::subscribe(Subscriber subscriber)
{
    _subscribers.emplace(_nextSubscriberId, std::move(subscriber));
    return _nextSubscriberId++;
}

void FormHeaderBloc::unsubscribe(int id)
{
    _subscribers.erase(id);
}

void FormHeaderBloc::publish(FormHeaderState state)
{
    if (state == _state)
        return;
    _state = std::move(state);
    const auto subscribers = _subscribers;  // a subscriber may unsubscribe itself
    for (const auto& [id, subscriber] : subscribers)
        subscriber(_state);
}

void FormHeaderBloc::handle(FormHeaderEvent event)
{
    publish(FormHeaderState::loading());
    _service->event = event;
    if (_service->formHeaderRepository)
        _service->formHeaderRepository->event = event;
    FormScreenUtils::formMessage().set("");

    using enum FormHeaderEvent;
    try {
        switch (event) {
        case refresh:
            if (!_service->formHeader)
                return;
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
            publish(FormHeaderState::actionInProgress());
            publish(completeOutput(event));
            return;
        case create:
            publish(_service->createFormHeaderData());
            return;
        case get:
        case read:
        case fetch:
        case copy:
        case copyToNew:
            publish(completeFetchAndGet());
            return;
        }
        publish(FormHeaderState::error("Unknown event or status"));
    } catch (...) {
        publish(FormHeaderState::error(failureText()));
    }
}

FormHeaderState FormHeaderBloc::completeFetchAndGet()
{
    FormHeaderService& service = *_service;
    service.formHeader = service.javaScriptValidation(service.formHeader, JsCallPoint::beforeGet);
    if (isDenied(service.formHeader))
        return FormHeaderState::accessDenied();
    FormHeaderPtr loaded = service.getFormHeaderData();
    FormHeaderPtr result = service.javaScriptValidation(loaded, JsCallPoint::afterGet);
    if (isDenied(service.formHeader))
        return FormHeaderState::accessDenied();
    return FormHeaderState::loaded(result);
}

FormHeaderState FormHeaderBloc::completeSaveAndUpdate()
{
    FormHeaderService& service = *_service;
    const auto isNew = [&] { return service.formHeader && service.formHeader->formViewMode == FormViewMode::create; };
    service.formHeader =
        service.javaScriptValidation(service.formHeader, isNew() ? JsCallPoint::beforePost : JsCallPoint::beforePatch);
    if (isDenied(service.formHeader))
        return FormHeaderState::updated(service.formHeader);
    service.formHeader =
        service.javaScriptValidation(service.formHeader, isNew() ? JsCallPoint::afterPost : JsCallPoint::afterPatch);
    if (isDenied(service.formHeader))
        return FormHeaderState::updated(service.formHeader);
    FormHeaderPtr saved = service.saveFormHeaderData();
    GlobalStates::page.showProgress = false;
    return FormHeaderState::updated(saved);
}

FormHeaderState FormHeaderBloc::completeEntityDefinitionUpdate()
{
    const Result<bool> updated = _service->updateEntityDefinition();
    if (!updated)
        return FormHeaderState::error(updated.error());
    return FormHeaderState::entityDefinitionUpdated(*updated);
}

FormHeaderState FormHeaderBloc::completeOutput(FormHeaderEvent event)
{
    switch (event) {
    case FormHeaderEvent::print:
        return FormHeaderState::printed(_service->printFormHeaderData());
    case FormHeaderEvent::share:
        return FormHeaderState::printed(_service->shareFormHeaderData());
    default:
        return FormHeaderState::exported(_service->exportFormHeaderData());
    }
}

}  // namespace plexar
