/*
 * Hands out the poster held by the core services, which must have one before current() is called.
 * Also defines the fallback poster, which sends nothing: it marks the document as failed and
 * returns a data map unchanged.
 */
#include "posting/transaction_poster.h"

#include "platform/core_services.h"

namespace plexar {

TransactionPoster& TransactionPoster::current()
{
    return *coreServices().poster;
}

std::string UnavailableTransactionPoster::saveCloudEntityChangedData(const std::optional<AppInstance>&,
                                                                     FormHeader& document)
{
    document.status = FormHeaderStatus::updateFailed;
    document.statusMessage = "Posting is not available";
    return "";
}

std::optional<Json> UnavailableTransactionPoster::overrideDataMap(const Json& data, const std::string&)
{
    return data;
}

}  // namespace plexar
