/*
 * Runs the two confirmed row actions, deleting a record and rebuilding an entity definition, and
 * reports through the navigator's bottom sheets. completeFormActionOnEntity drives the sequence:
 * confirm first, then either updateEntity, or recordLinkOf for the address and deleteRecord for
 * the deletion. deleteRecord shows nothing itself; it returns a message or an error, which the
 * caller turns into the final sheet.
 */
#include "form_model/line_actions.h"

#include "backend/rest_service.h"
#include "backend/service_refusal.h"
#include "backend/backend_system.h"
#include "form/local_records_repository.h"
#include "form/menu_path_integrator.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr const char* kCompletedSuccessfully = "Action is successfully competed";

// A link that is no object, or whose href is absent or null, has no address.
std::optional<std::string> hrefOf(const Json& link)
{
    if (!link.is_object() || !link.contains("href") || link["href"].is_null())
        return std::nullopt;
    return textForm(link["href"]);
}

// The outcome of the deletion: the server's message (empty when none), or why it failed.
Result<std::string> deleteRecord(const LocalDataRepository& localTables, const RestClients& clients,
                                 const FormHeader& lineDocument, const std::string& href,
                                 const AppInstance* appInstance)
{
    // A local record is identified by its document alone, so neither the address nor the back-end
    // instance is used on this branch.
    if (backendSystemOf(lineDocument.entityType()).profile().address.localTable) {
        const auto deleted = FormHeaderRepositoryLocal::deleteLocalEntity(localTables, lineDocument);
        if (!deleted)
            return Error{"The record could not be deleted.\n" + deleted.error()};
        // The call can succeed and still say that nothing was deleted, which counts as a failure
        // too.
        if (*deleted != true)
            return Error{"The record could not be deleted."};
        return std::string();
    }
    if (!appInstance)
        return Error{"The record could not be deleted: its back-end instance is not known."};
    const RestAnswer answer = clients.clientOf(*appInstance)->delete_(href);
    // The answer has two layers: the exchange itself can fail, or it can succeed and hold no
    // response. Both must be ruled out before the response is dereferenced.
    if (!answer)
        return Error{"The record could not be deleted.\n" + answer.error()};
    if (!*answer)
        return Error{"The record could not be deleted: no answer from the server."};
    const HttpResponse& response = **answer;
    if (!response.isSuccess())
        return Error{"The record could not be deleted (status " + std::to_string(response.statusCode) +
                     ").\nMessage from server : " + serviceWords(response.body)};
    return response.body;
}

}  // namespace

std::optional<std::string> LineActions::recordLinkOf(const Json& row, const FormHeader& lineDocument)
{
    std::optional<std::string> href;
    const Json links = row.is_object() ? row.value("links", Json()) : Json();
    if (links.is_array() && links.size() == 1) {
        // A single link is taken whatever its "rel" says.
        href = hrefOf(links[0]);
    } else if (links.is_array()) {
        // Each "self" link overwrites the one before, even with nothing: if the last of two has no
        // href, the first one's address is dropped and the entity path is used. An empty array
        // also ends at the entity path.
        for (const Json& link : links)
            if (link.is_object() && link.value("rel", Json()) == "self")
                href = hrefOf(link);
    }
    return href ? href : lineDocument.entityPath;
}

void LineActions::updateEntity(const LocalDataRepository& localTables, FormNavigator& navigator,
                               const FormHeader& lineDocument)
{
    // The result has three outcomes: an error is shown as a failure, true as the success notice,
    // and false shows nothing.
    const Result<bool> updated = MenuPathIntegrator::updateEntityDefinition(localTables, lineDocument);
    if (!updated)
        navigator.showBottomSheet(updated.error(), kFailureDeepOrange);
    else if (*updated)
        navigator.showBottomSheet(kCompletedSuccessfully);
}

std::string LineActions::lineName(std::optional<std::size_t> position)
{
    return position ? "line " + std::to_string(*position + 1) : "the line";
}

UserAction LineActions::confirm(FormAction action, FormNavigator& navigator, const std::string& line)
{
    const UserAction answer = navigator.confirmAction(
        "Confirm Action", action == FormAction::updateEntity ? "Do you really want update the entity details"
                                                             : "Do you really want to delete " + line + "?");
    if (answer != UserAction::Yes)
        navigator.showBottomSheet(toText(action) + " action is cancelled");
    return answer;
}

EntityActionEnd LineActions::completeFormActionOnEntity(const LocalDataRepository& localTables,
                                                        const RestClients& clients, FormAction action,
                                                        FormNavigator& navigator, const FormHeader& lineDocument,
                                                        const Json& row, const AppInstance* appInstance,
                                                        const std::string& line)
{
    // `deleted` keeps its default of false here, so returning this value reports that no record is
    // gone. The paths that stop before the deletion, and the update, all return it.
    const EntityActionEnd asked{.answer = confirm(action, navigator, line)};
    if (asked.answer != UserAction::Yes)
        return asked;
    if (action == FormAction::updateEntity) {
        updateEntity(localTables, navigator, lineDocument);
        return asked;
    }
    const auto href = recordLinkOf(row, lineDocument);
    if (!href)
        return asked;
    navigator.showBottomSheet("Action in progress", std::nullopt, true);
    const Result<std::string> outcome = deleteRecord(localTables, clients, lineDocument, *href, appInstance);
    // Closes the progress sheet on success and failure alike, and before the outcome is shown; in
    // the other order it would be the outcome sheet that closes.
    navigator.closeTopPage();
    if (!outcome) {
        navigator.showBottomSheet(outcome.error(), kFailureDeepOrange);
    } else {
        const std::string deleted = StringExtension::capitalizeFirstLetter(line + " was deleted.");
        navigator.showBottomSheet(outcome->empty() ? deleted : deleted + "\nMessage from server : " + *outcome);
    }
    return {.answer = asked.answer, .deleted = static_cast<bool>(outcome)};
}

}  // namespace plexar
