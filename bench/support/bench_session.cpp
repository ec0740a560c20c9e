#include "bench_session.h"

#include <stdexcept>

#include "services/preference_store.h"
#include "support/stand_in_services.h"

namespace plexar::bench {

BenchSession::BenchSession(const std::function<void(CoreServices&)>& change)
    : session(std::make_unique<InMemoryPreferenceStore>())
{
    CoreServices services = test::standInServices(home.path(), PLEXAR_BENCH_ASSET_ROOT);
    if (change)
        change(services);
    if (const auto installed = session.installServices(std::move(services)); !installed)
        throw std::runtime_error(installed.error());
}

}  // namespace plexar::bench
