/*
 * Sends the changes of one document to its back-end, one request per entry of changedData, and
 * folds the replies into a single RequestEnd. The instance is chosen first, then each entry is
 * built by requestFor, typed, checked, sent by sendPartRequest and judged by examineAnswer. A
 * refused request does not stop the entries after it, whereas an entry that cannot be sent ends
 * the save at once. A version answered by one request is kept in the document and goes out with
 * the next.
 */
#include "form/form_header_repository_cloud.h"

#include <vector>

#include "backend/entity_urls.h"
#include "backend/rest_service.h"
#include "backend/backend_system.h"
#include "form/created_record_address.h"
#include "form/line_identity.h"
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

using Method = PartRequest::Method;
using Request = PartRequest;

// The map an entry sends: its changes, or its list of line changes under "items".
std::optional<Json> entryMap(const Json& value)
{
    if (value.is_object())
        return value;
    // The double braces build an object with one key, so [{"a":1}] becomes {"items":[{"a":1}]}.
    if (value.is_array())
        return Json{{"items", value}};
    return std::nullopt;
}

bool updatesWithPut(const AppInstance* instance)
{
    // Letter case does not matter, so "PUT" and "Put" both count. A missing instance, type or
    // update type means patch.
    return instance && instance->restType && instance->restType->updateType &&
           toLowerText(*instance->restType->updateType) == "put";
}

bool isSetText(const std::optional<std::string>& text)
{
    return StringExtension::isNotNull(text);
}

