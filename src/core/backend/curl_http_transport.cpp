/*
 * Performs HTTP exchanges over libcurl and answers lookups in the reply's headers. send drives a
 * loop of hops: it reads each URL, hands it to performOnce and decides from the status and the
 * redirect URL whether another hop follows. performOnce creates a fresh easy handle per hop, and
 * libcurl calls onBody and onHeader back to fill one Exchange on its stack. An HTTP error status
 * is still a successful result here; an Error means that no usable reply came.
 */
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "services/http_transport.h"
#include "backend/log_redaction.h"
#include "backend/request_origin.h"
#include "backend/transfer_failure.h"

namespace plexar {
namespace {

bool sameName(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal would otherwise read past the end of a
    // shorter b. The casts are needed since tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Without this return a text of blanks alone would reach substr with npos, which throws.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " /a\r\n" first is 1 and last is 2, so the two characters "/a" are kept.
    return std::string(text.substr(first, last - first + 1));
}

// What the two callbacks gather during one transfer; libcurl passes it to them as their user
// pointer.
struct Exchange {
    HttpResponse response;
    bool tooLarge = false;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* exchange = static_cast<Exchange*>(user);
    const std::size_t bytes = size * count;
    // The body may reach the limit exactly but not pass it. Since libcurl decompresses the reply,
    // decoded bytes are counted, and a small compressed reply can run into the limit too.
    if (exchange->response.body.size() + bytes > CurlHttpTransport::kMaxReplyBytes) {
        exchange->tooLarge = true;
        // A count other than the one offered makes libcurl fail with a write error, so performOnce
        // looks at tooLarge before the result code to report the real cause.
        return 0;  // stops the transfer
    }
    exchange->response.body.append(data, bytes);
    return bytes;
}

// libcurl calls this once per complete header line, the status line and the closing blank line
// included. The blank line has no colon and is passed over.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* exchange = static_cast<Exchange*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        exchange->response.headers.clear();  // a new answer after a redirect or a 100
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Only the first colon splits the line: "Date: 10:20" gives the name "Date" and the value
        // "10:20". Trimming also takes off the line end, and repeated names stay separate entries
        // in order of arrival.
        exchange->response.headers.emplace_back(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    }
    return size * count;
}

// Why the request cannot go as it is: a header name or value, or a header of its upload's
// part, holds CR, LF or NUL. Only the name is told: a value may be a credential.
std::optional<std::string> unfitHeader(const HttpRequest& request)
{
    for (const auto& [name, value] : request.headers) {
        if (!fitsHeaderLine(name))
            return std::string("a header name");
        // The name has already passed its own check, so the message can quote it without bringing
        // in a line break.
        if (!fitsHeaderLine(value))
            return "the value of the header " + name;
    }
    if (const auto& upload = request.upload) {
        if (!fitsHeaderLine(upload->fieldName) || !fitsHeaderLine(upload->fileName)
            || !fitsHeaderLine(upload->contentType))
            return std::string("the name or type of the uploaded file");
    }
    return std::nullopt;
}

struct CurlDeleter {
    void operator()(CURL* curl) const noexcept { curl_easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const noexcept { curl_slist_free_all(list); }
};
struct MimeDeleter {
    void operator()(curl_mime* mime) const noexcept { curl_mime_free(mime); }
};

}  // namespace

// Gives the value of each header of that name in order of arrival, whatever its letter case; the
// list is empty when there is none.
std::vector<std::string> HttpResponse::headerValues(std::string_view name) const
{
    std::vector<std::string> values;
    for (const auto& [key, value] : headers)
        if (sameName(key, name))
            values.push_back(value);
    return values;
}

// Takes the first match, so a header that may be repeated needs headerValues instead.
std::optional<std::string> HttpResponse::header(std::string_view name) const
{
    for (const auto& [key, value] : headers)
        if (sameName(key, name))
            return value;
    return std::nullopt;
}

CurlHttpTransport::CurlHttpTransport()
{
    // libcurl wants one global cleanup for each global init; the destructor makes the matching
    // call.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttpTransport::~CurlHttpTransport()
{
    curl_global_cleanup();
}

namespace {

constexpr int kMaxRedirects = 5;

bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

}  // namespace

// Redirects are followed here rather than inside libcurl, so that credentials never
// travel to another origin: a hop to another scheme, host or port drops them. Every hop
// is read once (ClientUrl), and libcurl connects by that very parse.
Result<HttpResponse> CurlHttpTransport::send(const HttpRequest& request)
{
    // A working copy, since a redirect may change the URL, method, headers and body while the
    // caller's request stays as it was.
    HttpRequest hop = request;
    std::optional<RequestOrigin> origin;
    for (int redirects = 0;; ++redirects) {
        auto url = ClientUrl::read(hop.url);
        if (!url)
            return Error{url.error()};
        // The origin stays that of the first URL. Headers erased on a hop elsewhere are gone from
        // the copy, so a later redirect back to the first origin does not bring them back.
        if (!origin)
            origin = url->origin();
        else if (url->origin() != *origin)
            std::erase_if(hop.headers, [](const auto& header) { return isCredentialName(header.first); });
        std::string next;
        auto response = performOnce(hop, *url, next);
        if (response)
            response->url = hop.url;
        // With a limit of 5 at most six requests go out. A sixth redirect, or one without a
        // target, is returned to the caller as an ordinary reply with its 3xx status.
        if (!response || !isRedirect(response->statusCode) || next.empty() || redirects == kMaxRedirects)
            return response;
        // A 303 turns any method into GET, a 301 or 302 only a POST. A PUT answered with 302, or a
        // POST answered with 307, is repeated with its method and body.
        const bool becomesGet = response->statusCode == 303
            || ((response->statusCode == 301 || response->statusCode == 302) && hop.method == "POST");
        if (becomesGet) {
            hop.method = "GET";
            hop.body.reset();
            hop.upload.reset();
        }
        hop.url = std::move(next);
    }
}

// Makes one request without following a redirect; redirectUrl receives the target, or an empty
// text when there is none. The timeout applies to this hop alone, so a chain of redirects can take
// several times as long.
Result<HttpResponse> CurlHttpTransport::performOnce(const HttpRequest& request, const ClientUrl& url,
                                                   std::string& redirectUrl)
{
    if (const auto unfit = unfitHeader(request))
        return Error{"The request to " + redactedUrl(request.url) + " was not sent: " + *unfit
                     + " holds a line break or a NUL character"};
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return Error{"The HTTP client could not be created"};
    CURL* c = curl.get();
    Exchange exchange;
    // Starts as an empty text, so its first character tells later whether libcurl wrote any
    // detail.
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(c, CURLOPT_CURLU, url.handle());
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate carry the host's name.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Connecting gets at most 15 seconds and never more than the whole request: a timeout of 60000
    // gives 15000, one of 5000 gives 5000.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, std::min(15000L, static_cast<long>(request.timeout.count())));
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &exchange);

    std::unique_ptr<curl_slist, ListDeleter> headers;
    auto addHeader = [&](const std::string& line) {
        curl_slist* appended = curl_slist_append(headers.get(), line.c_str());
        if (appended) {
            (void)headers.release();
            // Appending to a list returns the same head, so the old pointer is released first;
            // reset alone would free the list it is about to keep.
            headers.reset(appended);
        }
    };
    // Empty values are left out because libcurl takes a name with nothing after the colon as an
    // order to drop that header, which is what the "Expect:" line uses.
    for (const auto& [name, value] : request.headers)
        if (!value.empty())
            addHeader(name + ": " + value);
    addHeader("Expect:");  // no "100 continue" round trip for bodies

    std::unique_ptr<curl_mime, MimeDeleter> mime;
    if (request.method == "GET") {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else {
        // This changes only the method word; the body options below decide what is sent with it.
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (request.upload) {
        mime.reset(curl_mime_init(c));
        curl_mimepart* part = curl_mime_addpart(mime.get());
        curl_mime_name(part, request.upload->fieldName.c_str());
        curl_mime_filename(part, request.upload->fileName.c_str());
        curl_mime_type(part, request.upload->contentType.c_str());
        curl_mime_data(part, request.upload->bytes.data(), request.upload->bytes.size());
        curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    } else if (request.body) {
        // libcurl keeps this pointer without copying, so the request's body must stay unchanged
        // until the transfer ends. The explicit size lets the body hold NUL characters.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body->data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    const CURLcode code = curl_easy_perform(c);
    if (exchange.tooLarge)
        return Error{"The reply of " + request.url + " is larger than the client accepts"};
    if (code != CURLE_OK)  // the error buffer says it in more detail than the code's text
        return Error{transferFailureMessage(code, url.origin(), errorText[0] ? errorText : curl_easy_strerror(code))};
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    exchange.response.statusCode = static_cast<int>(status);
    const char* location = nullptr;
    // With redirects not followed by libcurl, this is the target made absolute. The text belongs
    // to the handle, so it is copied before the handle is cleaned up.
    curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &location);
    redirectUrl = location ? location : "";
    return std::move(exchange.response);
}

}  // namespace plexar
