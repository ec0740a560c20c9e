/*
 * Answers from constants alone: neither method looks at the session, the app instance, the time or
 * the path, and a refusal is written both to the returned part and to the document, with the same
 * message.
 */
#include "form/unavailable_transaction_poster.h"

namespace plexar {

SavedPart UnavailableTransactionPoster::saveCloudEntityChangedData(Session&, const std::optional<AppInstance>&,
                                                                   FormHeader& document)
{
    SavedPart part{.name = "", .isRecord = false, .end = SaveEnd::refused, .message = "Posting is not available"};
    document.status = FormHeaderStatus::updateFailed;
    document.statusMessage = part.message;
    return part;
}

std::optional<Json> UnavailableTransactionPoster::overrideDataMap(std::chrono::system_clock::time_point,
                                                                  const Json& data, const std::string&)
{
    return data;
}

}  // namespace plexar
