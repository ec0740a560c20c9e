#pragma once
// What the form engine asks of the posting layer: post one document's changedData to its
// back-end, and rewrite a single-form map for the transaction entity paths that need a
// shape of their own. The implementation is one of the core services: the program installs
// RestTransactionPoster (posting/rest_transaction_poster.h); UnavailableTransactionPoster
// (form/unavailable_transaction_poster.h) serves where nothing may be posted. Used from the
// core worker only.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "services/saved_part.h"
#include "util/json.h"

namespace plexar {

class Session;
struct AppInstance;
struct FormHeader;

class TransactionPoster {
public:
    virtual ~TransactionPoster() = default;

    // Posts `document.changedData` (keyed by its save path) as a new record when the
    // document is in create mode, else as a change, and tells how the document's part of
    // the save ended (its name is the caller's to give); the document's status and
    // statusMessage say the same for those who read it there.
    virtual SavedPart saveCloudEntityChangedData(Session& session, const std::optional<AppInstance>& appInstance,
                                                 FormHeader& document) = 0;
    // The outgoing map rewritten for the transaction entity path, its dates taken at `now`
    // (the session's clock); none for a path the posting layer does not know.
    virtual std::optional<Json> overrideDataMap(std::chrono::system_clock::time_point now, const Json& data,
                                                const std::string& entityPath) = 0;
};

}  // namespace plexar
