/*
 * Sends a form together with its lines and child forms, one request for each record, and writes
 * each outcome into the part it belongs to. Two ways are offered: one lets the system supply the
 * address of a new record, the other takes it from the form and refreshes constants in the body
 * before sending. Both pick the instance once for the whole form, send the form before its parts,
 * and end in sendAndTell. Failures gather in the caller's list and do not stop the parts that
 * follow.
 */
#include "posting/open_form_savers.h"

#include "backend/entity_urls.h"
#include "backend/rest_service.h"
#include "backend/backend_system.h"
#include "form/form_header_repository_cloud.h"
#include "form/outgoing_data.h"
#include "form/record_version.h"
#include "form/request_outcome.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

// A given instance, else that of the type's login session.
std::optional<AppInstance> instanceOr(const LoginState& logins, const AppInstance* instance, std::optional<EntityType> type)
{
    return instance ? std::optional(*instance) : logins.getAppInstance(type);
}

std::string host(const std::optional<AppInstance>& instance)
{
    return instance ? instance->hostName.value_or("") : "";
}

void _saveChangedData(const SaveRequestParts& parts, const std::optional<AppInstance>& instance,
                      const Json& changedData,
                      FormHeader& form, std::string entityPath, const FormHeader* parentFormHeader,
                      std::vector<std::string>& failures)
{
    if (!form.entityDefinition)
        return;
    const EntityDefinition& definition = *form.entityDefinition;
    const bool create = form.formViewMode == FormViewMode::create;
    const AppInstance* chosen = instance ? &*instance : nullptr;
    // Null stands for the form itself, which has no parent here; a part gets a pointer to its
    // parent's full path, which may itself be unset.
    const std::optional<std::string>* parentFullPath = parentFormHeader ? &parentFormHeader->fullEntityPath : nullptr;
    forEachRecord(changedData, failures, [&](const std::string& savePath, const std::string&, const Json& changes) {
        entityPath = savePath;
        // The most specific address wins: a save path that is a full address, then the form's own
        // full path, and last one composed of host, prefix and entity path.
        std::string url = savePath.starts_with("http") ? savePath
                          : StringExtension::isNotNull(form.fullEntityPath)
                              ? *form.fullEntityPath
                              : host(instance) + "/" + EntityUrls::getPathPreFix(&definition, chosen) +
                                    form.entityPath.value_or("");
        // A system may give a different address for creating. If it gives none, the address chosen
        // above is kept.
        if (create)
            if (auto createUrl = backendSystemOf(definition.entityType)
                                     .openFormCreateUrl(instance, {.definition = definition,
                                                                   .entityPath = form.entityPath,
                                                                   .parentFullEntityPath = parentFullPath}))
                url = std::move(*createUrl);
        // A new record is sent with its form data merged in, since the back-end has nothing of it
        // yet; an existing one sends just its changes.
        sendAndTell(parts, instance, form,
                    recordRequest(create, url, create ? mergeChangedAndFormData(changes, form) : changes),
                    readVersion(form), entityPath, failures);
        return true;
    });
}

void _saveChangedDataAsRecords(const SaveRequestParts& parts, const std::optional<AppInstance>& instance,
                               const Json& changedData,
                               FormHeader& form, std::string entityPath, std::vector<std::string>& failures)
{
    const bool create = form.formViewMode == FormViewMode::create;
    const AppInstance* chosen = instance ? &*instance : nullptr;
    forEachRecord(changedData, failures, [&](const std::string& savePath, const std::string&, const Json& changes) {
        entityPath = savePath;
        std::string url = savePath.starts_with("http")                          ? savePath
                          : StringExtension::isNotNull(form.fullEntityPath) ? *form.fullEntityPath
                                                                            : getFullUrl(parts.tokens.settings, chosen,
                                                                                         form);
        Json body = changes;
        // Creating replaces both address and body: the form's URL is used even if the save path
        // was a full address, and the form data is merged in.
        if (create) {
            url = getFullUrl(parts.tokens.settings, chosen, form);
            body = mergeChangedAndFormData(changes, form);
        }
        // Runs on the final body, after the merge, so that values that came from the form data are
        // covered too. The body is a copy for this reason; the recorded changes stay as they were.
        updateTopLevelQVConstants(parts.tokens, body);
        sendAndTell(parts, instance, form, recordRequest(create, url, std::move(body)), readVersion(form), entityPath,
                    failures);
        return true;
    });
}

