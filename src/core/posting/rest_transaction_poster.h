#pragma once
// The poster of the program: every document with an entity definition goes through the
// generic REST save (posting/form_header_repository_cloud.h), and single-form maps of the
// transaction resources through their rewrites (posting/transaction_rewrites.h).
#include "services/transaction_poster.h"

namespace plexar {

class RestTransactionPoster final : public TransactionPoster {
public:
    SavedPart saveCloudEntityChangedData(Session& session, const std::optional<AppInstance>& appInstance,
                                         FormHeader& document) override;
    std::optional<Json> overrideDataMap(std::chrono::system_clock::time_point now, const Json& data,
                                        const std::string& entityPath) override;
};

}  // namespace plexar
