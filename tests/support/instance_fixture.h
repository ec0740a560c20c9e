#pragma once
// A temporary home with the bundled initial database as the core services' database,
// in-memory secrets and fresh process-wide state, and a helper that stores a back-end instance
// whose application is installed, so that start-up offers it for login.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "definition/local_data_repository.h"
#include "session/session.h"
#include "util/common_utils.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/common_utils.h"

namespace plexar::test {

struct TestInstance {
    std::string name = "Oracle Test";
    std::string code = "OT";
    std::string type = "oracleCloud";
    std::string authorizationType = "JWT";
    std::string hostName = "http://127.0.0.1:1";
    std::optional<std::string> baseApi{};  // the version segment of Oracle Cloud paths
    std::optional<std::string> loginUrl{};
    std::optional<std::string> userName{};
    std::optional<std::string> password{};
    std::optional<std::string> loginKey{};
    std::optional<std::string> description{};
    std::string applicationCode = "ORACLE";
    // An OAuth2 client: its id and secret, the end points and the loopback redirect address.
    std::optional<std::string> identifier{};
    std::optional<std::string> secret{};
    std::optional<std::string> authorizationEndPoint{};
    std::optional<std::string> tokenEndPoint{};
    std::optional<std::string> desktopRedirectUrl{};
    std::optional<std::string> redirectUrl{};  // the local sign-in server's page
};

class InstanceHome {
public:
    InstanceHome() = default;
    InstanceHome(const InstanceHome&) = delete;
    InstanceHome& operator=(const InstanceHome&) = delete;

    // Stores the instance and marks its application installed; gives its id.
    static std::int64_t addInstance(const TestInstance& instance)
    {
        const auto optional = [](const std::optional<std::string>& value) { return value ? Json(*value) : Json(); };
        Json row = {{"type", instance.type},
                    {"instance_name", instance.name},
                    {"instance_code", instance.code},
                    {"rest_type_code", instance.type},
                    {"sequence", 1},
                    {"description", instance.description ? Json(*instance.description) : Json()},
                    {"host_name", instance.hostName},
                    {"base_api", instance.baseApi ? Json(*instance.baseApi) : Json()},
                    {"authorization_type", instance.authorizationType},
                    {"user_name", instance.userName ? Json(*instance.userName) : Json()},
                    {"password", instance.password ? Json(*instance.password) : Json()},
                    {"login_key", instance.loginKey ? Json(*instance.loginKey) : Json()},
                    {"login_url", instance.loginUrl ? Json(*instance.loginUrl) : Json()},
                    {"application_code", instance.applicationCode},
                    {"identifier", optional(instance.identifier)},
                    {"secret", optional(instance.secret)},
                    {"authorization_end_point", optional(instance.authorizationEndPoint)},
                    {"token_end_point", optional(instance.tokenEndPoint)},
                    {"desktop_redirect_url", optional(instance.desktopRedirectUrl)},
                    {"redirect_url", optional(instance.redirectUrl)}};
        EXPECT_TRUE(test::localData().executeSQL("UPDATE qorvane_application SET is_installed = 1 WHERE code = ?",
                                        {Json(instance.applicationCode)}));
        const auto stored = test::localData().saveEntity<AppInstance>(std::move(row), true);
        EXPECT_TRUE(stored) << stored.error();
        const Json saved = stored ? *stored : Json();
        return CommonUtils::getInt(saved.value("id", Json())).value_or(-1);
    }

    TempDir home;
    ScopedServices services{home.path()};
};

}  // namespace plexar::test
