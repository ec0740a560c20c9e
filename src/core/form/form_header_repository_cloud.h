#pragma once
// The generic REST save of one form document, whatever its back-end type: one request
// per entry of its changed data (save path -> changes), in order, each awaited before the
// next. A new document posts the record merged from its form data and changes to its
// entity's collection URL; an existing one sends its changes with PATCH, or with PUT
// (together with its other set form values) when the instance's REST type says "put".
// Each reply is examined as form/reply_handling.h says.
//
// The outcome, returned for the save to write into the document (save_outcome.h): landed
// when every request succeeded, with the line naming the record saved; refused when any
// failed (not sent, refused, or a business error), the message then holding the text of
// every failed entry, so a later success never hides an earlier failure; held back when an
// entry cannot be sent at all (its changes are no record, or its report SQL is not a single
// SELECT), which ends the save.
// Used from the core worker only.
#include <optional>
#include <string>

#include "backend/rest_service.h"
#include "definition/app_instance.h"
#include "form/form_header.h"
#include "form/reply_handling.h"
#include "form/save_outcome.h"
#include "session/default_value_tokens.h"
#include "session/session_state.h"
#include "util/json.h"

namespace plexar {

class Session;

// What a save's requests work with: the REST clients that send them, the sources of the
// default-value tokens they carry (whose settings and logins also give the entity URLs and
// the instance signed in for the document's type) and the parts that handle their replies.
// They outlive the save.
struct SaveRequestParts {
    RestClients clients;
    TokenSources tokens;
    ReplyParts replies;

    // The session's; its services must be installed.
    static SaveRequestParts of(Session& session);
};

class FormHeaderRepositoryCloud {
public:
    // The instance and the document are used for this one save and must outlive it. Without
    // an instance the save takes that of the active login session of the document's entity type.
    FormHeaderRepositoryCloud(SaveRequestParts parts, const std::optional<AppInstance>& appInstance,
                              FormHeader& formHeader);

    // Saves the document and tells what its request did; a document without an entity
    // definition, or without changes, sends nothing.
    RequestEnd saveCloudEntityChangedData();

private:
    RequestEnd saveRestData(const AppInstance* instance);
    RequestEnd _saveDataUsingRest(const AppInstance* instance, std::optional<std::string> entityPath);

    SaveRequestParts _parts;
    const std::optional<AppInstance>& _appInstance;
    FormHeader& _formHeader;
};

// One request of a part of a save: a new record posted, or the changes of one put or patched.
struct PartRequest {
    enum class Method { post, put, patch };
    Method method = Method::patch;
    std::string url;
    Json body;
};

// Sends the request with the client of `instance`. A change names the version of the record
// that was read (`readVersion`), so that a change made meanwhile by someone else is refused
// instead of overwritten. Nothing is sent, and none is returned, for a record to post whose
// body holds no value a client sends (sendsNoValue): that is no record the user made (a line
// emptied again of what was typed into it), which no save sends. Without an instance the
// request fails unsent.
std::optional<RestAnswer> sendPartRequest(const RestClients& clients, const AppInstance* instance,
                                          const PartRequest& request, const std::optional<std::string>& readVersion);

// The collection URL of the document's entity on the instance ("" without a definition).
std::string getFullUrl(const GlobalSettings& settings, const AppInstance* instance, const FormHeader& document);

}  // namespace plexar
