#pragma once
// The commands of an open form: save (derived defaults, required check, confirmation,
// then the save event by back-end type; a form holding a text a field cannot read asks
// nothing, its save is refused) and the actions of the form menu. They change no record
// themselves; they prepare the document and add events to the form's state machine.
#include <memory>
#include <string>
#include <vector>

#include "form/form_header.h"
#include "form/form_header_bloc.h"
#include "form_model/form_navigator.h"
#include "util/enums.h"

namespace plexar {

class FormCommands {
public:
    // The commands work on the document the state machine holds when they run (after
    // "Copy Form" or "Create New" that is the new record, not the one the form opened
    // with); `isCloud` is the screen's cloud mark.
    FormCommands(FormHeaderBloc& bloc, FormNavigator& navigator, bool isCloud);

    void saveForm();
    void completeFormFunction(FormAction action);

    // The fields the last save found missing.
    const std::vector<std::string>& missingFields() const { return _missingFields; }

private:
    void saveTheForm();
    void deleteRecord();

    FormHeaderBloc& _bloc;
    FormNavigator& _navigator;
    bool _isCloud;
    std::vector<std::string> _missingFields;
};

}  // namespace plexar
