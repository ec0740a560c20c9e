/*
 * Carries out the changing actions of a result row and turns each result into a sentence for the
 * user. carryOutRowChange is the entry: it sends a menu path sync straight to the server code, and
 * for the other actions first resolves the row to a record. Deleting and rebuilding a definition
 * then both work on a form service built from that record, as if its form were open. Failures come
 * back as outcomes with succeeded false and the reason in the text.
 */
#include "search/result_row_changes.h"

#include "form/form_header_bloc.h"
#include "form/record_delete.h"
#include "backend/rest_service.h"
#include "search/menu_path_sync.h"
#include "search/search_result_record.h"
#include "session/local_data.h"
#include "session/local_menu_paths.h"
#include "session/session.h"

namespace plexar {

std::optional<RowActionConfirmation> rowActionConfirmation(FormAction action)
{
    switch (action) {
    case FormAction::delete_:
        return RowActionConfirmation{"Do you really want to delete the record", "Delete action is cancelled"};
    case FormAction::resetEntity:
        return RowActionConfirmation{"Do you really want to reset the entity definition",
                                     "\"Reset entity definition\" action is cancelled"};
    case FormAction::updateEntity:
        return RowActionConfirmation{"Do you really want to update the entity definition",
                                     "\"Update entity definition\" action is cancelled"};
    case FormAction::syncRestApiWithServer:
        return RowActionConfirmation{"Do you really want to synchronize the path with server REST APIs",
                                     "\"Synchronize the path with server REST APIs\" action is cancelled"};
    default:
        return std::nullopt;
    }
}

namespace {

// Stands in for an opened form: the service gets the record's login instance, definition and
// address, and its header is filled with the row's data and menu path. Each call makes a new
// service, so nothing carries over from one action to the next.
std::shared_ptr<FormHeaderService> serviceOfRecord(Session& session, const FormOpenRequest& record, bool isCloud)
{
    auto service = std::make_shared<FormHeaderService>(
        FormServiceParts::of(session),
        FormHeaderService::Params{.appInstance = record.appInstance, .entityDefinition = record.entityDefinition,
                                  .entityPath = record.entityPath, .isCloud = isCloud});
    // A record without data becomes an empty object, so later code finds an object and not an
    // absent value.
    service->formHeader->formData = record.formData.value_or(Json::object());
    service->formHeader->menuPath = record.menuPath;
    return service;
}

}  // namespace

RowActionOutcome deleteRowRecord(Session& session, const FormOpenRequest& record, bool isCloud)
{
    // The temporary service lives until the end of this full expression, which covers the whole
    // deletion.
    const Result<std::string> outcome =
        RecordDelete::deleteFromSearchResultScreen(*serviceOfRecord(session, record, isCloud));
    if (!outcome)
        return {false, "The record was not deleted:\n " + outcome.error()};
    return {true, " Action is successfully completed. Message from server :\n " + *outcome};
}

RowActionOutcome changeRowEntityDefinition(Session& session, const FormOpenRequest& record, bool isCloud,
                                           FormAction action)
{
    // Any action other than resetEntity is treated as an update, so the caller has to rule out the
    // rest.
    const bool reset = action == FormAction::resetEntity;
    FormHeaderBloc bloc(serviceOfRecord(session, record, isCloud));
    bloc.add(reset ? FormHeaderEvent::resetEntityDefinition : FormHeaderEvent::updateEntityDefinition);
    // Read directly after add, so this relies on the event having been handled by the time add
    // returns. The reference points into the bloc and must not outlive it.
    const FormHeaderState& state = bloc.state();
    if (state.kind == FormHeaderStateKind::error)
        return {false, "The entity definition was not changed: " + state.message.value_or("")};
    // Having no error is not enough: success needs both the updated state and its flag, and an
    // absent flag counts as not updated.
    if (state.kind != FormHeaderStateKind::entityDefinitionUpdated || !state.isUpdated.value_or(false))
        return {false, "The entity definition was not changed: the row holds no data"};
    return {true, reset ? "Search again to view new entity definition" : "Search again to view updated entity definition"};
}

RowActionOutcome carryOutRowChange(Session& session, const std::shared_ptr<const EntityDefinition>& definition,
                                   const std::shared_ptr<const MenuPath>& menuPath,
                                   const std::optional<AppInstance>& appInstance, bool isCloud, const Json& row,
                                   FormAction action)
{
    // Handled before the record is resolved, because the sync posts the row itself and needs no
    // record; a row that recordOfRow refuses can still be synchronized.
    if (action == FormAction::syncRestApiWithServer)
        return syncMenuPathRowWithServer(LocalMenuPaths(session.definitions(), localData(session)), session.logins(),
                                         session.settings(), RestClients::of(session), row);
    const Result<FormOpenRequest> record = recordOfRow(session.settings(), session.logins(), definition, menuPath, appInstance, row);
    // The reason from recordOfRow is shown as it is, and nothing has been changed at this point.
    if (!record)
        return {false, record.error()};
    // Everything that is neither sync nor delete ends in the definition change, so only the four
    // actions that rowActionConfirmation knows may be passed in.
    return action == FormAction::delete_ ? deleteRowRecord(session, *record, isCloud)
                                         : changeRowEntityDefinition(session, *record, isCloud, action);
}

}  // namespace plexar
