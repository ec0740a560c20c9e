/*
 * Gives each test its own session through a gtest listener, and lets a test swap the session's
 * services for a while. The free functions look the session up at the moment of the call, so what
 * they return belongs to the test that is running then. Services reach a session by one route,
 * install(), which turns a refused installation into a test failure.
 */
#include "support/test_services.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "services/asset_reader.h"
#include "services/preference_store.h"
#include "services/secret_store.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "support/stand_in_services.h"
#include "support/temp_dir.h"

namespace plexar::test {
namespace {

const std::filesystem::path& runHome()
{
    // Static, so the first call makes the folder and later calls share its path.
    static const TempDir home;
    return home.path();
}

CoreServices baseServices()
{
    return standInServices(runHome(), PLEXAR_TEST_ASSET_ROOT);
}

void install(const CoreServices& services)
{
    if (const auto installed = session().installServices(services); !installed)
        ADD_FAILURE() << installed.error();
}

// Every test runs in a fresh session on the base services, made before the test's fixture
// is built and dropped after it is gone.
class FreshSessionPerTest final : public ::testing::EmptyTestEventListener {
public:
    Session& session() const
    {
        // Reached when test support is used outside a test, for example from a static initialiser.
        if (!_session)
            throw std::logic_error("No test is running");
        return *_session;
    }

    void OnTestStart(const ::testing::TestInfo&) override
    {
        _session = std::make_unique<Session>(std::make_unique<InMemoryPreferenceStore>());
        // install() goes through session(), so _session has to be set first.
        install(baseServices());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { _session.reset(); }

private:
    std::unique_ptr<Session> _session;
};

FreshSessionPerTest& freshSessions()
{
    // The static pointer makes the lambda run once, so the listener is appended only once.
    static FreshSessionPerTest* const listener = [] {
        auto* made = new FreshSessionPerTest;
        ::testing::UnitTest::GetInstance()->listeners().Append(made);  // the run owns it
        return made;
    }();
    return *listener;
}

// Initialising this constant registers the listener before the tests run. Were it first made by a
// session() call inside a test, that test's OnTestStart would be missed and the call would throw.
[[maybe_unused]] const bool kFreshSessions = (freshSessions(), true);

}  // namespace

Session& session()
{
    return freshSessions().session();
}

LocalDataRepository localData()
{
    return plexar::localData(session());
}

const Log& log()
{
    return *session().services().log;
}

RestClients restClients()
{
    return RestClients::of(session());
}

std::shared_ptr<DbConnection> databaseIn(const std::filesystem::path& home)
{
    return databaseIn(home, PLEXAR_TEST_ASSET_ROOT);
}

std::shared_ptr<DbConnection> databaseIn(const std::filesystem::path& home, const std::filesystem::path& assetRoot)
{
    return std::make_shared<DbConnection>(PlatformDirs::under(home), std::make_shared<FolderAssetReader>(assetRoot),
                                          session().services().log);
}

ScopedServices::ScopedServices(const Change& change) : services(session().services()), _previous(session().services())
{
    this->change(change);
}

ScopedServices::ScopedServices(const std::filesystem::path& home, const Change& change)
    : services(session().services()), _previous(session().services())
{
    services.dirs = PlatformDirs::under(home);
    // Nothing is installed yet, so this database takes the log of the services being replaced.
    services.database = databaseIn(home);
    services.secrets = std::make_shared<InMemorySecretStore>();
    this->change(change);
}

ScopedServices::~ScopedServices()
{
    // Scopes have to end in reverse order of their making, as locals and members do, or an outer
    // scope's services would be overwritten by an inner one's.
    install(_previous);
}

void ScopedServices::change(const Change& change)
{
    if (change)
        change(services);
    // Runs for an empty change too; the constructor with a home relies on this when no change is
    // given.
    install(services);
}

}  // namespace plexar::test
