/*
 * Gives administrator job tests a state holder wired to a temporary database and to services the
 * test can steer. jobServices bundles the parts, newCubit builds a holder on them and records what
 * it publishes, and published() drains that record for comparison. The bundle points into the
 * fixture, so a holder must not outlive it.
 */
#pragma once
// A home for the administrator jobs: a fresh database in the core services, export
// folders, settings in memory, a launcher whose answer the test sets, and a state holder
// whose every published state is kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "admin/app_actions_cubit.h"
#include "admin/local_server_launcher.h"
#include "generation/generation_job_service.h"
#include "services/preference_store.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/file_utils.h"

namespace plexar::test {

// A default answer means success, so jobs that start the server succeed until a test sets an
// Error. The counter goes up whatever the answer is.
class FakeLauncher final : public LocalServerLauncher {
public:
    Result<> answer;
    int starts = 0;
    Result<> start() override
    {
        ++starts;
        return answer;
    }
};

class AdminJobsTest : public ::testing::Test {
protected:
    AdminJobServices jobServices(DbConnection& database)
    {
        Session& session = test::session();
        return {&database, scope.services.transport, &files, &prefs, session.services().secrets.get(), launcher,
                ConfigurationSources::of(session.services(), session.prefs()),
                std::make_shared<GenerationJobService>(GenerationJobParts{DescriptionSource::of(session),
                                                                          session.definitions(), session.randomSource(),
                                                                          session.actionParameters()})};
    }
    std::unique_ptr<AppActionsCubit> newCubit(DbConnection& database)
    {
        auto made = std::make_unique<AppActionsCubit>(nullptr, Json::object(), jobServices(database));
        // The holder gets no content service, which is enough for jobs; loading the form content
        // needs one. The callback captures the fixture, not the holder.
        made->subscribe([this](const AppActionsState& state) { states.push_back(state); });
        return made;
    }

    // The kinds and messages published since the last call, as "Kind: message" lines.
    std::vector<std::string> published()
    {
        std::vector<std::string> lines;
        for (const auto& state : states)
            lines.push_back(std::string(toValue(state.kind)) + ": " + state.message);
        // Clearing here makes each call return only what was published since the one before.
        // Checks that read states directly must come first.
        states.clear();
        return lines;
    }
    Json rows(const std::string& sql) { return *db.findBySQL(sql); }
    std::int64_t insert(std::string_view table, Json row)
    {
        auto id = db.insertObject(table, row);
        EXPECT_TRUE(id && *id) << table;
        // Both a failed insert and a missing id fail the test without stopping it, and -1 stands
        // in for the id.
        return id && *id ? **id : -1;
    }

    // The order of these members matters. scope needs the path of home, db refers into scope, and
    // cubit comes last because newCubit uses files, prefs, launcher and states. Destruction runs
    // the other way, so the holder goes before everything it points to.
    TempDir home;
    ScopedServices scope{home.path()};
    DbConnection& db = *scope.services.database;
    FileUtils files{PlatformDirs::under(home / "out")};
    InMemoryPreferenceStore prefs;
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
    std::vector<AppActionsState> states;
    std::unique_ptr<AppActionsCubit> cubit = newCubit(db);
};

}  // namespace plexar::test
