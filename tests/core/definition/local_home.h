#pragma once
// The bundled initial database in a temporary home, as the session's database, with
// fresh process-wide state; both are put back at the end.
#include <memory>

#include "services/asset_reader.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/platform_dirs.h"

namespace plexar::test {

class LocalHome {
public:
    LocalHome()
    {
        services.emplace(_home.path());
    }
    ~LocalHome()
    {
        services.reset();
    }
    LocalHome(const LocalHome&) = delete;
    LocalHome& operator=(const LocalHome&) = delete;

private:
    TempDir _home;
    std::optional<ScopedServices> services;
};

}  // namespace plexar::test