// Where a change goes: the post URL of a view, the entity path when it is a URL, the
// document's full entity path, else the collection URL.
std::string updateUrl(const GlobalSettings& settings, const FormHeader& document, const AppInstance* instance,
                      const std::string& entityPath)
{
    // Needs a document with a definition; saveCloudEntityChangedData returns early when there is
    // none.
    const EntityDefinition& definition = *document.entityDefinition;
    if (definition.pathType == "VIEW" && isSetText(definition.postUrl) && isSetText(definition.entityPath)) {
        // Only the view's name is exchanged and the rest of the path stays. With entity path
        // "ViewA" and post URL "PostA", "ViewA(5)" becomes "PostA(5)".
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
    if (isNewEntry(document)) {
        // Merged first, so the constants are replaced in the whole body and not just in the
        // changed values. An existing record has only the top level of its changes treated.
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
    // A null value to bind to when the document holds no data, which lets read stay a reference
    // and avoids copying the record.
    const Json unread;
    const Json& read = document.formData ? *document.formData : unread;
    // Some systems take a change as a post to the collection. An empty result means this one does
    // not, and the change goes to the record by put or patch.
    if (auto body = backendSystemOf(document.entityType()).changeAsPost(read, entry))
        return Request{Method::post, getFullUrl(settings, instance, document), std::move(*body)};
    if (updatesWithPut(instance)) {
        // Only a put passes its entry through this step. A patch sends the prepared changes as
        // they are.
        updateChangedData(document, entry);
        return Request{Method::put, updateUrl(settings, document, instance, entityPath), std::move(entry)};
    }
    return Request{Method::patch, updateUrl(settings, document, instance, entityPath), std::move(entry)};
}

// Ends the save: the entry cannot go out. The failures before it stay in the message.
RequestEnd heldBack(std::vector<std::string>& failures, std::string reason, bool created)
{
    // With an earlier failure "A" and the reason "B", the message reads "A", a line break, then
    // "B".
    failures.push_back(std::move(reason));
    return {.part = {.ended = {.end = SaveEnd::heldBack, .message = joinText(failures, "\n")}, .created = created}};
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

RequestEnd FormHeaderRepositoryCloud::saveCloudEntityChangedData()
{
    if (!_formHeader.entityDefinition)
        return {};
    // The instance given to this object wins over the one logged in for the entity type. If
    // neither exists, null is passed on and sendPartRequest answers with an error.
    if (_appInstance)
        return saveRestData(&*_appInstance);
    const auto sessionInstance = _parts.tokens.logins.getAppInstance(_formHeader.entityDefinition->entityType);
    return saveRestData(sessionInstance ? &*sessionInstance : nullptr);
}

RequestEnd FormHeaderRepositoryCloud::saveRestData(const AppInstance* instance)
{
    const bool nothingChanged = !_formHeader.changedData || _formHeader.changedData->empty();
    // A new document goes on even without changes, so its end still comes back with created set.
    if (nothingChanged && !isNewEntry(_formHeader))
        return {};
    return _saveDataUsingRest(instance, _formHeader.entityPath);
}

RequestEnd FormHeaderRepositoryCloud::_saveDataUsingRest(const AppInstance* instance,
                                                         std::optional<std::string> entityPath)
{
    // Taken before the loop, because replies may change the document while the end must tell how
    // the save began.
    const bool creating = isNewEntry(_formHeader);
    if (!_formHeader.changedData || !_formHeader.changedData->is_object())
        return {.part = {.created = creating}};
    // The entries are read from a copy: a reply may change the document.
    const Json changedData = *_formHeader.changedData;
    std::vector<std::string> failures;
    std::optional<std::string> savedLine;  // of the last request that landed
    RequestEnd told{.part = {.created = creating}};
    for (const auto& [savePath, value] : changedData.items()) {
        // A document without a path of its own is addressed by the first key of its changes.
        if (!entityPath)
            entityPath = savePath;
        auto entry = entryMap(value);
        if (!entry)
            return heldBack(failures, "The changes of " + savePath + " are not a record and were not sent", creating);
        auto made = requestFor(_parts.tokens, _formHeader, instance, std::move(*entry), *entityPath);
        if (!made)
            return heldBack(failures, made.error(), creating);
        // Typed before the check below, so the check sees the body exactly as it will be sent.
        const Request request = typedFor(_formHeader, std::move(*made));
        if (auto refusal = refusedReportSql(request.body))
            return heldBack(failures, std::move(*refusal), creating);
        // The version is read anew for each entry, which picks up the one an earlier reply left in
        // the document.
        const std::optional<RestAnswer> answer =
            sendPartRequest(_parts.clients, instance, request, readVersion(_formHeader));
        // No answer means there was nothing to post. That is no failure, and if it holds for every
        // entry the end keeps its default.
        if (!answer)
            continue;
        // The query is cut off, so "Orders?x=1" gives "Orders"; without a question mark the whole
        // URL stays. It is set before the reply is judged, so a refused request leaves its address
        // too.
        told.address = request.url.substr(0, request.url.find('?'));
        PartEnd ended = examineAnswer(_parts.replies, _formHeader, *answer, *entityPath, request.url);
        if (ended.end != SaveEnd::landed) {
            failures.push_back(std::move(ended.message));
            continue;
        }
        savedLine = std::move(ended.message);
        const HttpResponse reply = (*answer)->value_or(HttpResponse{});
        if (const auto version = answeredVersion(_formHeader, reply))
            keepVersion(_formHeader, *version);
        if (creating && instance)
            told.part.warning = addressCreatedRecord(_parts.tokens.settings, _formHeader, reply, *instance, request.url);
    }
    // One failure makes the whole end refused, even if other entries landed. If the first lands
    // and the second fails with "B", the message is "B" and any warning is dropped.
    if (!failures.empty()) {
        told.part.ended = {.end = SaveEnd::refused, .message = joinText(failures, "\n")};
        told.part.warning.reset();
    } else if (savedLine) {
        told.part.ended = {.end = SaveEnd::landed, .message = std::move(*savedLine)};
    }
    return told;
}

std::optional<RestAnswer> sendPartRequest(const RestClients& clients, const AppInstance* instance,
                                          const PartRequest& request, const std::optional<std::string>& readVersion)
{
    // Comes before the instance check, so a post without values is skipped quietly even when
    // nobody is logged in.
    if (request.method == Method::post && sendsNoValue(request.body))
        return std::nullopt;
    // Returned as an answer rather than thrown, so the caller examines it like a back-end's
    // refusal and goes on with the next entry.
    if (!instance)
        return RestAnswer(Error{"No back-end instance is logged in for this record"});
    const auto client = clients.clientOf(*instance);
    switch (request.method) {
    case Method::post:
        // A post carries no version. Only put and patch pass on the version that was read.
        return client->post(request.url, request.body);
    case Method::put:
        return client->putAsRead(request.url, request.body, readVersion);
    case Method::patch:
        break;
    }
    return client->patchAsRead(request.url, request.body, readVersion);
}

std::string getFullUrl(const GlobalSettings& settings, const AppInstance* instance, const FormHeader& document)
{
    const EntityDefinition* definition = document.entityDefinition.get();
    if (!definition)
        return "";
    // Without an entity type there is no system to ask, so the URL is joined from host, prefix and
    // path. A missing host or path counts as empty text.
    if (!definition->entityType)
        return joinUrl({instance ? instance->hostName.value_or("") : "", EntityUrls::getPathPreFix(definition, instance),
                        definition->entityPath.value_or("")});
    // The instance can still be null here and is handed on as it is, together with the document's
    // own paths and data.
    return backendSystemOf(definition->entityType)
        .createUrl(settings, instance, *definition,
                   {.entityPath = document.entityPath, .fullEntityPath = document.fullEntityPath,
                    .formData = document.formData});
}

}  // namespace plexar
