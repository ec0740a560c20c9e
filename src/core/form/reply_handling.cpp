#include "form/reply_handling.h"

#include <vector>

#include "backend/rest_messages.h"
#include "backend/service_refusal.h"
#include "backend/backend_system.h"
#include "form/document_system.h"
#include "form/line_identity.h"
#include "form/user_edits.h"
#include "form/load_completion.h"
#include "form/saved_record_line.h"
#include "session/session.h"
#include "session/session_log_key.h"
#include "util/bounded_json.h"
#include "util/object_values.h"
#include "util/server_words.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr std::string_view kFailureLine =
    "\nTransaction failed because of wrong data. Check the logMessage for details.";

bool isExaminedStatus(int statusCode)
{
    return statusCode == 200 || statusCode == 201 || statusCode == 204 || statusCode == 405;
}

// A status whose explanation tells the user what to do, beyond what the service says.
bool explainsWhatToDo(int statusCode)
{
    return statusCode == 412;
}

bool isBusinessError(const BackendSystem& system, const Json& replyMap, std::string_view replyText)
{
    return replyText == kErrorWhenProcessingResource || system.businessErrorOf(replyMap);
}

// The back-end's own words for a business error, each on a line of its own.
std::string businessErrorLines(const BackendSystem& system, const Json& replyMap, std::string_view replyText)
{
    if (replyText == kErrorWhenProcessingResource)
        return "\n" + std::string(replyText);
    std::string text;
    for (const std::string& message : system.businessErrorOf(replyMap).value_or(std::vector<std::string>{}))
        text += "\n" + shownServerWords(message);
    return text;
}

// The record's own address and those of its child forms, as the answer's links name them.
void applyLinks(const BackendSystem& system, FormHeader& document, const Json& replyMap)
{
    AnsweredLinks links = system.answeredLinks(replyMap);
    if (links.own)
        document.entityPath = std::move(links.own);
    if (!document.childForms)
        return;
    for (auto& [name, address] : links.children) {
        const auto child = document.childForms->find(name);
        if (child != document.childForms->end() && child->second)
            child->second->fullEntityPath = std::move(address);
    }
}

// The record as the back-end answered it: values it computed, update mode, its own link.
// What was typed is saved now: what the document holds is the service's, and the next save
// sends what is typed after it.
void updateFormDataAfterPost(FormHeader& document, const Json& replyMap)
{
    // A line the user added holds the record the service made of it (its key, its version),
    // so that a later save changes that record (line_identity.h: takeCreatedLine).
    const bool created = isNewEntry(document);
    if (created && document.isAddedLine() && replyMap.is_object()) {
        if (!document.formData || !document.formData->is_object())
            document.formData = Json::object();
        document.formData->update(replyMap);
    }
    forgetUserEdits(document);
    if (document.formFields) {
        for (MenuFormField& field : *document.formFields) {
            field.isValueChanged = false;
            if (!replyMap.contains(field.name) || !field.textEditingController)
                continue;
            // An object (a phone, a reference) shows what the user reads of it and keeps its shape.
            const Json& answered = replyMap[field.name];
            const std::string text = textForm(shownValue(answered));
            field.textEditingController = text;
            if (!document.formData || !document.formData->is_object())
                document.formData = Json::object();
            (*document.formData)[field.name] = answered.is_object() ? answered : Json(text);
        }
    }
    // A record just created takes its address from the reply (its "self" link, else
    // created_record_address.h); a record changed keeps the address it was changed at. A
    // line's life moves once the walk has its answer (takeCreatedLine); any other document
    // is one the service holds now.
    if (created)
        document.entityPath.reset();
    if (!document.lineLife)
        document.formViewMode = FormViewMode::update;
    applyLinks(backendSystemOf(&document), document, replyMap);
}

// The record the answer holds, as its system unwraps it (a number the service gave shows
// at once). A system that answers a write with the whole record gives it to the form's
// data, so that a next update names the version (and a new record the key) the record
// has now.
Json answeredRecord(FormHeader& document, const Json& replyMap, std::string_view replyText)
{
    const BackendSystem& system = backendSystemOf(&document);
    if (!system.profile().write.answersWithRecord) {
        Json record = system.recordOfReply(replyMap);
        return record.is_object() ? record : Json::object();
    }
    const Result<Json> record = formDataFromBody(replyText, document.entityType());
    if (!record)
        return replyMap;
    if (!document.formData || !document.formData->is_object())
        document.formData = Json::object();
    document.formData->update(*record);
    return *record;
}

}  // namespace

ReplyParts ReplyParts::of(Session& session)
{
    return {session.logins(), session.clock(), session.documents(), session.services().log};
}

Json readReplyMap(std::string_view replyText)
{
    if (replyText.empty() || replyText == kErrorWhenProcessingResource)
        return Json::object();
    Json decoded = boundedJsonOrDiscarded(replyText);
    if (decoded.is_object())
        return decoded;
    if (decoded.is_array() && !decoded.empty() && decoded[0].is_object())
        return decoded[0];
    return Json::object();
}

PartEnd logBusinessErrorFromRestReturn(const ReplyParts& parts, FormHeader& document, const Json& replyMap,
                                       int statusCode, const std::string& entityPath, const std::string& replyText)
{
    const BackendSystem& system = backendSystemOf(&document);
    std::string text;
    if (isExaminedStatus(statusCode) && isBusinessError(system, replyMap, replyText)) {
        text = std::string(kFailureLine) + businessErrorLines(system, replyMap, replyText);
        parts.logins.logBusinessError(getSessionLogKey(parts.clock.now(), entityPath),
                                      replyMap.empty() ? Json(replyText) : replyMap);
    } else if (isExaminedStatus(statusCode) && statusCode != 405) {
        // The form tells the line once the whole save is done.
        const bool created = isNewEntry(document);
        const Json answered = answeredRecord(document, replyMap, replyText);
        updateFormDataAfterPost(document, answered);
        return {.end = SaveEnd::landed, .message = savedRecordLine(document, answered, created)};
    } else {
        text = " " + serviceWords(replyText);
    }
    return {.end = SaveEnd::refused, .message = text};
}

std::string refusalReason(const FormHeader& document, const Json& replyMap, int statusCode,
                          std::string_view replyText, bool statesStatus)
{
    const BackendSystem& system = backendSystemOf(&document);
    if (isExaminedStatus(statusCode) && isBusinessError(system, replyMap, replyText)) {
        // The explanation's lines, then the line that says where the whole reply is kept.
        const std::string explanation = businessErrorLines(system, replyMap, replyText);
        const std::string words(trimText(explanation));
        const std::string failure(kFailureLine.substr(1));
        return words.empty() ? failure : words + "\n" + failure;
    }
    const StatusMeaning meaning = RestMessages::findStatusMeaning(statusCode);
    const std::string words = serviceWords(replyText);
    const bool wordsLead = !words.empty() && !explainsWhatToDo(statusCode);
    const std::string reason = wordsLead ? words : meaning.explanation;
    std::vector<std::string> after;  // in parentheses behind the reason
    if (statesStatus)
        after.push_back(meaning.title);
    if (!wordsLead && !words.empty())
        after.push_back(words);
    return after.empty() ? reason : reason + " (" + joinText(after, ": ") + ")";
}

}  // namespace plexar
