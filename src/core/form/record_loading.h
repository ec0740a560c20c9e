#pragma once
// The course every back-end read of a form document follows: one GET through the
// instance's REST client, the reply judged, an accepted record handed to load
// completion (form/load_completion.h).
//
// Only a success reply holding a JSON record is accepted. Anything else (an error
// status, an HTML page, a body that is no record, no reply at all) marks the document
// loadingFailed with the HTTP status and the start of the body in statusMessage, and
// leaves its form data as it was: an error body never becomes form data. A failed
// exchange or a failing completion also marks it loadingFailed and goes to the log.
#include <optional>
#include <string>
#include <string_view>

#include "backend/backend_system.h"
#include "definition/app_instance.h"
#include "form/form_header_repository.h"
#include "util/json.h"

namespace plexar {

struct RecordRequest {
    std::optional<std::string> url;
    AcceptedStatus accepted = AcceptedStatus::anySuccess;
    std::string_view logPrefix;  // starts the log line of a failure
};

// Reads the record at `read.url` with the client of `instance` into the repository's
// document and returns that document. Without an instance the document is marked
// loadingFailed and nothing is sent.
FormHeaderPtr readRecord(FormHeaderRepository& repository, const std::optional<AppInstance>& instance,
                         const RecordRequest& read);

}  // namespace plexar
