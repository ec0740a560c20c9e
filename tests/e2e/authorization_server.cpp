/*
 * Plays an OAuth 2.0 authorization server with PKCE for end-to-end tests, together with a browser
 * that signs in to it. A GET to /authorize stores a code with its challenge and redirect address,
 * and a POST to /token trades that code, or a refresh token issued earlier, for a new numbered
 * pair of tokens. The token and code records are shared by the request handlers and the inspection
 * methods, so both use them under _mutex.
 */
#include "e2e/authorization_server.h"

#include "auth/pkce.h"
#include "core/auth/oauth_test_support.h"
#include "util/base64.h"
#include "util/percent_encoding.h"

namespace plexar::test {
namespace {

// Reads a form field by putting the body in the query of a copy, so queryParameters can parse it.
// A missing field gives "", just like an empty one.
std::string formValue(const RecordedRequest& request, const std::string& name)
{
    RecordedRequest asQuery = request;
    asQuery.query = request.body;
    const auto fields = queryParameters(asQuery);
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

FakeReply oauthError(int status, const std::string& error)
{
    return ServiceServer::json(status, {{"error", error}, {"error_description", "Refused by the test's server"}});
}

}  // namespace

AuthorizationServer::AuthorizationServer(Clock clock, std::chrono::seconds lifetime)
    : _clock(std::move(clock)), _lifetime(lifetime)
{
    server.on("GET", "/authorize", [this](const RecordedRequest& r, const std::smatch&) { return authorize(r); });
    server.on("POST", "/token", [this](const RecordedRequest& r, const std::smatch&) { return token(r); });
}

FakeReply AuthorizationServer::authorize(const RecordedRequest& request)
{
    auto query = queryParameters(request);
    // Indexing the map yields "" for an absent parameter, so a missing value is refused like a
    // wrong one.
    if (query["client_id"] != kClientId || query["response_type"] != "code"
        || query["code_challenge_method"] != "S256" || query["code_challenge"].empty())
        return oauthError(400, "invalid_request");
    std::lock_guard lock(_mutex);
    const std::string code = "code-" + std::to_string(++_codesMade);
    _codes[code] = {query["code_challenge"], query["redirect_uri"]};
    const std::string location = query["redirect_uri"] + "?code=" + code + "&state=" + percentEncode(query["state"]);
    return FakeReply{302, "", "text/plain", {{"Location", location}}};
}

FakeReply AuthorizationServer::token(const RecordedRequest& request)
{
    const std::string grant = formValue(request, "grant_type");
    {
        // Recorded before any check, so grants() also lists refused requests. The block ends the
        // lock before it is taken again below.
        std::lock_guard lock(_mutex);
        _grants.push_back(grant);
    }
    if (_down)
        return oauthError(503, "temporarily_unavailable");
    const std::string client = std::string(kClientId) + ":" + kClientSecret;
    if (request.header("Authorization") != "Basic " + encodeBase64(client))
        return oauthError(401, "invalid_client");
    std::lock_guard lock(_mutex);
    if (grant == "authorization_code") {
        const auto code = _codes.find(formValue(request, "code"));
        // The verifier must hash to the challenge stored by authorize. A failed attempt leaves the
        // code usable.
        if (code == _codes.end() || code->second.redirectUri != formValue(request, "redirect_uri")
            || codeChallengeS256(formValue(request, "code_verifier")) != code->second.challenge)
            return oauthError(400, "invalid_grant");
        // Makes the code single-use: a second exchange gets invalid_grant.
        _codes.erase(code);
        return issue();
    }
    if (grant == "refresh_token") {
        // Refresh tokens stay in the set after use, so refresh-1 can yield access-2 and then
        // access-3.
        if (_refuseRefreshes || !_refreshTokens.contains(formValue(request, "refresh_token")))
            return oauthError(400, "invalid_grant");
        return issue();
    }
    return oauthError(400, "unsupported_grant_type");
}

// Takes no lock itself, so the caller must hold _mutex.
FakeReply AuthorizationServer::issue()
{
    ++_issued;
    const std::string access = "access-" + std::to_string(_issued);
    const std::string refresh = "refresh-" + std::to_string(_issued);
    // Expiry follows the injected clock: with a 60-second lifetime, a token is live at 59 seconds
    // and expired at exactly 60.
    _accessTokens[access] = _clock() + _lifetime;
    _refreshTokens.insert(refresh);
    return ServiceServer::json(200, {{"access_token", access}, {"token_type", "Bearer"},
                                     {"expires_in", _lifetime.count()}, {"refresh_token", refresh}});
}

bool AuthorizationServer::isLive(const std::string& accessToken) const
{
    std::lock_guard lock(_mutex);
    const auto found = _accessTokens.find(accessToken);
    return found != _accessTokens.end() && !_revoked.contains(accessToken) && _clock() < found->second;
}

void AuthorizationServer::revoke(const std::string& accessToken)
{
    std::lock_guard lock(_mutex);
    // Only the access token is blocked; its refresh token still works.
    _revoked.insert(accessToken);
}

std::vector<std::string> AuthorizationServer::grants() const
{
    std::lock_guard lock(_mutex);
    return _grants;
}

std::string AuthorizationServer::lastIssued() const
{
    std::lock_guard lock(_mutex);
    return _issued == 0 ? "" : "access-" + std::to_string(_issued);
}

// Returns true whatever the visit's outcome. When slow is set, the address is only recorded and
// visit must be called separately.
bool SigningInBrowser::launch(const std::string& url)
{
    launched.push_back(url);
    if (!slow)
        (void)visit(url);
    return true;
}

bool SigningInBrowser::openFile(const std::filesystem::path& file)
{
    // Recorded first, so a page without an address is still listed although the call returns
    // false.
    openedFiles.push_back(file);
    const auto address = addressOfPage(file);
    return address && launch(*address);
}

Result<HttpResponse> SigningInBrowser::visit(const std::string& url)
{
    // The authorization server's redirect leads on to the loopback listener, as in a browser.
    CurlHttpTransport browser;
    return browser.send({.method = "GET", .url = url});
}

}  // namespace plexar::test
