#pragma once
// The client of Dynamics 365 instances: Finance and Operations (msDynamics) and Business
// Central (msDynamicsBusiness). Two OData habits on top of the shared client:
// - Business Central requests that name no company get the company of the settings as
//   the query parameter company='<name>' (business_central_company.h: a company must be
//   chosen, and one the service does not have is named as such);
// - every change is conditional on the record's "@odata.etag" ("If-Match"): a change of
//   a record the caller read (patchAsRead, putAsRead, the road of a form's save) names
//   the etag it was read with, so that a change someone else saved since is refused
//   (412) instead of overwritten, and without that etag nothing is sent; a change
//   accepted without the new version (204) is followed by a read of it, which the answer
//   carries as its ETag header for the caller's next change; put, patch and delete,
//   which know no read, read the record first and send nothing (no answer) when it has
//   no etag.
// The plain path carries the instance's own headers.
#include "backend/rest_service.h"

namespace plexar {

class MsDynamicsRest final : public RestService {
public:
    MsDynamicsRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport);

    std::string_view dialectName() const override { return "MsDynamicsRest"; }

    Result<std::optional<Json>> fetchEntityDetails(std::optional<std::string_view> module, std::string_view path,
                                                   std::string_view query) override;
    RestAnswer get(const std::optional<std::string>& url) override;
    // The cleaned data; on the plain path no body at all when nothing is left of it.
    RestAnswer post(const std::string& url, const Json& data, std::optional<HrefLinkType> linkType) override;
    RestAnswer put(const std::string& url, const Json& data) override;
    RestAnswer patch(const std::string& url, const Json& data) override;
    RestAnswer patchAsRead(const std::string& url, const Json& data,
                           const std::optional<std::string>& readVersion) override;
    RestAnswer putAsRead(const std::string& url, const Json& data,
                         const std::optional<std::string>& readVersion) override;
    RestAnswer delete_(const std::string& url) override;

private:
    // A Business Central URL that does not already speak of "company" or "companies".
    bool takesCompanyParameter(const std::string& url) const;
    // Sends to the URL as Business Central wants it; a URL that takes the company
    // parameter goes only with a chosen company, and a 400 or 404 to it fails with a
    // clear message when the company is not the service's.
    RestAnswer sendInCompany(std::string_view method, const std::string& url, const HeaderMap& extra,
                             std::optional<std::string> body = std::nullopt);
    // The URL as Business Central wants it: with the company parameter when it takes one
    // and a company name is set.
    std::string _updateUrlWithCompany(const std::string& url) const;
    // The "@odata.etag" of the record at `url`, read with get; none when the reply has
    // none, an error when the read fails or its body is no JSON object.
    Result<std::optional<std::string>> readEtag(const std::string& url);
    // The etag read, then `method` to the company-qualified URL with "If-Match".
    RestAnswer sendIfMatch(std::string_view method, const std::string& url, std::optional<std::string> body);
    // `method` to the company-qualified URL with "If-Match": `etag`.
    RestAnswer sendInVersion(std::string_view method, const std::string& url, const std::string& etag,
                             std::optional<std::string> body);
    // The change of a record in the version it was read in; an error without one.
    RestAnswer sendAsRead(std::string_view method, const std::string& url, const std::optional<std::string>& etag,
                          std::optional<std::string> body);
    // The request on the instance's road, with `extra` headers on top: through the OAuth2
    // client when the instance has one, else with the instance's own headers.
    Result<HttpResponse> sendOnOwnRoad(std::string_view method, const std::string& url, const HeaderMap& extra,
                                       std::optional<std::string> body);
};

}  // namespace plexar
