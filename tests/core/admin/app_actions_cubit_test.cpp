/*
 * Checks the states AppActionsCubit publishes while it loads its content and runs jobs.
 * ScriptedContent plays the content service: the test sets what it builds and reads back what it
 * received. Loading goes from the initial state to loaded or error, and a job from updating to its
 * outcome. The subscriptions append to the states of the fixture, which published() turns into
 * text and empties.
 */
#include "admin/app_actions_cubit.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/admin/admin_jobs_fixture.h"
#include "util/file_io.h"
#include "util/gzip.h"

namespace plexar {
namespace {

class ScriptedContent final : public AppActionsContent {
public:
    // Has to be set before the content is loaded; calling an empty std::function throws
    // std::bad_function_call.
    std::function<Result<ScreenParts>()> build;
    Json receivedValues;
    std::optional<std::string> receivedAction;

    Result<ScreenParts> getFormWidgets(const Json& formValues, const std::optional<std::string>& actionName) override
    {
        // Recorded before build() runs, so the arguments are kept even when the build throws.
        receivedValues = formValues;
        receivedAction = actionName;
        return build();
    }
};

ScreenParts twoBoxes()
{
    return {ActionBox{SubListContainerName::Server, {MenuFormField("Import Config From Server")}},
            ActionBox{SubListContainerName::Local, {MenuFormField("Export Config Locally")}}};
}

class AppActionsCubitTest : public test::AdminJobsTest {
protected:
    std::shared_ptr<ScriptedContent> content = std::make_shared<ScriptedContent>();
    AppActionsCubit loadedCubit()
    {
        content->build = [] { return Result<ScreenParts>(twoBoxes()); };
        AppActionsCubit made(content, Json{{"key", "value"}}, jobServices(db), "MakeHidden");
        // Subscribes before getAllData so that the initial state is caught too. The callback
        // captures the fixture and not the local holder, so it stays valid after the holder is
        // returned.
        made.subscribe([this](const AppActionsState& state) { states.push_back(state); });
        made.getAllData();
        return made;
    }
};

TEST_F(AppActionsCubitTest, OpeningPublishesInitialThenTheBuiltContent)
{
    auto holder = loadedCubit();

    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].kind, AppActionsStateKind::AppActionsInitial);
    EXPECT_EQ(states[1].kind, AppActionsStateKind::AppActionsLoaded);
    // These two checks end the test on failure, because the next line dereferences the parts and
    // reads the first one.
    ASSERT_TRUE(states[1].screenParts);
    ASSERT_EQ(states[1].screenParts->size(), 2u);
    EXPECT_EQ((*states[1].screenParts)[0].name, SubListContainerName::Server);
    EXPECT_EQ(content->receivedValues, (Json{{"key", "value"}}));
    EXPECT_EQ(content->receivedAction, "MakeHidden");
}

TEST_F(AppActionsCubitTest, ContentThatCannotBeBuiltIsTheErrorState)
{
    // One builder returns an error and the other throws. Both must end in the same state with the
    // same fixed message, so the cause does not appear in it.
    const std::function<Result<ScreenParts>()> builders[] = {
        [] { return Result<ScreenParts>(Error{"no applications loaded"}); },
        []() -> Result<ScreenParts> { throw std::runtime_error("an application without a code"); },
    };
    for (const auto& build : builders) {
        content->build = build;
        AppActionsCubit holder(content, Json::object(), jobServices(db));
        holder.getAllData();
        EXPECT_EQ(holder.state().kind, AppActionsStateKind::AppActionsError);
        EXPECT_EQ(holder.state().message, "Error in getting form data");
        EXPECT_FALSE(holder.state().screenParts);
    }
    // Without a content service, loading gives the error state instead of crashing. Jobs do not
    // need the service, as the holder of the fixture shows.
    AppActionsCubit withoutService(nullptr, Json::object(), jobServices(db));
    withoutService.getAllData();
    EXPECT_EQ(withoutService.state().kind, AppActionsStateKind::AppActionsError);
}

