#include "auth/oauth2_credentials.h"

#include <algorithm>
#include <sstream>

#include "services/http_transport.h"
#include "util/bounded_json.h"
#include "util/server_words.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// "expires_in" as a lifetime: a negative one has expired, a longer one than a year is
// taken as a year (a double that large would not fit the clock's arithmetic).
std::chrono::seconds lifetimeOf(const Json& expiresIn)
{
    const double seconds = std::clamp(expiresIn.get<double>(), 0.0, double(OAuth2Credentials::kLongestLifetime.count()));
    return std::chrono::seconds(static_cast<std::chrono::seconds::rep>(seconds));
}

}  // namespace

Result<OAuth2Credentials> OAuth2Credentials::fromTokenReply(const std::string& body,
                                                            std::chrono::system_clock::time_point now) {
    const auto read = parseBoundedJson(body);
    if (!read) return Error{"The token reply cannot be read: " + read.error()};
    const Json& reply = *read;
    if (!reply.is_object()) return Error{"The token reply is not a JSON object"};
    const auto text = [&](const char* key) -> std::optional<std::string> {
        if (!reply.contains(key) || !reply.at(key).is_string()) return std::nullopt;
        return reply.at(key).get<std::string>();
    };
    const auto accessToken = text("access_token");
    if (!accessToken || accessToken->empty()) return Error{"The token reply carries no access token"};
    // Either token may travel in a header line (some instances send the identity token as
    // their bearer): a line break in it would add header lines.
    const std::optional<std::string> idToken = text("id_token");
    if (!fitsHeaderLine(*accessToken))
        return Error{"The token reply's access token holds a line break or a NUL character; it is refused"};
    if (idToken && !fitsHeaderLine(*idToken))
        return Error{"The token reply's identity token holds a line break or a NUL character; it is refused"};
    const std::string tokenType = toLowerText(text("token_type").value_or("bearer"));
    if (tokenType != "bearer")
        return Error{"The token reply carries an unsupported token type: " + shownServerWords(tokenType)};

    OAuth2Credentials credentials;
    credentials.accessToken = *accessToken;
    credentials.refreshToken = text("refresh_token");
    credentials.idToken = idToken;
    if (reply.contains("expires_in") && reply.at("expires_in").is_number())
        credentials.expiry = now + lifetimeOf(reply.at("expires_in"));
    if (const auto scope = text("scope")) {
        std::istringstream words(*scope);
        for (std::string word; words >> word;) credentials.scopes.push_back(word);
    }
    return credentials;
}

}  // namespace plexar
