#include "form/request_outcome.h"

#include "backend/log_redaction.h"
#include "form/form_screen_utils.h"
#include "session/document_cache.h"
#include "util/log.h"

namespace plexar {
namespace {

// Whether the two documents are of one record: the same address. The cache keeps copies,
// so the record is known by its address, not by the object.
bool sameRecord(const FormHeader& kept, const FormHeader& part)
{
    const auto same = [](const std::optional<std::string>& a, const std::optional<std::string>& b) {
        return a && !a->empty() && a == b;
    };
    return same(kept.entityPath, part.entityPath) || same(kept.fullEntityPath, part.fullEntityPath);
}

bool holds(const FormHeader& kept, const FormHeader& part)
{
    if (sameRecord(kept, part))
        return true;
    if (kept.formLines)
        for (const FormHeaderPtr& line : *kept.formLines)
            if (line && holds(*line, part))
                return true;
    if (kept.childForms)
        for (const auto& [name, child] : *kept.childForms)
            if (child && holds(*child, part))
                return true;
    return false;
}

// The record changed on the back-end since it was read: the copy kept of that read (the
// document itself, or the record that holds it as a line or child form) is dropped, so
// that the record opened again is read anew. A line may have no address of its own: the
// records it belongs to are known by theirs. The open form keeps its document.
void forgetReadCopies(DocumentCache& caches, const FormHeader& part)
{
    caches.forgetMatching([&part](const FormHeader& kept) {
        if (holds(kept, part))
            return true;
        for (FormHeaderPtr parent = part.parentFormCopy.lock(); parent; parent = parent->parentFormCopy.lock())
            if (holds(kept, *parent))
                return true;
        return false;
    });
}

}  // namespace

PartEnd examineAnswer(const ReplyParts& parts, FormHeader& document, const RestAnswer& answer,
                      const std::string& entityPath, const std::string& url,
                      ProcessingFailureMeaning processingFailure)
{
    std::string message(kActionMessage);
    if (!answer) {
        parts.log->write("FormHeaderRepositoryCloud: not sent to " + redactedUrl(url) + ": " + answer.error());
        return {.end = SaveEnd::refused, .message = message + "Not sent: " + answer.error()};
    }
    // No reply at all counts as an empty reply without a status.
    const HttpResponse reply = answer->value_or(HttpResponse{});
    const Json replyMap = readReplyMap(reply.body);
    PartEnd ended = logBusinessErrorFromRestReturn(parts, document, replyMap, reply.statusCode, entityPath, reply.body);
    if (ended.end == SaveEnd::landed)
        return ended;  // its message names the record saved
    // A refusal leads with the service's own words: the message bar shows its first lines.
    const bool statesStatus =
        processingFailure == ProcessingFailureMeaning::stated || reply.body != kErrorWhenProcessingResource;
    message += refusalReason(document, replyMap, reply.statusCode, reply.body, statesStatus);
    if (reply.statusCode == 412)
        forgetReadCopies(parts.documents, document);
    return {.end = SaveEnd::refused, .message = std::move(message)};
}

}  // namespace plexar
