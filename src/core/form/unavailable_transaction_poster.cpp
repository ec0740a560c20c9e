#include "form/unavailable_transaction_poster.h"

namespace plexar {

std::string UnavailableTransactionPoster::saveCloudEntityChangedData(Session&, const std::optional<AppInstance>&,
                                                                     FormHeader& document)
{
    document.status = FormHeaderStatus::updateFailed;
    document.statusMessage = "Posting is not available";
    return "";
}

std::optional<Json> UnavailableTransactionPoster::overrideDataMap(std::chrono::system_clock::time_point,
                                                                  const Json& data, const std::string&)
{
    return data;
}

}  // namespace plexar
