#pragma once
// The REST client a back-end system gets unless it has a dialect of its own
// (BackendSystem::restClient): Oracle Cloud's, Oracle EBS's, SAP HANA's, the maker's ERP's,
// the local tables'. Its dialect is Oracle Cloud's, and log lines and errors name it so.
// The plain path carries the login headers of the instance's own session; delete carries
// the instance-code headers (the login headers when no JWT is kept for the code). Writes
// drop empty values first (not patch) and go without a body when nothing is left; the
// records that Oracle Cloud instances write travel in the ADF item media type.
#include "backend/rest_service.h"

namespace plexar {

class DefaultRest final : public RestService {
public:
    DefaultRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport);

    std::string_view dialectName() const override { return "OracleCloudRest"; }

    Result<std::optional<Json>> fetchEntityDetails(std::optional<std::string_view> module, std::string_view path,
                                                   std::string_view query) override;
    RestAnswer get(const std::optional<std::string>& url) override;
    RestAnswer put(const std::string& url, const Json& data) override;
    RestAnswer post(const std::string& url, const Json& data, std::optional<HrefLinkType> linkType) override;
    RestAnswer delete_(const std::string& url) override;
    RestAnswer patch(const std::string& url, const Json& data) override;

private:
    // A write on the instance's road (OAuth2 client or plain path), a record of an Oracle
    // Cloud instance in the ADF item type.
    RestAnswer write(std::string_view method, const std::string& url, std::optional<std::string> body,
                     std::optional<HrefLinkType> linkType);
    // POST or PUT of the cleaned data, without a body when nothing is left of it.
    RestAnswer writeCleaned(std::string_view method, const std::string& url, const Json& data,
                            std::optional<HrefLinkType> linkType);
};

}  // namespace plexar
