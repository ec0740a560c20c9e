/*
 * Deletes the record a form service holds, either from the local store or through the REST client
 * of its back-end, and lets the form's scripts step in before and after. The entry from the search
 * results runs the hooks around a general delete, which picks the store by entity type. The remote
 * path works out the address, sends the delete and then forgets the cached document. Success
 * carries a text: "true" for a local record, the response body for a remote one.
 */
#include "form/record_delete.h"

#include "backend/backend_system.h"
#include "backend/rest_service.h"
#include "backend/service_refusal.h"
#include "definition/app_instance.h"
#include "definition/parse_to_string.h"
#include "session/document_cache.h"

namespace plexar {
namespace {

Error hookDenied(const std::string& reason)
{
    return Error{"Custom validation failed.\n " + reason};
}

// The document must have its definition. A full address is also written back to the document, and
// the cache is later cleared by it.
Result<std::string> deleteAddress(const GlobalSettings& settings, FormHeader& document, const AppInstance& instance)
{
    const EntityDefinition& definition = *document.entityDefinition;
    auto target = backendSystemOf(definition.entityType)
                      .deleteTarget(settings, definition,
                                    {.entityPath = document.entityPath,
                                     .fullEntityPath = document.fullEntityPath,
                                     .formData = document.formData},
                                    instance);
    if (!target)
        return Error{target.error()};
    if (target->isFullEntityPath)
        document.fullEntityPath = target->url;
    return std::move(target->url);
}

// The document may be kept under either address, so both are forgotten; an absent one is skipped.
void dropFromDocumentCache(DocumentCache& caches, const FormHeader& document)
{
    for (const auto& key : {document.entityPath, document.fullEntityPath})
        if (key)
            caches.forget(*key);
}

}  // namespace

Result<std::string> RecordDelete::deleteFromSearchResultScreen(FormHeaderService& service)
{
    // Tells three outcomes apart: the script failed to run, it ran and gave a reason to refuse, or
    // it gave none and the delete may go on.
    const auto runHook = [&service](JsCallPoint callPoint) -> Result<> {
        const auto denied = service.javaScriptValidation(service.formHeader, callPoint);
        if (!denied)
            return Error{denied.error()};
        if (*denied)
            return hookDenied(**denied);
        return {};
    };
    if (auto ready = runHook(JsCallPoint::beforeDelete); !ready)
        return Error{ready.error()};
    // The outcome is not checked yet, so the after hook also runs when the delete failed.
    Result<std::string> outcome = deleteFormHeaderData(service);
    // An error from this hook takes the place of the outcome, so the caller can get an error
    // although the record is gone.
    if (auto after = runHook(JsCallPoint::afterDelete); !after)
        return Error{after.error()};
    return outcome;
}

Result<std::string> RecordDelete::deleteFormHeaderData(FormHeaderService& service)
{
    const auto type = service.formHeader ? service.formHeader->entityType() : std::nullopt;
    // Asked before the REST check, so a type kept in a local table never reaches the remote
    // delete.
    if (backendSystemOf(type).profile().address.localTable) {
        const auto deleted = service.formHeaderRepository->deleteLocalEntityDetails();
        if (!deleted)
            return Error{"The record could not be deleted from the local store: " + deleted.error()};
        // The answer can be true, false or absent; the last two are both errors, with different
        // messages.
        if (*deleted == true)
            return std::string("true");
        return Error{*deleted ? "No record was deleted" : "The record could not be deleted from the local store"};
    }
    if (isRestEntityType(type))
        return deleteForExternalEntities(service);
    return Error{"false"};
}

// The form header and its definition must be set, as both are used without a check.
Result<std::string> RecordDelete::deleteForExternalEntities(FormHeaderService& service)
{
    const FormRecordParts& parts = service.parts.record;
    FormHeader& document = *service.formHeader;
    const auto type = document.entityType();
    // The service's own instance goes first; the logins are asked only when it has none.
    const std::optional<AppInstance> instance =
        service.appInstance ? service.appInstance : parts.save.tokens.logins.getAppInstance(type);
    if (!instance)
        return Error{"No instance is logged in for " + ParseToString::toValue(type)};
    auto address = deleteAddress(parts.save.tokens.settings, document, *instance);
    if (!address)
        return Error{address.error()};
    const RestAnswer answer = parts.save.clients.clientOf(*instance)->delete_(*address);
    if (!answer)
        return Error{answer.error()};
    // A call that worked can still carry no response, so this is checked before the response is
    // read.
    if (!*answer)
        return Error{"The back-end gave no answer to the delete"};
    const HttpResponse& response = **answer;
    if (!response.isSuccess())
        return Error{"Delete failed: " + refusalMessage(response.statusCode, response.body)};
    // Reached only after a successful status, so a refused delete leaves the cached document in
    // place.
    dropFromDocumentCache(parts.documents, document);
    return response.body;
}

}  // namespace plexar
