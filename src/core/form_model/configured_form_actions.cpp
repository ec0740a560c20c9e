#include "form_model/configured_form_actions.h"

#include "definition/action_assignment.h"
#include "definition/action_header.h"
#include "definition/local_data_repository.h"
#include "session/local_data.h"

namespace plexar {

Result<> ConfiguredFormActions::updateFormActions(Session& session, FormHeader& formHeader)
{
    const auto& definition = formHeader.entityDefinition;
    if (!definition || !definition->entityPath)
        return {};
    std::vector<FormEntityAction> actions;
    const LocalDataRepository local = localData(session);
    const auto assignments =
        local.runSQL("SELECT * FROM action_assignment WHERE menu_path_code = ?", {Json(*definition->entityPath)});
    if (!assignments)
        return Error{assignments.error()};
    for (const Json& row : *assignments) {
        const ActionAssignment assignment = ActionAssignment::fromMap(row);
        if (!assignment.actionHeaderId)
            continue;
        const auto headers =
            local.runSQL("SELECT * FROM action_header WHERE id = ?", {Json(*assignment.actionHeaderId)});
        if (!headers)
            return Error{headers.error()};
        for (const Json& header : *headers)
            actions.push_back(FormEntityAction{.actionHeader = ActionHeader::fromMap(header)});
    }
    if (!actions.empty())
        formHeader.formEntityActions = std::make_shared<std::vector<FormEntityAction>>(std::move(actions));
    return {};
}

}  // namespace plexar
