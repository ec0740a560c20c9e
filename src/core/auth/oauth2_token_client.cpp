#include "auth/oauth2_token_client.h"

#include "util/base64.h"
#include "util/bounded_json.h"
#include "util/log.h"
#include "util/percent_encoding.h"
#include "util/server_words.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

std::string refusal(const HttpResponse& reply)
{
    auto read = parseBoundedJson(reply.body);
    const Json error = read ? std::move(*read) : Json();
    std::string text = "The token request was refused (HTTP " + std::to_string(reply.statusCode) + ")";
    if (error.is_object() && error.contains("error") && error.at("error").is_string()) {
        std::string words = error.at("error").get<std::string>();
        if (error.contains("error_description") && error.at("error_description").is_string())
            words += " - " + error.at("error_description").get<std::string>();
        text += ": " + shownServerWords(words);
    }
    return text;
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
    HttpRequest request;
    request.method = "POST";
    request.url = identity.tokenEndpoint;
    request.headers = {{"Accept", "application/json"}, {"Content-Type", "application/x-www-form-urlencoded"}};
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

    auto reply = transport.send(request);
    if (!reply)
        return Error{"The token request failed: " + reply.error()};
    if (!reply->isSuccess())
        return Error{refusal(*reply)};
    return OAuth2Credentials::fromTokenReply(reply->body, now);
}

OAuth2TokenClient::OAuth2TokenClient(OAuth2ClientIdentity identity, OAuth2Credentials credentials,
                                     std::shared_ptr<HttpTransport> transport, std::shared_ptr<const Log> log,
                                     Clock clock)
    : _identity(std::move(identity)),
      _credentials(std::move(credentials)),
      _transport(std::move(transport)),
      _log(std::move(log)),
      _clock(std::move(clock))
{
}

std::optional<std::string> OAuth2TokenClient::accessToken()
{
    std::lock_guard lock(_mutex);
    if (_credentials.isExpired(_clock())) {
        if (auto refreshed = refreshLocked(); !refreshed) {
            _log->write("OAuth2 token could not be refreshed: " + refreshed.error());
            return std::nullopt;
        }
    }
    return _credentials.accessToken;
}

Result<> OAuth2TokenClient::refresh()
{
    std::lock_guard lock(_mutex);
    return refreshLocked();
}

Result<> OAuth2TokenClient::refreshLocked()
{
    if (!_credentials.refreshToken)
        return Error{"The access token has expired and there is no refresh token"};
    UrlEncodedFields fields = {{"grant_type", "refresh_token"}, {"refresh_token", *_credentials.refreshToken}};
    if (!_credentials.scopes.empty())
        fields.emplace_back("scope", joinText(_credentials.scopes, " "));
    auto renewed = requestTokens(*_transport, _identity, std::move(fields), _clock());
    if (!renewed)
        return Error{renewed.error()};
    // RFC 6749 section 6: a reply without a new refresh token keeps the old one.
    if (!renewed->refreshToken)
        renewed->refreshToken = _credentials.refreshToken;
    if (renewed->scopes.empty())
        renewed->scopes = _credentials.scopes;
    _credentials = std::move(*renewed);
    return {};
}

OAuth2Credentials OAuth2TokenClient::credentials() const
{
    std::lock_guard lock(_mutex);
    return _credentials;
}

}  // namespace plexar
