#include "auth/oauth2_credentials.h"

#include <sstream>

#include "util/json.h"
#include "util/text_basics.h"

namespace plexar {

Result<OAuth2Credentials> OAuth2Credentials::fromTokenReply(const std::string& body,
                                                            std::chrono::system_clock::time_point now) {
    const Json reply = Json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!reply.is_object()) return Error{"The token reply is not a JSON object"};
    const auto text = [&](const char* key) -> std::optional<std::string> {
        if (!reply.contains(key) || !reply.at(key).is_string()) return std::nullopt;
        return reply.at(key).get<std::string>();
    };
    const auto accessToken = text("access_token");
    if (!accessToken || accessToken->empty()) return Error{"The token reply carries no access token"};
    const std::string tokenType = toLowerText(text("token_type").value_or("bearer"));
    if (tokenType != "bearer") return Error{"The token reply carries an unsupported token type: " + tokenType};

    OAuth2Credentials credentials;
    credentials.accessToken = *accessToken;
    credentials.refreshToken = text("refresh_token");
    credentials.idToken = text("id_token");
    if (reply.contains("expires_in") && reply.at("expires_in").is_number())
        credentials.expiry = now + std::chrono::seconds(reply.at("expires_in").get<std::int64_t>());
    if (const auto scope = text("scope")) {
        std::istringstream words(*scope);
        for (std::string word; words >> word;) credentials.scopes.push_back(word);
    }
    return credentials;
}

}  // namespace plexar
