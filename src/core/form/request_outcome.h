#pragma once
// What a save makes of one request it sent: how it ended. A success lands with the one
// line naming the record saved (reply_handling.h); anything else is refused with
// "Action Message : " and the reason of a refusal in the service's own words
// (refusalReason), or why the request was not sent. The save writes the end into the
// document (save_outcome.h).
// A 412 (the record changed since it was read) also drops the copy of the record kept
// from its read, so that opening it again shows the new version. Each reply is examined
// on its own; the caller gathers the failures, so that a later success never hides an
// earlier failure.
#include <string>

#include "backend/rest_service.h"
#include "form/form_header.h"
#include "form/reply_handling.h"

namespace plexar {

// Whether a reply that could not process the record at all states a status meaning; the
// changed lines of some systems' open forms are answered without one.
enum class ProcessingFailureMeaning { stated, omitted };

// Landed or refused, never another end.
PartEnd examineAnswer(const ReplyParts& parts, FormHeader& document, const RestAnswer& answer,
                      const std::string& entityPath, const std::string& url,
                      ProcessingFailureMeaning processingFailure = ProcessingFailureMeaning::stated);

}  // namespace plexar
