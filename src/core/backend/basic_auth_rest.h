#pragma once
// The common ground of the QuickBooks, Salesforce and ServiceNow clients. A request goes
// through the instance's OAuth2 client when it has one; otherwise it carries HTTP Basic
// credentials built from the instance's own user name and password ("Accept" and
// "Authorization", plus "Content-Type" on the verbs with a body), whatever the instance's
// authorization type. Writes: post drops empty values first and goes without a body
// when nothing is left; put and patch send the data as they receive it. A dialect whose
// service answers XML unless asked otherwise asks for JSON on every request.
//
// Each dialect states how it differs in a Dialect value; the URLs are the callers'.
#include "backend/rest_service.h"

namespace plexar {

class BasicAuthRest : public RestService {
public:
    std::string_view dialectName() const override { return _dialect.name; }

    Result<std::optional<Json>> fetchEntityDetails(std::optional<std::string_view> module, std::string_view path,
                                                   std::string_view query) override;
    RestAnswer get(const std::optional<std::string>& url) override;
    RestAnswer put(const std::string& url, const Json& data) override;
    RestAnswer post(const std::string& url, const Json& data, std::optional<HrefLinkType> linkType) override;
    RestAnswer delete_(const std::string& url) override;
    RestAnswer patch(const std::string& url, const Json& data) override;
    HeaderMap getHeaderForOAuth(const std::string& accessToken) override;

protected:
    struct Dialect {
        std::string_view name;
        EntityType entityType;
        // Whether an OAuth2 client kept for the instance is used whatever its authorization
        // type (getClientForRest) or only for OAuth2 kinds (getClient).
        bool oauthWhateverAuthorization;
        // Whether a plain GET (and the entity details) carries the headers of the
        // instance's authorization type instead of the Basic credentials.
        bool getFollowsAuthorization;
        // Whether the OAuth path and a plain GET also carry "Accept: application/json"
        // (the Basic headers always do).
        bool asksForJson = false;
    };

    BasicAuthRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport, Dialect dialect);

private:
    std::shared_ptr<OAuth2Client> oauthClient() const;
    // "Accept": "application/json" and "Authorization": "Basic " + Base64 of
    // "<user name>:<password>" (no Authorization without a user name; a missing password
    // counts as empty), with "Content-Type": "application/json" when asked.
    HeaderMap basicHeaders(bool withContentType) const;
    // A verb with a body (or none): OAuth path, else Basic credentials with Content-Type.
    RestAnswer write(std::string_view method, const std::string& url, std::optional<std::string> body);

    Dialect _dialect;
};

}  // namespace plexar
