/*
 * Sends reads and writes to SAP cloud instances along one of two paths, chosen on each call by
 * whether getClient() yields an OAuth2 client. With one, the request goes out directly through
 * sendWithOAuth. Without one, a write takes two requests: a GET that obtains a token and session
 * cookies, then the change that returns them. The public verbs differ only in method, data
 * cleaning and ETag choice, and meet in writeBy; httpPost and httpPatch go straight to write.
 */
#include "backend/sap/sap_cloud_rest.h"

#include "backend/log_redaction.h"
#include "backend/oauth2_client.h"
#include "session/login_state.h"
#include "util/log.h"
#include "util/text_basics.h"
#include "util/utf8.h"

namespace plexar {

namespace {

// Only the first value of a repeated header counts; no value at all gives empty text, which
// callers treat as "not answered".
std::string firstTrimmed(const std::vector<std::string>& values)
{
    return values.empty() ? std::string() : std::string(trimText(values.front()));
}

// The "cookie" header that gives the session of the fetch back: the name=value pair of
// each Set-Cookie value, without its attributes (Path, HttpOnly, ...), joined by "; ".
std::string cookieHeader(const std::vector<std::string>& setCookies)
{
    std::vector<std::string> pairs;
    for (const std::string& setCookie : setCookies) {
        // "sid=abc; Path=/; HttpOnly" becomes "sid=abc". Without a semicolon find() gives npos and
        // substr() keeps the whole value.
        const std::string_view pair = trimText(std::string_view(setCookie).substr(0, setCookie.find(';')));
        // A piece without "=" is no name=value pair and is dropped. If none remains, the header is
        // empty and write stops.
        if (pair.find('=') != std::string_view::npos)
            pairs.emplace_back(pair);
    }
    return joinText(pairs, "; ");
}

}  // namespace

SapCloudRest::SapCloudRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport)
    : RestService(parts, std::move(instance), std::move(transport))
{
}

RestAnswer SapCloudRest::get(const std::optional<std::string>& url)
{
    // No url means no request: the answer is a success that holds no response.
    if (!url)
        return std::optional<HttpResponse>();
    if (const auto client = getClient()) {
        auto sent = sendWithOAuth(*client, "GET", *url);
        if (sent)
            rememberResponse(*sent);
        return answered(std::move(sent));
    }
    auto sent = send("GET", *url, fetchHeaders());
    if (sent) {
        // An empty token is not stored, so a reply without one leaves the token kept earlier in
        // place.
        if (const std::string token = firstTrimmed(sent->headerValues("x-csrf-token")); !token.empty())
            parts().logins.keepCSRFToken(token);
    }
    return answered(received(std::move(sent)));
}

RestAnswer SapCloudRest::post(const std::string& url, const Json& data, std::optional<HrefLinkType>)
{
    return writeBy("POST", "POST", url, cleanDataBeforePosting(data));
}

// The two methods differ by path: PUT with an OAuth2 client, POST on the plain path.
RestAnswer SapCloudRest::put(const std::string& url, const Json& data)
{
    return writeBy("PUT", "POST", url, cleanDataBeforePosting(data));
}

// Unlike post and put, the data goes out as given, without cleanDataBeforePosting.
RestAnswer SapCloudRest::patch(const std::string& url, const Json& data)
{
    return writeBy("PATCH", "PATCH", url, data);
}

RestAnswer SapCloudRest::patchAsRead(const std::string& url, const Json& data,
                                     const std::optional<std::string>& readEtag)
{
    return writeBy("PATCH", "PATCH", url, data, {.fromFetch = false, .etag = readEtag});
}

RestAnswer SapCloudRest::putAsRead(const std::string& url, const Json& data, const std::optional<std::string>& readEtag)
{
    return writeBy("PUT", "POST", url, cleanDataBeforePosting(data), {.fromFetch = false, .etag = readEtag});
}

// Calls write directly, so the token fetch takes place even when the instance has an OAuth2
// client.
Result<std::string> SapCloudRest::httpPost(const std::string& url, const Json& data)
{
    auto written = write("POST", url, data);
    if (!written)
        return Error{written.error()};
    return std::move(written->body);
}

Result<std::string> SapCloudRest::httpPatch(const std::string& url, const Json& data)
{
    auto written = write("PATCH", url, data);
    if (!written)
        return Error{written.error()};
    return std::move(written->body);
}

RestAnswer SapCloudRest::writeBy(std::string_view oauthMethod, std::string_view plainMethod, const std::string& url,
                                 const Json& data, const SapIfMatch& ifMatch)
{
    if (const auto client = getClient()) {
        HeaderMap ifMatchHeader;
        // No fetch happens on this path, so there is no fetched ETag to name: "if-match" is sent
        // only for an ETag the caller gave.
        if (!ifMatch.fromFetch && ifMatch.etag)
            ifMatchHeader["if-match"] = *ifMatch.etag;
        auto sent = sendWithOAuth(*client, oauthMethod, url, jsonBody(data), std::nullopt, ifMatchHeader);
        if (sent)
            rememberResponse(*sent);
        return answered(std::move(sent));
    }
    return answered(write(plainMethod, url, data, ifMatch));
}

Result<HttpResponse> SapCloudRest::write(std::string_view method, const std::string& url, const Json& data,
                                         const SapIfMatch& ifMatch)
{
    // The fetch uses the url of the change itself, so the ETag it answers with belongs to the
    // record about to be written. It is not passed to rememberResponse; only the answer to the
    // change is.
    const auto fetched = send("GET", url, fetchHeaders());
    if (!fetched)
        return Error{fetched.error()};
    const std::string failure = "SapCloudRest: the token fetch of " + redactedUrl(url) + " (status "
                                + std::to_string(fetched->statusCode) + ") answered ";
    // Cookies and token are both required. If either is missing the write ends here with an error
    // and the change is not sent.
    const std::string cookies = cookieHeader(fetched->headerValues("set-cookie"));
    if (cookies.empty())
        return Error{failure + "no session cookie"};
    const std::string token = firstTrimmed(fetched->headerValues("x-csrf-token"));
    if (token.empty())
        return Error{failure + "no CSRF token"};

    // The change is authenticated by the session of the fetch alone.
    HeaderMap headers = loginHeaders();
    headers.erase("Authorization");
    headers.erase("APIKey");
    headers["x-csrf-token"] = token;
    headers["cookie"] = cookies;
    headers["content-type"] = "application/json";
    // With fromFetch false the fetched ETag is ignored even when none was given, so such a write
    // carries no "if-match" from here.
    if (!ifMatch.fromFetch) {
        if (ifMatch.etag)
            headers["if-match"] = *ifMatch.etag;
    } else if (const auto etags = fetched->headerValues("etag"); !etags.empty()) {
        headers["if-match"] = joinText(etags, ", ");
    }
    return received(send(method, url, headers, jsonBody(data)));
}

// The response is remembered before its body is checked, so status and headers stay available even
// when the text is refused. A failed send is passed on and remembers nothing.
Result<HttpResponse> SapCloudRest::received(Result<HttpResponse> sent)
{
    if (!sent)
        return sent;
    rememberResponse(*sent);
    if (!isUtf8(sent->body))
        return Error{"SapCloudRest: the answer (status " + std::to_string(sent->statusCode) + ") is not UTF-8 text"};
    return sent;
}

HeaderMap SapCloudRest::fetchHeaders() const
{
    HeaderMap headers = loginHeaders();
    headers.erase("Content-Type");  // a read carries no body
    headers["x-csrf-token"] = "fetch";
    return headers;
}

}  // namespace plexar
