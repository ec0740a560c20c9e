#pragma once
// The session and core services of the tests. Every test runs in a fresh session of its own
// on the base services: a database in a folder of the run, libcurl, in-memory secrets, the
// bundled assets, posting and output unavailable, no JavaScript engine and a launcher that
// opens nothing. A test that needs other services changes them for its own lifetime with
// ScopedServices (a fresh database in its own home, a fake transport, ...); when it ends,
// the services it replaced are installed again, so scopes nest.
#include <filesystem>
#include <functional>
#include <memory>

#include "backend/rest_service.h"
#include "services/core_services.h"
#include "session/local_data.h"

namespace plexar {
class DbConnection;
class SecretStore;
class Session;
}

namespace plexar::test {

// The session of the running test.
Session& session();
// The local tables of the running test's session.
LocalDataRepository localData();
// The log of the running test's services.
const Log& log();
// The REST clients of the running test's session.
RestClients restClients();

// A new database below `home`, made from the bundled initial database (or from the
// assets below `assetRoot`), writing to the log of the running test's services.
std::shared_ptr<DbConnection> databaseIn(const std::filesystem::path& home);
std::shared_ptr<DbConnection> databaseIn(const std::filesystem::path& home, const std::filesystem::path& assetRoot);

class ScopedServices {
public:
    using Change = std::function<void(CoreServices&)>;
    // The installed services with `change` applied, installed until the end of this object.
    explicit ScopedServices(const Change& change);
    // The installed services with a fresh database, folders and in-memory secrets below `home`.
    explicit ScopedServices(const std::filesystem::path& home, const Change& change = {});
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

    // Changes the installed services (a later part of a test).
    void change(const Change& change);

    CoreServices services;

private:
    CoreServices _previous;
};

}  // namespace plexar::test
