#pragma once
// The client of back-ends shaped like Oracle Cloud that are reached with a JWT login (or
// OAuth2). The plain path carries the instance-code headers (the JWT kept for the
// instance code). On the plain path a failed post or upload comes back as a made-up
// answer with status 400 and the body {"error": text}, and a failed get as no answer.
#include "backend/rest_service.h"

namespace plexar {

class OracleCloudSimilarRest final : public RestService {
public:
    OracleCloudSimilarRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport);

    std::string_view dialectName() const override { return "OracleCloudSimilarRest"; }

    Result<std::optional<Json>> fetchEntityDetails(std::optional<std::string_view> module, std::string_view path,
                                                   std::string_view query) override;
    // A multipart POST with one part "files": the file's name and bytes, typed
    // "application/octet-stream".
    RestAnswer fileUpload(const std::string& url, const UploadFile& file) override;
    // No answer and nothing sent unless the URL begins with "http".
    RestAnswer get(const std::optional<std::string>& url) override;
    RestAnswer put(const std::string& url, const Json& data) override;
    RestAnswer post(const std::string& url, const Json& data, std::optional<HrefLinkType> linkType) override;
    RestAnswer delete_(const std::string& url) override;
    RestAnswer patch(const std::string& url, const Json& data) override;
};

}  // namespace plexar
