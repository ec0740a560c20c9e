/*
 * Carries out the commands of the form menu on the document held by the state machine's service.
 * Saving runs in two stages: saveForm checks the document and may ask the user, then saveTheForm
 * adjusts it for its back end and adds the update event. The other actions add an event or call
 * the navigator, except delete, which does its work here and reports the outcome.
 */
#include "form_model/form_commands.h"

#include "backend/backend_system.h"
#include "form/record_delete.h"
#include "form/unreadable_values.h"
#include "form_model/derived_defaults.h"
#include "form_model/required_fields.h"
#include "session/form_messages.h"

namespace plexar {

FormCommands::FormCommands(FormHeaderBloc& bloc, FormNavigator& navigator, bool isCloud)
    : _bloc(bloc), _navigator(navigator), _isCloud(isCloud)
{
}

void FormCommands::saveForm()
{
    // Cleared before the document test, so missingFields() is empty rather than stale when there
    // is nothing to save.
    _missingFields.clear();
    const FormHeaderPtr& document = _bloc.formHeaderService().formHeader;
    if (!document)
        return;
    // Runs before the required check, so that a value derived here is not asked for as missing.
    validateFormHeader(*document);
    _missingFields = RequiredFields::validateForMandatoryFields(*document);
    // A text a field cannot read ends the save without a question: the save says which.
    if (_missingFields.empty() || unreadableValuesMessage(*document)) {
        saveTheForm();
        return;
    }
    const UserAction answer = _navigator.confirmAction(
        "Missing Required Fields", RequiredFields::missingFieldsMessage(_missingFields), "Save", "Cancel");
    // Only Yes goes on to the save. After any other answer no event is added, and _missingFields
    // keeps the list that was shown.
    if (answer == UserAction::Yes)
        saveTheForm();
}

void FormCommands::saveTheForm()
{
    FormHeaderService& service = _bloc.formHeaderService();
    const FormHeaderPtr& document = service.formHeader;
    if (!document || !document->entityDefinition)
        return;
    const auto type = document->entityType();
    // A record outside the local tables is saved only on a cloud screen or for a REST entity type;
    // otherwise the save ends here with no event and no message.
    if (!backendSystemOf(type).profile().address.localTable) {
        if (!_isCloud && !isRestEntityType(type))
            return;
        // The document is saved in its own mode: a record made from the one the form
        // opened with is new, and never takes that record's mode (and so its address).
        if (service.formHeaderRepository && service.formHeaderRepository->formHeader)
            service.formHeaderRepository->formHeader->formViewMode = document->formViewMode;
    } else if (service.page->isNewForm) {
        // A new local record has no earlier state to compare with, so its whole form data becomes
        // the change record. Without form data that is an empty object.
        document->changedData = std::make_shared<Json>(document->formData.value_or(Json::object()));
    }
    _bloc.add(FormHeaderEvent::update);
}

void FormCommands::completeFormFunction(FormAction action)
{
    switch (action) {
    case FormAction::save:
        saveForm();
        break;
    case FormAction::pinToDock:
        _navigator.pinToDock();
        break;
    case FormAction::duplicateHeader:
    case FormAction::addHeader:
        if (const auto& document = _bloc.formHeaderService().formHeader)
            document->enableSingleFormSubmission();
        // "Create New" sends copyToNew and "Copy Form" sends copy; both first switch the current
        // document to single form submission.
        _bloc.add(action == FormAction::addHeader ? FormHeaderEvent::copyToNew : FormHeaderEvent::copy);
        break;
    case FormAction::print:
        _bloc.add(FormHeaderEvent::print);
        break;
    case FormAction::share:
        _bloc.add(FormHeaderEvent::share);
        break;
    case FormAction::export_:
        _bloc.add(FormHeaderEvent::export_);
        break;
    case FormAction::delete_:
        deleteRecord();
        break;
    default:
        break;
    }
}

// A refused or failed delete is reported as a failure; only a deletion that happened
// gets the success sentence.
void FormCommands::deleteRecord()
{
    if (_navigator.confirmAction("Confirm Action", "Do you really want to delete the record") != UserAction::Yes) {
        _navigator.showSnackBar("Delete action is cancelled", kCancelledBlueGrey);
        return;
    }
    _navigator.showBottomSheet("Delete action is in progress", kProgressDeepPurple, true);
    FormHeaderService& service = _bloc.formHeaderService();
    const Result<std::string> outcome = RecordDelete::deleteFromSearchResultScreen(service);
    // The progress sheet is closed before the outcome is looked at, so it goes away after a
    // failure as well as after a success.
    _navigator.closeTopPage();
    if (outcome)
        service.parts.formMessages.show(
            " Action is successfully completed. Message from server :\n " + *outcome, kSuccessGreen);
    else
        service.parts.formMessages.show(outcome.error(), kFailureDeepOrange);
}

}  // namespace plexar
