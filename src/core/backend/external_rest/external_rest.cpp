/*
 * Sends the five REST verbs to outside addresses using the sending functions inherited from
 * RestService. Reads choose between an OAuth client and a plain send here, while writes all go
 * through sendOnRoad. Only post cleans its data first; put and patch share writeUnchanged.
 */
#include "backend/external_rest/external_rest.h"

#include "backend/log_redaction.h"
#include "backend/oauth2_client.h"
#include "util/log.h"

namespace plexar {

namespace {

// A text body without headers of the program's own goes as plain text, as HTTP clients
// label text by default.
const HeaderMap kPlainText{{"Content-Type", "text/plain; charset=utf-8"}};

}  // namespace

ExternalRest::ExternalRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport)
    : RestService(parts, std::move(instance), std::move(transport))
{
}

RestAnswer ExternalRest::get(const std::optional<std::string>& url)
{
    // The test is case-sensitive and also lets "https" through. Anything else gives an empty
    // answer without a request being sent.
    if (!url || !url->starts_with("http"))
        return std::optional<HttpResponse>();
    if (const auto client = getClient())
        return answered(sendWithOAuth(*client, "GET", *url));
    auto sent = send("GET", *url, {});
    // A failed exchange is logged and becomes the same empty answer as an unusable URL, so callers
    // cannot tell the two apart.
    if (!sent) {
        parts().log->write("ExternalRest error " + sent.error());
        return std::optional<HttpResponse>();
    }
    // Logged before the response is moved out in the return below.
    parts().log->write("url is " + redactedUrl(*url) + " : " + describedAnswer(*sent));
    return std::optional<HttpResponse>(std::move(*sent));
}

RestAnswer ExternalRest::post(const std::string& url, const Json& data, std::optional<HrefLinkType>)
{
    return sendOnRoad("POST", url, instanceCodeHeaders(), jsonBody(cleanDataBeforePosting(data)));
}

RestAnswer ExternalRest::put(const std::string& url, const Json& data)
{
    return writeUnchanged("PUT", url, data);
}

RestAnswer ExternalRest::patch(const std::string& url, const Json& data)
{
    return writeUnchanged("PATCH", url, data);
}

RestAnswer ExternalRest::writeUnchanged(std::string_view method, const std::string& url, const Json& data)
{
    return sendOnRoad(method, url, kPlainText, jsonBody(data));
}

RestAnswer ExternalRest::delete_(const std::string& url)
{
    return sendOnRoad("DELETE", url, instanceCodeHeaders());
}

}  // namespace plexar
