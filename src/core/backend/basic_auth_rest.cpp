/*
 * Sends each REST verb by one of two routes, chosen anew per call: oauthClient() is asked first,
 * and a client it returns carries the request through sendWithOAuth; otherwise the verb builds its
 * own headers and uses send. Both routes end in answered(). The verbs post, put and patch meet in
 * write, while get and delete_ choose their route themselves.
 */
#include "backend/basic_auth_rest.h"

#include "backend/oauth2_client.h"
#include "util/base64.h"
#include "util/string_extension.h"

namespace plexar {

namespace {

constexpr std::string_view kJson = "application/json";

}  // namespace

// The dialect is copied but its name is only a view, so the text behind it must outlive this
// object.
BasicAuthRest::BasicAuthRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport,
                             Dialect dialect) :
    RestService(parts, std::move(instance), std::move(transport)), _dialect(dialect)
{
}

std::shared_ptr<OAuth2Client> BasicAuthRest::oauthClient() const
{
    return _dialect.oauthWhateverAuthorization ? getClientForRest() : getClient();
}

HeaderMap BasicAuthRest::basicHeaders(bool withContentType) const
{
    HeaderMap headers{{"Accept", std::string(kJson)}};
    const AppInstance& instance = appInstance();
    // User "ann" without a password gives "ann:", sent as "Basic YW5uOg==".
    if (StringExtension::isNotNull(instance.userName))
        headers["Authorization"] = "Basic " + encodeBase64(*instance.userName + ":" + instance.password.value_or(""));
    if (withContentType)
        headers["Content-Type"] = kJson;
    return headers;
}

Result<std::optional<Json>> BasicAuthRest::fetchEntityDetails(std::optional<std::string_view> module,
                                                              std::string_view path, std::string_view query)
{
    // The flag alone decides here; oauthClient() is not consulted as it is in get.
    const HeaderMap headers = _dialect.getFollowsAuthorization ? loginHeaders() : basicHeaders(false);
    return fetchEntityDetailsFrom(_dialect.entityType, module, path, query, headers);
}

HeaderMap BasicAuthRest::getHeaderForOAuth(const std::string& accessToken)
{
    HeaderMap headers = RestService::getHeaderForOAuth(accessToken);
    // Assignment replaces the Accept entry of the base headers.
    if (_dialect.asksForJson)
        headers["Accept"] = kJson;
    return headers;
}

RestAnswer BasicAuthRest::get(const std::optional<std::string>& url)
{
    // Without a URL nothing is sent, and the answer is an empty response, not an error.
    if (!url)
        return std::optional<HttpResponse>();
    if (const auto client = oauthClient())
        return answered(sendWithOAuth(*client, "GET", *url));
    HeaderMap headers = _dialect.getFollowsAuthorization ? instanceHeaders() : basicHeaders(false);
    // Needed for instanceHeaders(); basicHeaders() has set the same value already.
    if (_dialect.asksForJson)
        headers["Accept"] = kJson;
    return answered(send("GET", *url, headers));
}

RestAnswer BasicAuthRest::post(const std::string& url, const Json& data, std::optional<HrefLinkType>)
{
    const Json cleaned = cleanDataBeforePosting(data);
    // Data left empty by the cleaning goes out without a body, though the Basic route still adds
    // Content-Type.
    return write("POST", url, cleaned.empty() ? std::nullopt : std::optional(jsonBody(cleaned)));
}

RestAnswer BasicAuthRest::put(const std::string& url, const Json& data)
{
    // An empty object still yields a body here, unlike in post.
    return write("PUT", url, jsonBody(data));
}

RestAnswer BasicAuthRest::patch(const std::string& url, const Json& data)
{
    return write("PATCH", url, jsonBody(data));
}

RestAnswer BasicAuthRest::write(std::string_view method, const std::string& url, std::optional<std::string> body)
{
    if (const auto client = oauthClient())
        return answered(sendWithOAuth(*client, method, url, std::move(body)));
    // The body is still intact here, because the other move happens only on the branch that
    // returns.
    return answered(send(method, url, basicHeaders(true), std::move(body)));
}

RestAnswer BasicAuthRest::delete_(const std::string& url)
{
    if (const auto client = oauthClient())
        return answered(sendWithOAuth(*client, "DELETE", url));
    return answered(send("DELETE", url, basicHeaders(false)));
}

}  // namespace plexar
