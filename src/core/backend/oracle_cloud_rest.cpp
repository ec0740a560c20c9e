/*
 * Sends the REST requests of an Oracle Cloud instance along one of two roads. Each of the five
 * HTTP calls first asks getClient for an OAuth client and sends through it when there is one;
 * otherwise it sends directly with headers built from the login or the instance. Both roads end in
 * `answered`, so callers read the outcome the same way. POST and PUT share writeCleaned, while
 * PATCH builds its own body.
 */
#include "backend/oracle_cloud_rest.h"

#include "backend/log_redaction.h"
#include "backend/oauth2_client.h"
#include "backend/rest_dialects.h"
#include "util/log.h"

namespace plexar {

OracleCloudRest::OracleCloudRest(AppInstance instance, std::shared_ptr<HttpTransport> transport)
    : RestService(std::move(instance), std::move(transport))
{
}

std::unique_ptr<RestService> makeOracleCloudRest(AppInstance instance, std::shared_ptr<HttpTransport> transport)
{
    return std::make_unique<OracleCloudRest>(std::move(instance), std::move(transport));
}

Result<std::optional<Json>> OracleCloudRest::fetchEntityDetails(std::optional<std::string_view> module,
                                                                std::string_view path, std::string_view query)
{
    return fetchEntityDetailsFrom(EntityType::oracleCloud, module, path, query, loginHeaders());
}

RestAnswer OracleCloudRest::get(const std::optional<std::string>& url)
{
    // No URL is answered with an empty success, not an error, and no client is asked for.
    if (!url)
        return std::optional<HttpResponse>();
    if (const auto client = getClient())
        return answered(sendWithOAuth(*client, "GET", *url));
    // Kept in a variable so that the headers logged, in redacted form, are the very ones sent.
    const HeaderMap headers = loginHeaders();
    qorLog("OracleCloudRest getUrl " + redactedUrl(*url) + " & headers " + redactedHeaders(headers));
    return answered(send("GET", *url, headers));
}

RestAnswer OracleCloudRest::post(const std::string& url, const Json& data, std::optional<HrefLinkType> linkType)
{
    return writeCleaned("POST", url, data, linkType);
}

RestAnswer OracleCloudRest::put(const std::string& url, const Json& data)
{
    return writeCleaned("PUT", url, data, std::nullopt);
}

// The link type only shapes the login headers, so it has no effect when an OAuth client sends the
// request.
RestAnswer OracleCloudRest::writeCleaned(std::string_view method, const std::string& url, const Json& data,
                                         std::optional<HrefLinkType> linkType)
{
    const Json cleaned = cleanDataBeforePosting(data);
    std::optional<std::string> body;
    // Data with nothing left after the cleaning goes out with no body at all instead of an empty
    // JSON object.
    if (!cleaned.empty())
        body = jsonBody(cleaned);
    if (const auto client = getClient())
        return answered(sendWithOAuth(*client, method, url, std::move(body)));
    return answered(send(method, url, loginHeaders(linkType), std::move(body)));
}

RestAnswer OracleCloudRest::patch(const std::string& url, const Json& data)
{
    // The data is sent as given, without the cleaning of post and put, so values that cleaning
    // would change still reach the back-end.
    if (const auto client = getClient())
        return answered(sendWithOAuth(*client, "PATCH", url, jsonBody(data)));
    qorLog("patch data in oracle cloud  " + redactedData(data));
    return answered(send("PATCH", url, loginHeaders(), jsonBody(data)));
}

RestAnswer OracleCloudRest::delete_(const std::string& url)
{
    if (const auto client = getClient())
        return answered(sendWithOAuth(*client, "DELETE", url));
    return answered(send("DELETE", url, instanceCodeHeaders()));
}

}  // namespace plexar
