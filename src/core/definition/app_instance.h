#pragma once
// One configured connection to a back-end (a row of app_instance): the kind of back-end,
// where it is reached and how requests are authenticated.
//
// The password, the API key (login_key) and the OAuth client secret are secrets: they
// are kept in a SecretStore under the instance's code, not in the database, and
// `toString` masks them. The repository of the table moves them with the helpers below.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/generic_entity.h"
#include "definition/qorvane_application.h"
#include "definition/rest_type.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class SecretStore;

struct AppInstance : GenericEntity {
    static constexpr std::string_view kClassName = "AppInstance";
    static constexpr std::string_view kTableName = "app_instance";
    // The columns holding secrets; each is kept in the secret store under its column name.
    static constexpr std::array<std::string_view, 3> kSecretColumns = {"password", "login_key", "secret"};

    // The fields an instance can be made with; the others start empty.
    struct Params {
        std::optional<std::int64_t> id{};
        std::optional<EntityType> type{};
        std::optional<std::string> instanceName{};
        std::optional<std::string> instanceCode{};
        std::optional<std::string> hostName{};
        std::optional<std::int64_t> hostPort{};
        std::optional<AuthorizationType> authorizationType{};
        std::optional<std::string> loginUrl{};
    };

    // --- Columns, in table order ---
    std::optional<std::int64_t> id;
    std::optional<EntityType> type;
    std::optional<std::string> instanceName;
    std::optional<std::string> instanceCode;
    std::optional<std::string> restTypeCode;
    std::optional<std::int64_t> sequence;
    std::optional<std::string> icon;
    std::optional<std::string> description;
    std::optional<std::string> hostName;  // the scheme included
    std::optional<std::string> baseApi;
    std::optional<AuthorizationType> authorizationType;
    std::optional<std::string> userName;
    std::optional<std::string> password;  // secret
    std::optional<std::string> loginKey;  // secret: the API key
    std::optional<std::string> loginUrl;
    std::optional<std::string> authorizationEndPoint;
    std::optional<std::string> tokenEndPoint;
    std::optional<std::string> identifier;  // OAuth client id
    std::optional<std::string> secret;      // secret: the OAuth client secret
    std::optional<std::int64_t> hostPort;
    std::optional<std::string> redirectUrl;
    std::optional<std::string> applicationCode;
    std::optional<std::string> dashboardName;
    std::optional<std::string> authScopes;
    std::optional<std::string> desktopRedirectUrl;

    // --- Run-time state, never stored ---
    std::optional<std::string> token;    // access token of an OAuth login, or the JWT
    std::optional<std::string> idToken;  // identity token of an OAuth login
    Json oauthResponseParameters = Json::object();
    std::optional<QorvaneApplication> application;  // the application of applicationCode
    std::optional<RestType> restType;               // the REST dialect record of restTypeCode

    AppInstance();
    explicit AppInstance(const Params& params);

    static const std::vector<std::string>& columnNames();
    // From a row (column names) or a JSON map (camelCase keys). Entries are visited in
    // the map's order, the last naming a field winning, with these exceptions: the port
    // under "host_port" wins over "hostPort" when numeric, and the authorization type is
    // read from "authorization_type" whenever that key is present (even as null).
    static AppInstance fromMap(const Json& map);

    // Secrets masked: a kept secret shows as "****".
    std::string toString() const;

    bool operator==(const AppInstance&) const = default;

    // --- Secrets (app_instance_secrets.cpp) ---

    // A copy whose secret fields hold what the store keeps under the instance's code; a
    // secret the store does not keep leaves the field as it was read.
    AppInstance withSecretsFrom(SecretStore& store) const;
    // The row to write for app_instance: `row` with every secret column it names (by
    // column or camelCase key) emptied, their values moved into the store under the row's
    // instance code. A secret given as null or empty text is removed from the store;
    // secrets the row does not name are left alone. Fails when the row gives a secret but
    // no instance code, or when the store refuses a secret (those handled before it stay
    // handled); the row must then not be written. When an edit also changes the code,
    // move the secrets first (moveSecrets).
    static Result<Json> toStoredRow(const Json& row, SecretStore& store);
    // After an instance's code changed: its secrets now live under the new code, and
    // nothing is left under the old one. Each secret is written under the new code before
    // it is removed from the old, so a failure loses none.
    static Result<> moveSecrets(SecretStore& store, const std::string& oldCode, const std::string& newCode);
    // After an instance was deleted: nothing is left under its code.
    static Result<> forgetSecrets(SecretStore& store, const std::string& instanceCode);
};

}  // namespace plexar