// The form's lines, then each child form followed by its own lines: those with something
// to send.
template <class Visit>
void forEachPartToSend(FormHeader& form, Visit visit)
{
    // Relies on formLines and childForms being set, as both are dereferenced unchecked; single
    // null entries are skipped.
    const auto visitLines = [&](const FormHeader& owner) {
        for (const FormHeaderPtr& line : *owner.formLines)
            if (line && hasSomethingToSend(*line))
                visit(*line);
    };
    visitLines(form);
    // A form with lines A and B and a child C with line D is visited as A, B, C, D. The walk goes
    // no deeper: child forms of C are not reached.
    for (const auto& [name, child] : *form.childForms) {
        if (!child)
            continue;
        if (hasSomethingToSend(*child))
            visit(*child);
        // Outside the test above, so changed lines are sent even when their child form has nothing
        // to send itself.
        visitLines(*child);
    }
}

const Json& changesOf(const FormHeader& form)
{
    // Static, because the function returns a reference: a local empty object would be gone by the
    // time the caller reads it.
    static const Json none = Json::object();
    return form.changedData ? *form.changedData : none;
}

}  // namespace

void tellRequestEnd(FormHeader& form, const PartEnd& ended, std::vector<std::string>& failures)
{
    // The outcome is written to the form whether or not the request landed; only one that did not
    // land adds a message, and that list later decides the document's status.
    writePartEnd(form, ended);
    if (ended.end != SaveEnd::landed)
        failures.push_back(ended.message);
}

bool hasSomethingToSend(const FormHeader& form)
{
    // A new form counts even without changes, because the record itself has yet to be made.
    return (form.changedData && !form.changedData->empty()) || form.formViewMode == FormViewMode::create;
}

PartRequest recordRequest(bool create, std::string url, Json body)
{
    return {.method = create ? PartRequest::Method::post : PartRequest::Method::patch,
            .url = std::move(url),
            .body = std::move(body)};
}

void sendAndTell(const SaveRequestParts& parts, const std::optional<AppInstance>& instance, FormHeader& form,
                 PartRequest request, const std::optional<std::string>& readVersion, const std::string& entityPath,
                 std::vector<std::string>& failures, ProcessingFailureMeaning processingFailure)
{
    const std::optional<RestAnswer> answer =
        sendPartRequest(parts.clients, instance ? &*instance : nullptr, request, readVersion);
    // Without an answer nothing is written to the form and no failure is added. The request was
    // passed on without being moved, so its URL can still be read here.
    if (answer)
        tellRequestEnd(form, examineAnswer(parts.replies, form, *answer, entityPath, request.url, processingFailure),
                       failures);
}

void saveFormAndPartsAtOwnRecords(const SaveRequestParts& parts, const AppInstance* instance,
                                  std::optional<EntityType> login,
                                  const std::string& entityPath, FormHeader& form, std::vector<std::string>& failures)
{
    // The instance given comes first, then the login asked for, then the form's entity type. Parts
    // use the same instance, whatever their own type.
    const auto chosen = instanceOr(parts.tokens.logins, instance, login ? login : form.entityType());
    if (hasSomethingToSend(form))
        _saveChangedData(parts, chosen, changesOf(form), form, entityPath, nullptr, failures);
    forEachPartToSend(form, [&](FormHeader& part) {
        // The top form is passed as the parent of each part, also for the lines of a child form.
        _saveChangedData(parts, chosen, changesOf(part), part, entityPath, &form, failures);
    });
}

void saveFormAndPartsAsRecords(const SaveRequestParts& parts, const AppInstance* instance,
                               const std::string& entityPath,
                               FormHeader& form, std::vector<std::string>& failures)
{
    const auto chosen = instanceOr(parts.tokens.logins, instance, form.entityType());
    if (hasSomethingToSend(form)) {
        // A change goes to the record itself when the form knows its URL, not to the
        // collection.
        const bool toRecord =
            form.formViewMode != FormViewMode::create && StringExtension::isNotNull(form.fullEntityPath);
        const std::string savePath =
            toRecord ? *form.fullEntityPath : getFullUrl(parts.tokens.settings, chosen ? &*chosen : nullptr, form);
        // The changes are wrapped under a single path, so the form goes out as one record with all
        // its changes in one body. The parts below pass theirs unwrapped, where each key is a save
        // path of its own.
        _saveChangedDataAsRecords(parts, chosen, Json{{savePath, changesOf(form)}}, form, entityPath, failures);
    }
    // Lines and child forms follow the form's own changes: none of them is left unsent.
    forEachPartToSend(form, [&](FormHeader& part) {
        _saveChangedDataAsRecords(parts, chosen, changesOf(part), part, entityPath, failures);
    });
}

}  // namespace plexar
