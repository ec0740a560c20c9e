/*
 * Takes the token out of a sign-in's answer and has the instance's service vouch for it.
 * readLocalSignInAnswer works on the query alone and sends nothing; confirmTokenWithService sends
 * up to two GET requests to one address, first without the token and then with it. The token is
 * confirmed when the first is refused and the second succeeds. Reading has to come before
 * confirming, as it checks that the token fits the header line built from it.
 */
#include "auth/local_sign_in_answer.h"

#include <algorithm>
#include <optional>

#include "backend/entity_urls.h"
#include "backend/request_origin.h"
#include "util/base64.h"
#include "util/bounded_json.h"
#include "util/string_extension.h"
#include "util/url_join.h"

namespace plexar {
namespace {

bool isRefusal(int status)
{
    return status == 401 || status == 403;
}

// The root of the instance's REST API; none without a Host Name.
std::optional<std::string> apiRootOf(const AppInstance& instance)
{
    if (!StringExtension::isNotNull(instance.hostName))
        return std::nullopt;
    return joinUrl({*instance.hostName, applicationBasePath(&instance).value_or("")});
}

}  // namespace

Result<LocalSignInAnswer> readLocalSignInAnswer(const QueryParams& answer)
{
    const auto code = answer.find("code");
    if (code == answer.end())
        return Error{"The answer carries no authorization code"};
    // "ab+/" arrives as "ab /" when the query's reader takes "+" for a space. The Base64 alphabet
    // has no space, so each one can be turned back without doubt.
    std::string base64 = code->second;
    std::replace(base64.begin(), base64.end(), ' ', '+');  // a "+" left unescaped in the query
    const auto bytes = decodeBase64(base64);
    if (!bytes)
        return Error{"The login answer is not Base64: " + bytes.error()};
    auto read = parseBoundedJson(*bytes);
    if (!read)
        return Error{"The login answer is not a JSON object: " + read.error()};
    if (!read->is_object())
        return Error{"The login answer is not a JSON object"};
    // A missing token and a null one share a message; a number or an object gets its own below,
    // before get<std::string>() would throw on it.
    const Json* token = read->contains("token") ? &read->at("token") : nullptr;
    if (!token || token->is_null())
        return Error{"The login answer carries no token"};
    if (!token->is_string())
        return Error{"The login answer's token is not text"};
    // A copy, because `token` points into the JSON that is moved into the result at the end.
    std::string text = token->get<std::string>();
    if (text.empty())
        return Error{"The login answer carries no token"};
    if (!fitsHeaderLine(text))
        return Error{"The login answer's token holds a line break or a NUL character; it is refused"};
    return LocalSignInAnswer{std::move(*read), std::move(text)};
}

Result<> confirmTokenWithService(HttpTransport& transport, const AppInstance& instance, const std::string& token)
{
    // Both checks of the address come before the first request, so nothing is sent for an instance
    // that fails them.
    const auto root = apiRootOf(instance);
    if (!root)
        return Error{"The instance has no Host Name, where its service would confirm the sign-in"};
    const auto origin = checkedOriginOf(*root);
    if (!origin)
        return Error{"The instance's Host Name cannot confirm the sign-in: " + origin.error()};
    const std::string where = " at " + shownOrigin(*origin);
    const auto ask = [&](HttpHeaders headers) -> Result<HttpResponse> {
        auto answered = transport.send({.method = "GET", .url = *root, .headers = std::move(headers)});
        if (!answered)
            return Error{"The service" + where + " could not be asked to confirm the sign-in: " + answered.error()};
        // An answer from another address (a sign-on page the service sent the request on
        // to, even on its own host) says nothing of the token.
        if (!answered->url.empty() && answered->url != *root)
            return Error{"The service" + where + " sends the confirmation of the sign-in on to another address"};
        // A 5xx is sorted out here for both requests, so that a service in trouble is not taken
        // for one that judged the token.
        if (answered->statusCode >= 500)
            return Error{"The service" + where + " could not confirm the sign-in now (HTTP "
                         + std::to_string(answered->statusCode) + "): try again later"};
        return answered;
    };

    const auto anyone = ask({{"Accept", "application/json"}});
    if (!anyone)
        return Error{anyone.error()};
    // Were the answer 200 without a token, a 200 with one would prove nothing, so the token is not
    // even sent.
    if (!isRefusal(anyone->statusCode))
        return Error{"The service" + where + " answers without a sign-in too (HTTP " + std::to_string(anyone->statusCode)
                     + "), so it cannot confirm the sign-in's token"};
    // Differs from the first request in the Authorization header alone, so a changed answer is
    // owed to the token. 401 and then 200 confirms it; 401 and then 404 does not.
    const auto signedIn = ask({{"Accept", "application/json"}, {"Authorization", "Bearer " + token}});
    if (!signedIn)
        return Error{signedIn.error()};
    if (isRefusal(signedIn->statusCode))
        return Error{"The service" + where + " does not accept the token of the sign-in's answer (HTTP "
                     + std::to_string(signedIn->statusCode) + "): the answer is not taken"};
    // Only a success vouches for the token: a service may answer a token it does not know
    // with 400, 404, 405, 429 or a redirect as well as with 401.
    if (!signedIn->isSuccess())
        return Error{"The service" + where + " answers the token of the sign-in's answer with HTTP "
                     + std::to_string(signedIn->statusCode) + ", not with a success: the answer is not taken"};
    return {};
}

}  // namespace plexar