TEST_F(AppActionsCubitTest, JobsReportRunningThenOutcomeAndKeepTheContent)
{
    auto holder = loadedCubit();
    const auto content = holder.state().screenParts;
    // Drops the two states from loading, so that states[0] below is the first state of the export
    // job.
    states.clear();

    holder.exportDataBase();  // no export folder set
    launcher->answer = Error{"ebs: program not found"};
    holder.startLocalServer();
    launcher->answer = {};
    holder.startLocalServer();

    // This loop and the two index checks have to come before published(), which empties the list.
    // Keeping the parts in each state means the form stays available during and after a job, even
    // a failed one.
    for (const auto& state : states)
        EXPECT_EQ(state.screenParts, content);
    EXPECT_TRUE(states[0].isJobRunning());
    EXPECT_FALSE(states[1].isJobRunning());
    // Three jobs give two states each, and a failure does not block the next job. The export stops
    // before it touches the launcher, so only two starts are counted below.
    EXPECT_EQ(published(),
              (std::vector<std::string>{
                  "AppActionsUpdating: Export Database",
                  "AppActionsUpdateError: Error in getting form data : the database export folder is not set "
                  "(setting DbExportFolder)",
                  "AppActionsUpdating: Start Local Server",
                  "AppActionsUpdateError: Error in getting form data : ebs: program not found",
                  "AppActionsUpdating: Start Local Server",
                  "AppActionsUpdated: \nThe local server is started",
              }));
    EXPECT_EQ(launcher->starts, 2);
}

TEST_F(AppActionsCubitTest, AGeneratorJobWithoutGeneratorsFailsAsAJob)
{
    AdminJobServices services = jobServices(db);
    // The missing generators are noticed only once the job runs: the updating state comes first
    // and the failure follows as its outcome, not as an exception.
    services.generation = nullptr;
    AppActionsCubit holder(nullptr, Json::object(), std::move(services));
    holder.subscribe([this](const AppActionsState& state) { states.push_back(state); });

    holder.createRestApis("SHOP");

    EXPECT_EQ(published(), (std::vector<std::string>{
                               "AppActionsUpdating: Creating REST APIs",
                               "AppActionsUpdateError: Error in getting form data : the administrator jobs have no "
                               "generators",
                           }));
}

TEST_F(AppActionsCubitTest, DatabaseExportWritesTheInitialDatabaseText)
{
    const test::TempDir folder;
    // The export takes its source from the export folder itself, so the database file is placed
    // there, and the text file appears next to it.
    ASSERT_TRUE(writeFileAtomically(folder / "qorvane_erp.db", "database bytes"));
    prefs.setString("DbExportFolder", folder.path().string());

    cubit->exportDataBase();

    const auto written = folder / "qorvane_erp.txt";
    EXPECT_EQ(published(), (std::vector<std::string>{"AppActionsUpdating: Export Database",
                                                     "AppActionsUpdated: \nDocuments are successfully  exported to " +
                                                         written.string()}));
    // The .txt file holds gzip data, so it has to be decompressed before the comparison.
    EXPECT_EQ(*gzipDecompress(*readFile(written)), "database bytes");
}

TEST_F(AppActionsCubitTest, ASubscriberMayLeaveWhileHearingAState)
{
    int heard = 0;
    // Declared before the subscription because the callback reads it by reference; by the time the
    // job publishes, it holds the real id.
    int id = -1;
    id = cubit->subscribe([&](const AppActionsState&) {
        ++heard;
        cubit->unsubscribe(id);
    });
    cubit->startLocalServer();
    EXPECT_EQ(heard, 1);
    // The fixture subscribed earlier and must still hear both states, so one subscriber leaving in
    // the middle of a notification may not cut the others off.
    EXPECT_EQ(published().size(), 2u);
}

}  // namespace
}  // namespace plexar
