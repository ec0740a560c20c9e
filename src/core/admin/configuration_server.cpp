/*
 * Talks to the configuration server over HTTP. Both directions go through exchange, which checks
 * the address, sends, then checks where the answer came from and its status. For an import,
 * importRequest first turns the entered source into an address and fetch then reads it;
 * postMenuPaths does its whole export in one call. Failures come back as errors.
 */
#include "admin/configuration_server.h"

#include "admin/admin_job_services.h"
#include "backend/log_redaction.h"
#include "util/address_policy.h"
#include "util/common_utils.h"
#include "util/content_types.h"
#include "util/json_text.h"
#include "util/text_basics.h"
#include "util/url_join.h"

namespace plexar::ConfigurationServer {
namespace {

Result<std::string> requireBaseUrl(const std::optional<std::string>& baseUrl)
{
    if (!baseUrl)
        return Error{"the configuration server's address is not set (setting " +
                     std::string(AdminJobServices::kConfigServerBaseUrlKey) + ")"};
    return *baseUrl;
}

// One exchange with an allowed address; a redirect must stay on allowed addresses.
Result<HttpResponse> exchange(HttpTransport& transport, HttpRequest request)
{
    // Checked before sending, so a refused address never receives the request.
    if (auto allowed = checkHttpsOrLoopback(request.url); !allowed)
        return Error{redactedUrl(request.url) + ": " + allowed.error()};
    auto reply = transport.send(request);
    if (!reply)
        return Error{reply.error()};
    // The address that answered is checked ahead of the status, so even a 2xx answer is dropped
    // when it came from a refused address.
    if (!reply->url.empty())
        if (auto redirected = checkHttpsOrLoopback(reply->url); !redirected)
            return Error{"redirected to " + redactedUrl(reply->url) + ": " + redirected.error()};
    if (!reply->isSuccess())
        return Error{"HTTP " + std::to_string(reply->statusCode)};
    return reply;
}

HttpHeaders jsonHeaders() { return {{"Content-Type", std::string(kJsonContentType)}}; }

}  // namespace

Result<std::string> postMenuPaths(HttpTransport& transport, const std::optional<std::string>& baseUrl,
                                  const Json& menuPaths)
{
    auto base = requireBaseUrl(baseUrl);
    if (!base)
        return base;
    HttpRequest request;
    request.method = "POST";
    request.url = joinUrl({*base, kMenuHeaderPath});
    request.headers = jsonHeaders();
    request.body = jsonText(Json{{"items", menuPaths}});
    // The request is passed as a copy because its address is still needed for the result.
    if (auto sent = exchange(transport, request); !sent)
        return Error{sent.error()};
    return redactedUrl(request.url);
}

Result<ImportRequest> importRequest(std::string_view source, const std::optional<std::string>& baseUrl)
{
    const std::string text(trimText(source));
    // This test comes first so that an absolute address works without a base address being set.
    if (text.starts_with("http"))
        return ImportRequest{text, false};
    auto base = requireBaseUrl(baseUrl);
    if (!base)
        return Error{base.error()};
    // With the source " 42 " the trimmed text is numeric and gives the base followed by
    // /rest/qvm-menu-header/42; "files/menu.txt" is joined directly to the base.
    if (CommonUtils::isNumeric(Json(text)))
        return ImportRequest{joinUrl({*base, kMenuHeaderPath, text})};
    return ImportRequest{joinUrl({*base, text})};
}

Result<std::string> fetch(HttpTransport& transport, const ImportRequest& request)
{
    HttpRequest get;
    get.url = request.address;
    if (request.jsonContentType)
        get.headers = jsonHeaders();
    auto reply = exchange(transport, std::move(get));
    if (!reply)
        return Error{reply.error()};
    return std::move(reply->body);
}

}  // namespace plexar::ConfigurationServer
