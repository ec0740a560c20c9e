/*
 * Sends OAuth2 token requests as form POSTs and keeps one set of credentials usable over time.
 * requestTokens and the renewals share postTokenRequest, so both identify the client in the same
 * way. The public methods that use the credentials take _mutex and then call helpers that expect
 * it held; it stays held during the network request, so a second caller waits and then finds the
 * token already renewed. A failed renewal either sets _ended, after which no further request is
 * made, or leaves the credentials as they were for a later try.
 */
#include "auth/oauth2_token_client.h"

#include <algorithm>

#include "util/base64.h"
#include "util/bounded_json.h"
#include "util/log.h"
#include "util/percent_encoding.h"
#include "util/server_words.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// An end point that cannot serve now but may soon: a fault of its own, too many requests,
// down or behind a gateway that cannot reach it.
bool isUnavailable(int statusCode)
{
    return statusCode == 429 || statusCode == 500 || statusCode == 502 || statusCode == 503 || statusCode == 504;
}

// The status is judged first, so the body of a 503 is not parsed. A body that is no JSON object,
// or has no "error" string, leaves the status alone as the reason. A 400 with error
// "invalid_grant" and description "expired" passes "invalid_grant - expired" through
// shownServerWords and appends the result after "(HTTP 400): ".
std::string refusal(const HttpResponse& reply)
{
    const std::string status = "HTTP " + std::to_string(reply.statusCode);
    if (isUnavailable(reply.statusCode))
        return "The sign-in service is unavailable (" + status + "): try again later";
    auto read = parseBoundedJson(reply.body);
    const Json error = read ? std::move(*read) : Json();
    std::string text = "The token request was refused (" + status + ")";
    if (error.is_object() && error.contains("error") && error.at("error").is_string()) {
        std::string words = error.at("error").get<std::string>();
        if (error.contains("error_description") && error.at("error_description").is_string())
            words += " - " + error.at("error_description").get<std::string>();
        text += ": " + shownServerWords(words);
    }
    return text;
}

Result<HttpResponse> postTokenRequest(HttpTransport& transport, const OAuth2ClientIdentity& identity,
                                      UrlEncodedFields fields)
{
    HttpRequest request;
    request.method = "POST";
    request.url = identity.tokenEndpoint;
    request.headers = {{"Accept", "application/json"}, {"Content-Type", "application/x-www-form-urlencoded"}};
    // A client without a secret sends its client_id in the body even when basicAuthentication is
    // set, since there is no pair to put in the header. The credentials go in one place or the
    // other, not both.
    if (identity.basicAuthentication && !identity.secret.empty()) {
        // RFC 6749 section 2.3.1: both parts form-encoded before Base64.
        const std::string pair = percentEncode(identity.clientId) + ':' + percentEncode(identity.secret);
        request.headers.emplace_back("Authorization", "Basic " + encodeBase64(pair));
    } else {
        fields.emplace_back("client_id", identity.clientId);
        if (!identity.secret.empty())
            fields.emplace_back("client_secret", identity.secret);
    }
    request.body = formEncode(fields);

    return transport.send(request);  // a failure names the sign-in service's server and what to do
}

}  // namespace

std::string formEncode(const UrlEncodedFields& fields)
{
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty())
            body += '&';
        body += percentEncode(name) + '=' + percentEncode(value);
    }
    return body;
}

Result<OAuth2Credentials> requestTokens(HttpTransport& transport, const OAuth2ClientIdentity& identity,
    UrlEncodedFields fields, std::chrono::system_clock::time_point now)
{
    auto reply = postTokenRequest(transport, identity, std::move(fields));
    if (!reply)
        return Error{reply.error()};
    // A reply in hand only means that the transport worked; the end point's refusal is told by the
    // status, before the body is read as tokens.
    if (!reply->isSuccess())
        return Error{refusal(*reply)};
    return OAuth2Credentials::fromTokenReply(reply->body, now);
}

OAuth2TokenClient::OAuth2TokenClient(OAuth2ClientIdentity identity, OAuth2Credentials credentials,
                                     std::shared_ptr<HttpTransport> transport, std::shared_ptr<const Log> log,
                                     Clock clock)
    : _identity(std::move(identity)),
      _transport(std::move(transport)),
      _log(std::move(log)),
      _clock(std::move(clock))
{
    // Done in the body because take calls _clock, which must be initialized by then. The token's
    // lifetime is therefore counted from construction.
    take(std::move(credentials));
}

Result<std::string> OAuth2TokenClient::accessToken()
{
    std::lock_guard lock(_mutex);
    if (renewalIsDue()) {
        // A token renewed ahead of its expiry still serves while it cannot be renewed.
        if (auto refreshed = refreshLocked(); !refreshed && !stillServes())
            return Error{refreshed.error()};
    }
    return _credentials.accessToken;
}

