/*
 * Turns a chosen action and the selected rows into a request to open the new transaction's form,
 * by building the document first and then copying its path, definition and menu path into the
 * request.
 */
#include "posting/new_transaction_form.h"

#include "posting/new_transaction.h"

namespace plexar {

Result<std::optional<FormOpenRequest>> newTransactionForm(Session& session, const EntityDefinition& searchDefinition,
                                                          const MenuPath* searchMenuPath,
                                                          const std::optional<AppInstance>& appInstance,
                                                          const SelectAction& action, const Json& rows)
{
    // The action's address and path code are set on a copy, so the caller's search definition
    // stays as it was for the next action.
    EntityDefinition chosen = searchDefinition;
    chosen.postUrl = action.postUrl;
    chosen.postPathCode = action.pathCode;
    auto made = createFormHeaderDetailsForPost(session, appInstance, chosen, searchMenuPath, rows);
    if (!made)
        return Error{made.error()};
    // A null state machine means no target was found, which is passed on as an empty success and
    // not as an error.
    if (!*made)
        return std::optional<FormOpenRequest>();
    const FormHeader& document = *(*made)->formHeaderService().formHeader;
    return std::optional<FormOpenRequest>(FormOpenRequest{
        .entityPath = document.entityPath.value_or(""),
        .entityDefinition = document.entityDefinition,
        .menuPath = document.menuPath,
        .appInstance = appInstance,
        .name = document.entityDefinition->entityName,
        .firstEvent = FormOpenEvent::create,
        .bloc = *made,
    });
}

}  // namespace plexar
