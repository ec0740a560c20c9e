#pragma once
// The client of outside REST interfaces that the configuration points at. On the plain
// path only post and delete carry headers (the instance-code headers); get, put and
// patch send none of the program's own. get fetches only URLs beginning with "http" and
// gives no answer when the exchange fails.
#include "backend/rest_service.h"

namespace plexar {

class ExternalRest final : public RestService {
public:
    ExternalRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport);

    std::string_view dialectName() const override { return "ExternalRest"; }

    RestAnswer get(const std::optional<std::string>& url) override;
    RestAnswer put(const std::string& url, const Json& data) override;
    RestAnswer post(const std::string& url, const Json& data, std::optional<HrefLinkType> linkType) override;
    RestAnswer delete_(const std::string& url) override;
    RestAnswer patch(const std::string& url, const Json& data) override;

private:
    // PUT or PATCH of the data as it is.
    RestAnswer writeUnchanged(std::string_view method, const std::string& url, const Json& data);
};

}  // namespace plexar
