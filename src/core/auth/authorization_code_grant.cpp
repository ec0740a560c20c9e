/*
 * Carries one login from the authorization URL to a client holding its tokens. authorizationUrl
 * comes first, then handleAnswer, and each works once: _stage only moves forward, so another login
 * needs a new object. Both draw on the same code verifier, whose S256 challenge goes into the URL
 * and which itself goes into the token request if the settings ask for it.
 */
#include "auth/authorization_code_grant.h"

#include "auth/pkce.h"
#include "util/server_words.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

std::optional<std::string> valueOf(const QueryParams& params, const char* key)
{
    const auto found = params.find(key);
    return found == params.end() ? std::nullopt : std::optional<std::string>(found->second);
}

}  // namespace

AuthorizationCodeGrant::AuthorizationCodeGrant(GrantSettings settings, std::shared_ptr<HttpTransport> transport,
                                               std::shared_ptr<const Log> log, std::string codeVerifier)
    : _settings(std::move(settings)),
      _transport(std::move(transport)),
      _log(std::move(log)),
      _codeVerifier(std::move(codeVerifier))
{
}

Result<std::string> AuthorizationCodeGrant::authorizationUrl()
{
    if (_stage != Stage::initial)
        return Error{"The authorization URL of this login was already made"};
    _stage = Stage::awaitingAnswer;

    UrlEncodedFields params = {
        {"response_type", "code"},
        {"client_id", _settings.identity.clientId},
        {"redirect_uri", _settings.redirectUri},
        {"code_challenge", codeChallengeS256(_codeVerifier)},
        {"code_challenge_method", "S256"},
    };
    if (_settings.state)
        params.emplace_back("state", *_settings.state);
    if (!_settings.scopes.empty())
        params.emplace_back("scope", joinText(_settings.scopes, " "));

    // The parameters must stand before any fragment, so it is cut off and put back at the end: an
    // endpoint ending in "?p=1#top" becomes "?p=1&response_type=code", the other parameters, then
    // "#top".
    std::string url = _settings.authorizationEndpoint;
    const auto fragment = url.find('#');
    const std::string tail = fragment == std::string::npos ? "" : url.substr(fragment);
    url = url.substr(0, fragment);
    if (url.find('?') == std::string::npos)
        url += '?';
    else if (url.back() != '?' && url.back() != '&')
        url += '&';
    return url + formEncode(params) + tail;
}

Result<std::shared_ptr<OAuth2TokenClient>> AuthorizationCodeGrant::handleAnswer(const QueryParams& answer)
{
    if (_stage != Stage::awaitingAnswer)
        return Error{_stage == Stage::initial ? "No authorization URL was made for this login"
                                              : "This login has already received its answer"};
    // Set before the checks, so an answer that is refused or incomplete also uses up this login.
    _stage = Stage::finished;

    // Comes before the error is read, so the words of an answer with another state are not shown.
    // An absent state is unequal to a set one and fails too.
    if (_settings.state && valueOf(answer, "state") != _settings.state)
        return Error{"The answer's state is not the one this login sent"};
    if (const auto error = valueOf(answer, "error")) {
        std::string words = *error;
        if (const auto description = valueOf(answer, "error_description"))
            words += " - " + *description;
        if (const auto uri = valueOf(answer, "error_uri"))
            words += " (" + *uri + ")";
        // The words are the answer's, not the program's: any process on the machine could
        // have sent them, so they are shown quoted, as what the answer said, in quotes they
        // cannot close.
        return Error{"Authorization refused. The provider's answer said: " + quotedServerWords(words)};
    }
    const auto code = valueOf(answer, "code");
    if (!code)
        return Error{"The answer carries no authorization code"};

    // OAuth 2.0 wants the same redirect_uri here as in the authorization URL, so both take it from
    // the settings.
    UrlEncodedFields fields
        = {{"grant_type", "authorization_code"}, {"code", *code}, {"redirect_uri", _settings.redirectUri}};
    if (_settings.sendCodeVerifier)
        fields.emplace_back("code_verifier", _codeVerifier);
    // The client made below gets this same clock, so the tokens' times rest on one source.
    auto credentials = requestTokens(*_transport, _settings.identity, std::move(fields), _settings.clock());
    if (!credentials)
        return Error{credentials.error()};
    // A server may leave the scope out when it granted what was asked, so the requested scopes
    // stand in.
    if (credentials->scopes.empty())
        credentials->scopes = _settings.scopes;
    return std::make_shared<OAuth2TokenClient>(_settings.identity, std::move(*credentials), _transport, _log,
                                               _settings.clock);
}

}  // namespace plexar
