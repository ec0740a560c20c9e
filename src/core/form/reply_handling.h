#pragma once
// What a save makes of the reply to one request: the reply map read from its text, the
// business errors that back-ends report inside successful replies (kept in the session
// log), how the request ended, and, after a success, the document brought up to date with
// the record the back-end answered (its own link, its child forms' links, the values it
// computed, update mode for the next save). The document's status is left to the save that
// sent the request (save_outcome.h).
#include <memory>
#include <string>
#include <string_view>

#include "form/form_header.h"
#include "form/save_outcome.h"
#include "util/json.h"

namespace plexar {

class DocumentCache;
class Log;
class LoginState;
class Session;
class SessionClock;

// What the handling of a reply works with: the logins, whose session log keeps the reply of
// a business error under a key made at the clock's time; the documents kept of reads, of
// which a record changed since its read is dropped; and the log a request that was not sent
// is written to. They outlive the handling. A refusal is told by the save that sent the
// request, once it is done (save_outcome.h).
struct ReplyParts {
    LoginState& logins;
    const SessionClock& clock;
    DocumentCache& documents;
    std::shared_ptr<const Log> log;

    // The session's; its services must be installed.
    static ReplyParts of(Session& session);
};

// The reply text a back-end sends when it could not process a record at all.
inline constexpr std::string_view kErrorWhenProcessingResource = "Error when processing resource";

// The reply map of a reply text: the JSON object it holds, or the first element of a
// JSON array when that is an object; an empty map for anything else (no text, that
// failure text, text that is no JSON).
Json readReplyMap(std::string_view replyText);

// Examines one reply and tells how its request ended. 200, 201 and 204 are successes
// unless the reply shows a business error, as the document's system reads it
// (BackendSystem::businessErrorOf), or is the failure text above. A business error (also
// inside a 405) is refused with the back-end's explanation and keeps the reply in the
// session log under `entityPath`; every other status is refused with " " and the service's
// words in the reply (service_refusal.h). Only a
// success lands, and brings the document up to date from the reply (the whole record, where
// its system answers a write with it): what was typed counts as saved, and a changed
// record keeps the address it was changed at, so that the next save changes it again with
// what is typed since; a failed create stays a create, so that it can be sent again. A
// success tells the one line naming the record (saved_record_line.h), which the form tells
// once the whole save is done.
PartEnd logBusinessErrorFromRestReturn(const ReplyParts& parts, FormHeader& document, const Json& replyMap,
                                       int statusCode, const std::string& entityPath, const std::string& replyText);

// Why the back-end refused a write, its own words first, as the message bar shows it:
// - a business error: its explanation's lines, then the line that the whole reply is in
//   the log;
// - any other refusal: the service's words in the reply (service_refusal.h), then the
//   status title in parentheses (only when `statesStatus`): "<words> (Bad Request)". The
//   status's explanation stands first where the service says nothing, and for a 412 (the
//   record changed since it was opened) always, the service's words then in the
//   parentheses: "<explanation> (Precondition Failed: <words>)".
std::string refusalReason(const FormHeader& document, const Json& replyMap, int statusCode,
                          std::string_view replyText, bool statesStatus);

}  // namespace plexar
