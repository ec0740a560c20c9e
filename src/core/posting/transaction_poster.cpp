#include "posting/transaction_poster.h"

namespace plexar {
namespace {

// Stands in until the posting layer is installed: no post is reported as done.
class UnavailableTransactionPoster final : public TransactionPoster {
public:
    std::string saveCloudEntityChangedData(const std::optional<AppInstance>&, FormHeader& document) override
    {
        document.status = FormHeaderStatus::updateFailed;
        document.statusMessage = "Posting is not available";
        return "";
    }

    std::optional<Json> overrideDataMap(const Json& data, const std::string&) override { return data; }
};

std::shared_ptr<TransactionPoster>& installed()
{
    static std::shared_ptr<TransactionPoster> poster = std::make_shared<UnavailableTransactionPoster>();
    return poster;
}

}  // namespace

TransactionPoster& TransactionPoster::current()
{
    return *installed();
}

void TransactionPoster::setCurrent(std::shared_ptr<TransactionPoster> poster)
{
    installed() = poster ? std::move(poster) : std::make_shared<UnavailableTransactionPoster>();
}

}  // namespace plexar
