#pragma once
// What a save makes of one request it sent, written to the document's statusMessage with
// the document's status following: for a success the one line naming the record saved
// (reply_handling.h); else "Action Message : " and the reason of a refusal in the
// service's own words (refusalReason), or why the request was not sent.
// A 412 (the record changed since it was read) also drops the copy of the record kept
// from its read, so that opening it again shows the new version. Each reply is examined
// on its own; failures are gathered by the caller so that a later success never hides an
// earlier failure.
#include <string>
#include <vector>

#include "backend/rest_service.h"
#include "form/form_header.h"
#include "form/reply_handling.h"

namespace plexar {

// SAP states no status meaning for a reply that could not process the record at all.
enum class ProcessingFailureMeaning { stated, omitted };

// Whether the request succeeded; a failure's message is appended to `failures`.
bool examineAnswer(const ReplyParts& parts, FormHeader& document, const RestAnswer& answer, const std::string& entityPath,
                   const std::string& url, std::vector<std::string>& failures,
                   ProcessingFailureMeaning processingFailure = ProcessingFailureMeaning::stated);

}  // namespace plexar
