/*
 * Sends each get, write and delete on one of two roads, chosen anew per call: through the
 * instance's OAuth2 client when getClient gives one, otherwise through the base class's send with
 * login headers. POST and PUT data pass through writeCleaned and PATCH data goes straight on, but
 * all three meet in write, which settles the content type and the road. An answer may succeed and
 * still hold no response, so callers check both.
 */
#include "backend/default_rest.h"

#include "backend/log_redaction.h"
#include "backend/oauth2_client.h"
#include "util/log.h"

namespace plexar {

namespace {

// Oracle Cloud takes a record (create, update, replace) only in its ADF item media type
// and refuses plain JSON; the other back-ends this dialect serves take plain JSON.
constexpr std::string_view kAdfItemType = "application/vnd.oracle.adf.resourceitem+json";

}  // namespace

DefaultRest::DefaultRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport)
    : RestService(parts, std::move(instance), std::move(transport))
{
}

Result<std::optional<Json>> DefaultRest::fetchEntityDetails(std::optional<std::string_view> module,
                                                            std::string_view path, std::string_view query)
{
    // The entity type is always Oracle Cloud here, whatever the type of the instance, and the
    // login headers are passed without asking for an OAuth2 client.
    return fetchEntityDetailsFrom(EntityType::oracleCloud, module, path, query, loginHeaders());
}

RestAnswer DefaultRest::get(const std::optional<std::string>& url)
{
    // Without a URL nothing is sent and the answer is a success that holds no response, not an
    // error.
    if (!url)
        return std::optional<HttpResponse>();
    if (const auto client = getClient())
        return answered(sendWithOAuth(*client, "GET", *url));
    const HeaderMap headers = loginHeaders();
    parts().log->write("OracleCloudRest getUrl " + redactedUrl(*url) + " & headers " + redactedHeaders(headers));
    return answered(send("GET", *url, headers));
}

RestAnswer DefaultRest::post(const std::string& url, const Json& data, std::optional<HrefLinkType> linkType)
{
    return writeCleaned("POST", url, data, linkType);
}

RestAnswer DefaultRest::put(const std::string& url, const Json& data)
{
    return writeCleaned("PUT", url, data, std::nullopt);
}

RestAnswer DefaultRest::writeCleaned(std::string_view method, const std::string& url, const Json& data,
                                     std::optional<HrefLinkType> linkType)
{
    const Json cleaned = cleanDataBeforePosting(data);
    std::optional<std::string> body;
    // When cleaning leaves nothing, the body stays absent, so the request goes without one instead
    // of carrying an empty JSON object.
    if (!cleaned.empty())
        body = jsonBody(cleaned);
    return write(method, url, std::move(body), linkType);
}

RestAnswer DefaultRest::patch(const std::string& url, const Json& data)
{
    // The data is logged, redacted, only for the plain road; write asks for the client again to
    // pick the road itself.
    if (!getClient())
        parts().log->write("patch data in oracle cloud  " + redactedData(data));
    return write("PATCH", url, jsonBody(data), std::nullopt);
}

RestAnswer DefaultRest::write(std::string_view method, const std::string& url, std::optional<std::string> body,
                              std::optional<HrefLinkType> linkType)
{
    HeaderMap recordType;
    // Only a POST can carry the action link type. PUT and PATCH pass no link type, which also
    // differs from action, so on an Oracle Cloud instance they are sent as records.
    if (appInstance().type == EntityType::oracleCloud && linkType != HrefLinkType::action)
        recordType["Content-Type"] = kAdfItemType;
    if (const auto client = getClient())
        return answered(sendWithOAuth(*client, method, url, std::move(body), std::nullopt, recordType));
    HeaderMap headers = loginHeaders(linkType);
    // Applied after the login headers, so the record's content type replaces one they already hold
    // under that name.
    for (const auto& [name, value] : recordType)
        headers[name] = value;
    return answered(send(method, url, headers, std::move(body)));
}

RestAnswer DefaultRest::delete_(const std::string& url)
{
    if (const auto client = getClient())
        return answered(sendWithOAuth(*client, "DELETE", url));
    // Only a JWT login keeps a token for the instance code; after a basic login the
    // delete carries the login's own credentials, as every other verb does.
    HeaderMap headers = instanceCodeHeaders();
    // The login headers replace the whole map and are not added to it.
    if (!headers.contains("authorization"))
        headers = loginHeaders();
    return answered(send("DELETE", url, headers));
}

}  // namespace plexar
