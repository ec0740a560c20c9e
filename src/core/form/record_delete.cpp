#include "form/record_delete.h"

#include "backend/entity_urls.h"
#include "backend/rest_service.h"
#include "backend/service_refusal.h"
#include "definition/app_instance.h"
#include "definition/backend_profile.h"
#include "definition/parse_to_string.h"
#include "session/session.h"
#include "util/percent_encoding.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar {
namespace {

Error hookDenied(const FormHeader& document)
{
    return Error{"Custom validation failed.\n " + document.statusMessage.value_or("")};
}

bool startsWithHttp(const std::optional<std::string>& text)
{
    return text && text->rfind("http", 0) == 0;
}

Result<std::string> deleteAddress(const GlobalSettings& settings, FormHeader& document, const AppInstance& instance)
{
    const EntityDefinition& definition = *document.entityDefinition;
    const std::string host = instance.hostName.value_or("");
    switch (backendProfileOf(definition.entityType).address.deleteAddress) {
    case DeleteAddress::entityUrl: {
        if (startsWithHttp(document.entityPath))
            return *document.entityPath;
        const auto path = document.entityPath ? document.entityPath : definition.entityPath;
        if (auto url = EntityUrls::getFullEntityUrl(settings, &instance, &definition, {.entityPath = path}))
            return *url;
        return Error{"The record has no address to delete"};
    }
    case DeleteAddress::prefixedPath:
        document.fullEntityPath =
            joinUrl({host, EntityUrls::getPathPreFix(&definition, &instance), document.entityPath.value_or("")});
        return *document.fullEntityPath;
    case DeleteAddress::sysIdPath: {
        const Json sysId = document.formData && document.formData->is_object()
                               ? document.formData->value("sys_id", Json())
                               : Json();
        if (sysId.is_null() || textForm(sysId).empty() || textForm(sysId) == "null")
            return Error{"The ServiceNow record has no sys_id to delete"};
        document.fullEntityPath = joinUrl({host, EntityUrls::getPathPreFix(&definition, &instance),
                                           definition.entityPath.value_or(""), percentEncode(textForm(sysId))});
        return *document.fullEntityPath;
    }
    case DeleteAddress::recordPath:
        break;
    }
    if (!document.entityPath)
        return Error{"The record has no address to delete"};
    return *document.entityPath;
}

void dropFromDocumentCache(GlobalCaches& caches, const FormHeader& document)
{
    auto& cache = caches.formHeaderMap;
    for (const auto& key : {document.entityPath, document.fullEntityPath})
        if (key)
            cache.erase(*key);
}

}  // namespace

Result<std::string> RecordDelete::deleteFromSearchResultScreen(FormHeaderService& service)
{
    const auto runHook = [&service](JsCallPoint callPoint) -> Result<> {
        Result<FormHeaderPtr> checked = service.javaScriptValidation(service.formHeader, callPoint);
        if (!checked)
            return Error{checked.error()};
        service.formHeader = *std::move(checked);
        if (service.formHeader->status == FormHeaderStatus::accessDenied)
            return hookDenied(*service.formHeader);
        return {};
    };
    if (auto ready = runHook(JsCallPoint::beforeDelete); !ready)
        return Error{ready.error()};
    Result<std::string> outcome = deleteFormHeaderData(service);
    if (auto after = runHook(JsCallPoint::afterDelete); !after)
        return Error{after.error()};
    return outcome;
}

Result<std::string> RecordDelete::deleteFormHeaderData(FormHeaderService& service)
{
    const auto type = service.formHeader ? service.formHeader->entityType() : std::nullopt;
    if (backendProfileOf(type).address.localTable) {
        const auto deleted = service.formHeaderRepository->deleteLocalEntityDetails();
        if (!deleted)
            return Error{"The record could not be deleted from the local store: " + deleted.error()};
        if (*deleted == true)
            return std::string("true");
        return Error{*deleted ? "No record was deleted" : "The record could not be deleted from the local store"};
    }
    if (isRestEntityType(type))
        return deleteForExternalEntities(service);
    return Error{"false"};
}

Result<std::string> RecordDelete::deleteForExternalEntities(FormHeaderService& service)
{
    Session& session = service.session;
    FormHeader& document = *service.formHeader;
    const auto type = document.entityType();
    const std::optional<AppInstance> instance =
        service.appInstance ? service.appInstance : session.logins().getAppInstance(type);
    if (!instance)
        return Error{"No instance is logged in for " + ParseToString::toValue(type)};
    auto address = deleteAddress(session.settings(), document, *instance);
    if (!address)
        return Error{address.error()};
    const RestAnswer answer = RestService::init(session, *instance)->delete_(*address);
    if (!answer)
        return Error{answer.error()};
    if (!*answer)
        return Error{"The back-end gave no answer to the delete"};
    const HttpResponse& response = **answer;
    if (!response.isSuccess())
        return Error{"Delete failed: " + refusalMessage(response.statusCode, response.body)};
    dropFromDocumentCache(session.caches(), document);
    return response.body;
}

}  // namespace plexar
