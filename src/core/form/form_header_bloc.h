#pragma once
// The state machine of one open form: screens add events, the machine runs the
// matching operation of the form's service with the hooks of the menu path, and
// publishes the outcome as states to its subscribers. Events are handled one at a
// time in the order they were added; an event added while another is handled (by
// a subscriber, say) waits for that one's last state. A failure of an operation
// becomes the error state with its text, except a save's: the form stays and tells why. A
// finished save is told here, once, from its outcome: the form's message bar gets its text
// on the worker, and the updated state carries what the screen shows itself.
#include <deque>
#include <functional>
#include <memory>

#include "form/form_header_event.h"
#include "form/form_header_service.h"
#include "form/form_header_state.h"
#include "util/subscribers.h"

namespace plexar {

class FormHeaderBloc {
public:
    using Subscriber = Subscribers<FormHeaderState>::Subscriber;

    explicit FormHeaderBloc(std::shared_ptr<FormHeaderService> service);

    // Handles the event, and any added meanwhile, before returning (unless an
    // event is already being handled further up the call stack).
    void add(FormHeaderEvent event);

    const FormHeaderState& state() const { return _state; }
    FormHeaderService& formHeaderService() { return *_service; }

    // Subscribers hear every published state; a state equal to the current one is
    // not published.
    int subscribe(Subscriber subscriber);
    void unsubscribe(int id);

private:
    void handle(FormHeaderEvent event);
    void publish(FormHeaderState state);
    FormHeaderState completeFetchAndGet();
    FormHeaderState completeSaveAndUpdate();
    FormHeaderState saveAndTell();
    // A save that broke off (a hook or the save failed to run): the form stays, and tells why.
    FormHeaderState brokenOff(const std::string& reason);
    // The finished save, told once from its outcome: the form's message bar gets its text
    // here, and the updated state carries what the screen shows itself.
    FormHeaderState told(const SaveOutcome& outcome);
    FormHeaderState completeEntityDefinitionUpdate();
    FormHeaderState completeCreate();
    FormHeaderState completeOutput(FormHeaderEvent event);

    std::shared_ptr<FormHeaderService> _service;
    FormHeaderState _state = FormHeaderState::initial();
    std::deque<FormHeaderEvent> _pending;
    bool _handling = false;
    Subscribers<FormHeaderState> _subscribers;
};

}  // namespace plexar
