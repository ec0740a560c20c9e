#include "form/form_header_repository_cloud.h"

#include <vector>

#include "backend/entity_urls.h"
#include "backend/rest_service.h"
#include "backend/backend_system.h"
#include "form/created_record_address.h"
#include "form/outgoing_data.h"
#include "form/record_version.h"
#include "form/reply_handling.h"
#include "form/report_sql_guard.h"
#include "form/request_outcome.h"
#include "session/session.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/text_replace.h"
#include "util/url_join.h"

namespace plexar {

namespace {

enum class Method { post, put, patch };

struct Request {
    Method method = Method::patch;
    std::string url;
    Json body;
};

// The map an entry sends: its changes, or its list of line changes under "items".
std::optional<Json> entryMap(const Json& value)
{
    if (value.is_object())
        return value;
    if (value.is_array())
        return Json{{"items", value}};
    return std::nullopt;
}

bool updatesWithPut(const AppInstance* instance)
{
    return instance && instance->restType && instance->restType->updateType &&
           toLowerText(*instance->restType->updateType) == "put";
}

bool isSetText(const std::optional<std::string>& text)
{
    return StringExtension::isNotNull(text);
}

RestAnswer sendRequest(const RestClients& clients, const AppInstance* instance, const Request& request,
                       const FormHeader& document)
{
    if (!instance)
        return Error{"No back-end instance is logged in for this record"};
    const auto client = clients.clientOf(*instance);
    if (request.method == Method::post)
        return client->post(request.url, request.body);
    // A change names the version of the record that was read, so that a change made
    // meanwhile by someone else is refused instead of overwritten.
    const auto version = readVersion(document);
    return request.method == Method::put ? client->putAsRead(request.url, request.body, version)
                                         : client->patchAsRead(request.url, request.body, version);
}

// Where a change goes: the post URL of a view, the entity path when it is a URL, the
// document's full entity path, else the collection URL.
std::string updateUrl(const GlobalSettings& settings, const FormHeader& document, const AppInstance* instance,
                      const std::string& entityPath)
{
    const EntityDefinition& definition = *document.entityDefinition;
    if (definition.pathType == "VIEW" && isSetText(definition.postUrl) && isSetText(definition.entityPath)) {
        std::string url = entityPath;
        replaceAll(url, *definition.entityPath, *definition.postUrl);
        return url;
    }
    if (entityPath.starts_with("http"))
        return entityPath;
    if (isSetText(document.fullEntityPath))
        return *document.fullEntityPath;
    return getFullUrl(settings, instance, document);
}

// The request of one entry: the merged record to the collection for a new document,
// the changes to the record for an existing one. An error where the new record cannot be
// sent as its system takes it.
Result<Request> requestFor(const TokenSources& tokens, const FormHeader& document, const AppInstance* instance,
                           Json entry, const std::string& entityPath)
{
    const GlobalSettings& settings = tokens.settings;
    if (document.formViewMode == FormViewMode::create) {
        Json body = mergeChangedAndFormData(entry, document);
        updateQVConstants(tokens, body);
        auto sent =
            backendSystemOf(document.entityType()).newRecordAsSent(withoutLinks(body), rowKeysOfLists(document));
        if (!sent)
            return Error{sent.error()};
        return Request{Method::post, getFullUrl(settings, instance, document), std::move(*sent)};
    }
    updateTopLevelQVConstants(tokens, entry);
    entry = changesAsSent(std::move(entry), document);
    const Json unread;
    const Json& read = document.formData ? *document.formData : unread;
    if (auto body = backendSystemOf(document.entityType()).changeAsPost(read, entry))
        return Request{Method::post, getFullUrl(settings, instance, document), std::move(*body)};
    if (updatesWithPut(instance)) {
        updateChangedData(document, entry);
        return Request{Method::put, updateUrl(settings, document, instance, entityPath), std::move(entry)};
    }
    return Request{Method::patch, updateUrl(settings, document, instance, entityPath), std::move(entry)};
}

// Ends the save: the entry cannot go out. The failures before it stay in the message.
PartEnd heldBack(std::vector<std::string>& failures, std::string reason)
{
    failures.push_back(std::move(reason));
    return {.end = SaveEnd::heldBack, .message = joinText(failures, "\n")};
}

// The request as the back-end reads it: some take numbers only as numbers.
Request typedFor(const FormHeader& document, Request request)
{
    if (backendSystemOf(document.entityType()).profile().write.numbersAsNumbers)
        request.body = withNumbersAsNumbers(std::move(request.body), document);
    return request;
}

}  // namespace

SaveRequestParts SaveRequestParts::of(Session& session)
{
    return {RestClients::of(session), TokenSources::of(session), ReplyParts::of(session)};
}

FormHeaderRepositoryCloud::FormHeaderRepositoryCloud(SaveRequestParts parts,
                                                     const std::optional<AppInstance>& appInstance,
                                                     FormHeader& formHeader)
    : _parts(std::move(parts)), _appInstance(appInstance), _formHeader(formHeader)
{}

PartEnd FormHeaderRepositoryCloud::saveCloudEntityChangedData()
{
    if (!_formHeader.entityDefinition)
        return {};
    if (_appInstance)
        return saveRestData(&*_appInstance);
    const auto sessionInstance = _parts.tokens.logins.getAppInstance(_formHeader.entityDefinition->entityType);
    return saveRestData(sessionInstance ? &*sessionInstance : nullptr);
}

PartEnd FormHeaderRepositoryCloud::saveRestData(const AppInstance* instance)
{
    const bool nothingChanged = !_formHeader.changedData || _formHeader.changedData->empty();
    if (nothingChanged && _formHeader.formViewMode != FormViewMode::create)
        return {};
    return _saveDataUsingRest(instance, _formHeader.entityPath);
}

PartEnd FormHeaderRepositoryCloud::_saveDataUsingRest(const AppInstance* instance,
                                                      std::optional<std::string> entityPath)
{
    if (!_formHeader.changedData || !_formHeader.changedData->is_object())
        return {};
    // The entries are read from a copy: a reply may change the document.
    const Json changedData = *_formHeader.changedData;
    std::vector<std::string> failures;
    std::optional<std::string> savedLine;  // of the last request that landed
    std::string address;                   // of the last request sent
    std::optional<std::string> warning;
    bool answeredWithoutRecord = false;  // a request landed whose answer held none of the record's values
    for (const auto& [savePath, value] : changedData.items()) {
        if (!entityPath)
            entityPath = savePath;
        auto entry = entryMap(value);
        if (!entry)
            return heldBack(failures, "The changes of " + savePath + " are not a record and were not sent");
        auto made = requestFor(_parts.tokens, _formHeader, instance, std::move(*entry), *entityPath);
        if (!made)
            return heldBack(failures, made.error());
        const Request request = typedFor(_formHeader, std::move(*made));
        if (auto refusal = refusedReportSql(request.body))
            return heldBack(failures, std::move(*refusal));
        if (request.method == Method::post && sendsNoValue(request.body))
            continue;  // an empty record: nothing to send

        const bool creating = _formHeader.formViewMode == FormViewMode::create;
        const RestAnswer answer = sendRequest(_parts.clients, instance, request, _formHeader);
        address = request.url.substr(0, request.url.find('?'));
        PartEnd ended = examineAnswer(_parts.replies, _formHeader, answer, *entityPath, request.url);
        if (ended.end != SaveEnd::landed) {
            failures.push_back(std::move(ended.message));
            continue;
        }
        savedLine = std::move(ended.message);
        answeredWithoutRecord = answeredWithoutRecord || ended.answeredWithoutRecord;
        const HttpResponse reply = answer->value_or(HttpResponse{});
        if (const auto version = answeredVersion(_formHeader, reply))
            keepVersion(_formHeader, *version);
        if (creating && instance)
            warning = addressCreatedRecord(_parts.tokens.settings, _formHeader, reply, *instance, request.url);
    }
    if (!failures.empty())
        return {.end = SaveEnd::refused, .message = joinText(failures, "\n"), .address = std::move(address)};
    if (!savedLine)
        return {};
    return {.end = SaveEnd::landed,
            .message = std::move(*savedLine),
            .address = std::move(address),
            .warning = std::move(warning),
            .answeredWithoutRecord = answeredWithoutRecord};
}

std::string getFullUrl(const GlobalSettings& settings, const AppInstance* instance, const FormHeader& document)
{
    const EntityDefinition* definition = document.entityDefinition.get();
    if (!definition)
        return "";
    if (!definition->entityType)
        return joinUrl({instance ? instance->hostName.value_or("") : "", EntityUrls::getPathPreFix(definition, instance),
                        definition->entityPath.value_or("")});
    return backendSystemOf(definition->entityType)
        .createUrl(settings, instance, *definition,
                   {.entityPath = document.entityPath, .fullEntityPath = document.fullEntityPath,
                    .formData = document.formData});
}

}  // namespace plexar
