/*
 * Looks up the action headers assigned to an entity's path in the local database and gives them to
 * the record. The assignments are read first, then the header of each, and the results gather in a
 * local list. The record is written once, after every query has succeeded, so an error return
 * leaves it untouched.
 */
#include "form_model/configured_form_actions.h"

#include "definition/action_assignment.h"
#include "definition/action_header.h"
#include "definition/local_data_repository.h"
#include "definition/record_from_row.h"

namespace plexar {

Result<> ConfiguredFormActions::updateFormActions(const LocalDataRepository& local, FormHeader& formHeader)
{
    const auto& definition = formHeader.entityDefinition;
    if (!definition || !definition->entityPath)
        return {};
    std::vector<FormEntityAction> actions;
    const auto assignments =
        local.runSQL("SELECT * FROM action_assignment WHERE menu_path_code = ?", {Json(*definition->entityPath)});
    if (!assignments)
        return Error{assignments.error()};
    const auto assigned = parsedRecords<ActionAssignment>(*assignments);
    if (!assigned)
        return Error{assigned.error()};
    for (const ActionAssignment& assignment : *assigned) {
        // An assignment without a header id is skipped and is not an error.
        if (!assignment.actionHeaderId)
            continue;
        const auto rows = local.runSQL("SELECT * FROM action_header WHERE id = ?", {Json(*assignment.actionHeaderId)});
        if (!rows)
            return Error{rows.error()};
        const auto headers = parsedRecords<ActionHeader>(*rows);
        if (!headers)
            return Error{headers.error()};
        for (const ActionHeader& header : *headers)
            actions.push_back(FormEntityAction{.actionHeader = header});
    }
    // Puts a new list in place instead of changing the old one, so another holder of the old
    // shared list sees no change.
    if (!actions.empty())
        formHeader.formEntityActions = std::make_shared<std::vector<FormEntityAction>>(std::move(actions));
    return {};
}

}  // namespace plexar
