/*
 * Plays both hops of a browser sign-in with two GET handlers, each answering with a 302, or a 400
 * when the query does not fit. Nothing is remembered between the hops: the login answer and the
 * final address travel in the code and state parameters.
 */
#include "e2e/local_sign_in_server.h"

#include "util/base64.h"
#include "util/json_text.h"
#include "util/percent_encoding.h"

namespace plexar::test {
namespace {

FakeReply redirectTo(const std::string& location)
{
    return FakeReply{302, "", "text/plain", {{"Location", location}}};
}

FakeReply invalidRequest()
{
    return ServiceServer::json(400, {{"error", "invalid_request"}});
}

}  // namespace

LocalSignInServer::LocalSignInServer(Json loginAnswer) : _loginAnswer(std::move(loginAnswer))
{
    server.on("GET", "/authorize", [this](const RecordedRequest& r, const std::smatch&) { return authorize(r); });
    server.on("GET", "/signed-in", [this](const RecordedRequest& r, const std::smatch&) { return signedIn(r); });
}

FakeReply LocalSignInServer::authorize(const RecordedRequest& request) const
{
    auto query = queryParameters(request);
    // The state has to name the final address already here, since signedIn cuts it out of there.
    if (query["client_id"] != kClientId || query["response_type"] != "code" || query["code_challenge"].empty()
        || query["redirect_uri"] != ownPage() || !query["state"].starts_with("redirect_url="))
        return invalidRequest();
    const std::string code = encodeBase64(jsonText(_loginAnswer));
    // Base64 may hold '+' and '=', which a query would garble unescaped.
    return redirectTo(ownPage() + "?code=" + percentEncode(code) + "&state=" + percentEncode(query["state"]));
}

FakeReply LocalSignInServer::signedIn(const RecordedRequest& request) const
{
    auto query = queryParameters(request);
    const std::string& state = query["state"];
    if (!state.starts_with("redirect_url=") || query["code"].empty())
        return invalidRequest();
    // 13 is the length of "redirect_url=": in "redirect_url=abc&x=1" the '&' is at 16, so 3
    // characters, "abc", are taken. Without an '&' the count is huge and substr stops at the end.
    const std::string address = state.substr(13, state.find('&') - 13);
    return redirectTo(address + "?code=" + percentEncode(query["code"]) + "&state=" + percentEncode(state));
}

}  // namespace plexar::test
