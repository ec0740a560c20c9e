/*
 * Judges how one request ended and writes the verdict into the document. A request that could not
 * be sent fails at once; otherwise the message is built from the status code's meaning and the
 * text found in the reply. The message ends up in the document, and on failure also in `failures`,
 * and the result tells the caller whether this request succeeded.
 */
#include "posting/request_outcome.h"

#include "backend/log_redaction.h"
#include "backend/rest_messages.h"
#include "posting/reply_handling.h"
#include "util/log.h"

namespace plexar {

bool examineAnswer(Session& session, FormHeader& document, const RestAnswer& answer, const std::string& entityPath,
                   const std::string& url, std::vector<std::string>& failures,
                   ProcessingFailureMeaning processingFailure)
{
    std::string message = "Action Message : ";
    if (!answer) {
        qorLog("FormHeaderRepositoryCloud: not sent to " + redactedUrl(url) + ": " + answer.error());
        message += "Not sent: " + answer.error();
        document.status = FormHeaderStatus::updateFailed;
        document.statusMessage = message;
        failures.push_back(std::move(message));
        return false;
    }
    // No reply at all counts as an empty reply without a status.
    const HttpResponse reply = answer->value_or(HttpResponse{});
    // The status text is left out only when the caller chose another meaning and the body is
    // exactly this one error text.
    if (processingFailure == ProcessingFailureMeaning::stated || reply.body != kErrorWhenProcessingResource) {
        const StatusMeaning meaning = RestMessages::findStatusMeaning(reply.statusCode);
        message += meaning.title + " : " + meaning.explanation;
    }
    // This must run before the status test below: on this path the function sets no status itself.
    // The message is then assigned whole, replacing an earlier statusMessage.
    message += logBusinessErrorFromRestReturn(session, document, readReplyMap(reply.body), reply.statusCode,
                                              entityPath, reply.body);
    document.statusMessage = message;
    if (document.status == FormHeaderStatus::updated)
        return true;
    failures.push_back(std::move(message));
    return false;
}

}  // namespace plexar
