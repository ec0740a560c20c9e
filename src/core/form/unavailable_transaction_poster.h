#pragma once
// The posting layer where nothing may be posted: its posts are refused with "Posting is
// not available" and its maps pass unchanged.
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "form/form_header.h"
#include "services/transaction_poster.h"
#include "util/json.h"

namespace plexar {

class UnavailableTransactionPoster final : public TransactionPoster {
public:
    SavedPart saveCloudEntityChangedData(Session& session, const std::optional<AppInstance>& appInstance,
                                         FormHeader& document) override;
    std::optional<Json> overrideDataMap(std::chrono::system_clock::time_point now, const Json& data,
                                        const std::string& entityPath) override;
};

}  // namespace plexar
