#pragma once
// A temporary home with the bundled initial database as the shared connection, in-memory
// secrets and fresh process-wide state, and a helper that stores a back-end instance
// whose application is installed, so that start-up offers it for login.
#include <memory>
#include <optional>
#include <string>

#include "platform/asset_reader.h"
#include "platform/platform_dirs.h"
#include "platform/secret_store.h"
#include "state/global_states.h"
#include "store/db_connection.h"
#include "store/instance_secret_rows.h"
#include "store/local_data_repository.h"
#include "util/common_utils.h"
#include "support/temp_dir.h"

namespace plexar::test {

struct InstanceSpec {
    std::string name = "Oracle Test";
    std::string code = "OT";
    std::string type = "oracleCloud";
    std::string authorizationType = "JWT";
    std::string hostName = "http://127.0.0.1:1";
    std::optional<std::string> loginUrl{};
    std::optional<std::string> userName{};
    std::optional<std::string> password{};
    std::optional<std::string> loginKey{};
    std::optional<std::string> description{};
    std::string applicationCode = "ORACLE";
};

class InstanceHome {
public:
    InstanceHome()
    {
        DbConnection::setShared(std::make_shared<DbConnection>(
            PlatformDirs::under(home.path()), std::make_shared<FolderAssetReader>(PLEXAR_TEST_ASSET_ROOT)));
        setInstanceSecretStore(std::make_shared<InMemorySecretStore>());
        GlobalStates::resetForTests();
    }
    ~InstanceHome()
    {
        GlobalStates::resetForTests();
        DbConnection::setShared(nullptr);
        setInstanceSecretStore(std::make_shared<InMemorySecretStore>());
    }
    InstanceHome(const InstanceHome&) = delete;
    InstanceHome& operator=(const InstanceHome&) = delete;

    // Stores the instance and marks its application installed; gives its id.
    static std::int64_t addInstance(const InstanceSpec& spec)
    {
        Json row = {{"type", spec.type},
                    {"instance_name", spec.name},
                    {"instance_code", spec.code},
                    {"rest_type_code", spec.type},
                    {"sequence", 1},
                    {"description", spec.description ? Json(*spec.description) : Json()},
                    {"host_name", spec.hostName},
                    {"authorization_type", spec.authorizationType},
                    {"user_name", spec.userName ? Json(*spec.userName) : Json()},
                    {"password", spec.password ? Json(*spec.password) : Json()},
                    {"login_key", spec.loginKey ? Json(*spec.loginKey) : Json()},
                    {"login_url", spec.loginUrl ? Json(*spec.loginUrl) : Json()},
                    {"application_code", spec.applicationCode}};
        LocalDataRepository::executeSQL("UPDATE qorvane_application SET is_installed = 1 WHERE code = ?",
                                        {Json(spec.applicationCode)});
        const Json saved = LocalDataRepository::saveEntity<AppInstance>(std::move(row), true).value_or(Json());
        return CommonUtils::getInt(saved.value("id", Json())).value_or(-1);
    }

    TempDir home;
};

}  // namespace plexar::test
