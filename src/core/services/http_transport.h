#pragma once
// The wire under every back-end client: one HTTP exchange at a time, on the core
// worker. Answers of any status are results; only a failure to exchange (no
// connection, TLS refused, timeout, a reply too large) is an error.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/result.h"

namespace plexar {

class ClientUrl;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Whether the text may stand in a header line as it is: a CR or LF would end the line (and
// what follows would be a header of its own), a NUL the text libcurl reads.
inline bool fitsHeaderLine(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// One file of a multipart upload.
struct MultipartFile {
    std::string fieldName = "file";
    std::string fileName;
    std::string contentType = "application/octet-stream";
    std::string bytes;
};

struct HttpRequest {
    std::string method = "GET";  // GET, POST, PUT, PATCH, DELETE
    std::string url;
    HttpHeaders headers = {};    // a header without a value is not sent
    std::optional<std::string> body = {};
    std::optional<MultipartFile> upload = {};
    std::chrono::milliseconds timeout{60000};
};

struct HttpResponse {
    int statusCode = 0;
    HttpHeaders headers;  // every header of the final answer, in order, repeats kept
    std::string body;
    std::string url = {};  // the address that gave the final answer, after redirects

    bool isSuccess() const { return statusCode >= 200 && statusCode < 300; }
    // Every value of a header, whatever the letter case of its name.
    std::vector<std::string> headerValues(std::string_view name) const;
    std::optional<std::string> header(std::string_view name) const;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual Result<HttpResponse> send(const HttpRequest& request) = 0;
};

// The transport of the program: libcurl, TLS verified against the system's
// certificates, redirects followed (at most five, http and https only; a hop to
// another origin goes without the credential headers). An address that has no origin
// (backend/request_origin.h: a control character, two possible readings), and a header
// name or value (an upload's part headers too) that does not fit a header line, fail
// before anything is sent.
class CurlHttpTransport final : public HttpTransport {
public:
    static constexpr std::size_t kMaxReplyBytes = 256u * 1024 * 1024;

    // libcurl's global state is counted by the library itself (thread-safe since 7.84):
    // each transport holds one count while it lives.
    CurlHttpTransport();
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    Result<HttpResponse> send(const HttpRequest& request) override;

private:
    // One exchange to `url`, the request's own address as read for it; `redirectUrl` is
    // where a redirect answer points, or empty.
    Result<HttpResponse> performOnce(const HttpRequest& request, const ClientUrl& url, std::string& redirectUrl);
};

}  // namespace plexar
