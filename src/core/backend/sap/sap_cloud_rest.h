#pragma once
// The client of SAP S/4HANA Cloud instances. Their OData services accept a change only
// with a CSRF token handed out together with a session cookie, so on the plain path:
// - a read asks for a token ("x-csrf-token": "fetch") and keeps the one it gets in
//   the session's logins.currentCSRFToken();
// - a write first repeats that fetch against the URL it is about to change, then sends
//   the change with the fetched token, the fetch's session cookies (their name=value
//   pairs, without attributes) and the record's ETag ("if-match"), authenticated by
//   those alone: no Authorization, no API key. patchAsRead and putAsRead name the ETag
//   the record was read with instead of the one the fetch answers with, so the service
//   refuses a change of a record someone else changed since.
// Every answer is kept in serverResponse / responseHeaders, and a body that is not valid
// UTF-8 fails the verb. delete, fetchEntityDetails and fileUpload are not offered.
#include "backend/rest_service.h"

namespace plexar {

// The ETag a SAP write names in "if-match": the one its token fetch answers with, or the
// one given (none: no "if-match").
struct SapIfMatch {
    bool fromFetch = true;
    std::optional<std::string> etag = {};
};

class SapCloudRest final : public RestService {
public:
    SapCloudRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport);

    std::string_view dialectName() const override { return "SapCloudRest"; }

    RestAnswer get(const std::optional<std::string>& url) override;
    // post and put send the cleaned data; on the plain path put is written with POST.
    RestAnswer post(const std::string& url, const Json& data, std::optional<HrefLinkType> linkType) override;
    RestAnswer put(const std::string& url, const Json& data) override;
    RestAnswer patch(const std::string& url, const Json& data) override;
    // The change of a record read at version `readEtag` ("if-match": that ETag; none
    // sends no "if-match"), on the OAuth path too.
    RestAnswer patchAsRead(const std::string& url, const Json& data,
                           const std::optional<std::string>& readEtag) override;
    RestAnswer putAsRead(const std::string& url, const Json& data,
                         const std::optional<std::string>& readEtag) override;

    // The plain-path writes (token fetch, then the change), with the data as given; the
    // body text of the answer.
    Result<std::string> httpPost(const std::string& url, const Json& data);
    Result<std::string> httpPatch(const std::string& url, const Json& data);

private:
    // Fetch, then the change itself with `method`.
    Result<HttpResponse> write(std::string_view method, const std::string& url, const Json& data,
                               const SapIfMatch& ifMatch = {});
    // The OAuth path when the instance has a client, else the plain write.
    RestAnswer writeBy(std::string_view oauthMethod, std::string_view plainMethod, const std::string& url,
                       const Json& data, const SapIfMatch& ifMatch = {});
    // Keeps the answer, then passes it on unless its body is not UTF-8.
    Result<HttpResponse> received(Result<HttpResponse> sent);
    // The login headers of the instance's session with "x-csrf-token": "fetch".
    HeaderMap fetchHeaders() const;
};

}  // namespace plexar