Result<std::string> OAuth2TokenClient::renewAccessToken(const std::string& refused)
{
    std::lock_guard lock(_mutex);
    // Two callers may report the same token. The first renews it; for the second the token held no
    // longer equals `refused`, so the flag stays down and it receives the new token without
    // another request.
    if (_credentials.accessToken == refused)
        _refused = true;
    if (renewalIsDue()) {
        // Unlike in accessToken, a failed renewal is reported here even if the token held has not
        // expired.
        if (auto refreshed = refreshLocked(); !refreshed)
            return Error{refreshed.error()};
    }
    return _credentials.accessToken;
}

Result<> OAuth2TokenClient::refresh()
{
    std::lock_guard lock(_mutex);
    return refreshLocked();
}

bool OAuth2TokenClient::renewalIsDue() const
{
    // An ended sign-in counts as due so that callers reach refreshLocked and get the stored
    // reason.
    if (_refused || _ended)
        return true;
    if (!_credentials.expiry)
        return false;
    // With a lifetime of 3600 s the margin is 30 s and renewal is due after 3570 s. With 40 s the
    // margin is 20 s, so the token is still used for half its life instead of being renewed almost
    // at once.
    const auto lifetime = *_credentials.expiry - _receivedAt;
    const auto margin = std::min<std::chrono::system_clock::duration>(kRenewalMargin, lifetime / 2);
    return _clock() >= *_credentials.expiry - margin;
}

bool OAuth2TokenClient::stillServes() const
{
    return !_refused && !_credentials.isExpired(_clock());
}

// The caller must hold _mutex. It is not recursive, so calling one of the locking public methods
// from here would deadlock.
Result<> OAuth2TokenClient::refreshLocked()
{
    if (_ended)
        return Error{*_ended};
    const auto endFor = [this](std::string why) -> Result<> {
        // Logged before the move below empties `why`. Later calls return at the check above, so
        // the end is logged once.
        _log->write("OAuth2 sign-in ended: " + why);
        _ended = std::move(why);
        return Error{*_ended};
    };
    const auto failed = [this](const std::string& why) -> Result<> {
        _log->write("OAuth2 token could not be renewed: " + why);
        return Error{why};
    };
    if (!_credentials.refreshToken)
        return endFor(_refused ? "the service no longer accepts its access token, and there is no refresh token"
                               : "its access token has expired, and there is no refresh token to renew it");

    UrlEncodedFields fields = {{"grant_type", "refresh_token"}, {"refresh_token", *_credentials.refreshToken}};
    // Without the parameter the server assumes the scopes first granted (RFC 6749 section 6), so
    // an empty list is left out rather than sent as an empty value.
    if (!_credentials.scopes.empty())
        fields.emplace_back("scope", joinText(_credentials.scopes, " "));
    const auto reply = postTokenRequest(*_transport, _identity, std::move(fields));
    if (!reply)
        return failed(reply.error());
    if (!reply->isSuccess()) {
        // The end point refused the refresh token (RFC 6749 section 5.2: invalid_grant, a
        // client no longer known ...): asking again will not help. Any other answer (down,
        // too many requests, a fault of its own) may change.
        if (reply->statusCode == 400 || reply->statusCode == 401)
            return endFor("the token end point refused to renew it (" + refusal(*reply) + ")");
        return failed(refusal(*reply));
    }
    // The clock is read after the reply arrived, so "expires_in" counts from now and not from the
    // start of the request.
    auto renewed = OAuth2Credentials::fromTokenReply(reply->body, _clock());
    if (!renewed)
        return failed(renewed.error());
    // RFC 6749 section 6: a reply without a new refresh token keeps the old one.
    if (!renewed->refreshToken)
        renewed->refreshToken = _credentials.refreshToken;
    // A reply may leave out scopes that did not change; keeping the old ones lets the next renewal
    // ask for the same.
    if (renewed->scopes.empty())
        renewed->scopes = _credentials.scopes;
    take(std::move(*renewed));
    return {};
}

// Does not lock: the constructor runs before anyone shares the object, and refreshLocked already
// holds the mutex. The three fields change together, because the time of receipt and the refusal
// belong to one particular token.
void OAuth2TokenClient::take(OAuth2Credentials credentials)
{
    _credentials = std::move(credentials);
    _receivedAt = _clock();
    _refused = false;
}

bool OAuth2TokenClient::hasEnded() const
{
    std::lock_guard lock(_mutex);
    return _ended.has_value();
}

OAuth2Credentials OAuth2TokenClient::credentials() const
{
    std::lock_guard lock(_mutex);
    return _credentials;
}

}  // namespace plexar
