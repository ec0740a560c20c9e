#pragma once
// The session a benchmark of the store or the back-end roads runs in, as a test runs in
// its own: a fresh session on the stand-in services below a home of its own, gone with
// the benchmark's fixture.
#include <functional>

#include "services/core_services.h"
#include "session/session.h"
#include "support/temp_dir.h"

namespace plexar::bench {

struct BenchSession {
    // `change` adjusts the stand-in services before they are installed.
    explicit BenchSession(const std::function<void(CoreServices&)>& change = {});

    test::TempDir home;
    Session session;
};

}  // namespace plexar::bench
