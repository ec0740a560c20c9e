/*
 * Runs the start-up tasks on a test session and checks which screen their Result leads to, along
 * with their clearing of leftover sign-in pages. The tasks read process-wide test services, so a
 * test puts its home, instances or replaced services in place before it calls runStartUpTasks.
 * startUpScreenFor then turns the Result into a screen: an error gives the failure card, while a
 * success gives the catalogue or the home page.
 */
#include "startup/start_up_tasks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "auth/launch_page.h"
#include "services/core_services.h"
#include "support/temp_dir.h"

#include "session/session.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"

namespace plexar {
namespace {

TEST(StartUpTasksTest, ChooseTheCatalogueUntilAnInstalledApplicationHasAnInstance)
{
    test::InstanceHome home;
    const Result<bool> first = runStartUpTasks(test::session());
    // This checks that the run succeeded, not which bool it carries; the screen check below covers
    // that.
    ASSERT_TRUE(first);
    EXPECT_EQ(startUpScreenFor(first), StartUpScreen::applicationCatalogue);

    // An instance whose application is not installed is not offered.
    test::TestInstance notInstalled;
    notInstalled.applicationCode = "ORACLE";
    test::InstanceHome::addInstance(notInstalled);
    // Clearing the flag on every row leaves the instance as the one thing that could wrongly lead
    // to the home page.
    EXPECT_TRUE(test::localData().executeSQL("UPDATE qorvane_application SET is_installed = 0"));
    EXPECT_EQ(startUpScreenFor(runStartUpTasks(test::session())), StartUpScreen::applicationCatalogue);

    EXPECT_TRUE(test::localData().executeSQL("UPDATE qorvane_application SET is_installed = 1 WHERE code = 'ORACLE'"));
    EXPECT_EQ(startUpScreenFor(runStartUpTasks(test::session())), StartUpScreen::homePage);
    // The list is tested before it is dereferenced. It holds one entry because ORACLE is both
    // installed again and has an instance.
    ASSERT_TRUE(test::session().logins().loadedAppInstanceList());
    EXPECT_EQ(test::session().logins().loadedAppInstanceList()->size(), 1u);
}

// A program ended mid-sign-in left its sign-in page: the next start removes it, and nothing
// else of the folder.
TEST(StartUpTasksTest, ASignInPageLeftByAnEndedProgramIsGoneAfterTheNextStart)
{
    test::InstanceHome instances;
    test::TempDir support;
    const auto folder = LaunchPage::folderIn(support.path());
    const auto left = LaunchPage::write(folder, "https://idp.test/authorize?state=s");
    ASSERT_TRUE(left) << left.error();
    const auto leftPath = left->path();
    const auto kept = leftPath.parent_path() / "kept.txt";
    std::filesystem::copy_file(leftPath, leftPath.parent_path() / "sign-in-copy.html");
    std::ofstream(kept) << "not a page";
    // The support folder must be redirected before the run, so that the tasks look where the page
    // was written.
    const test::ScopedServices services([&](CoreServices& core) { core.dirs.applicationSupport = support.path(); });
    ASSERT_TRUE(runStartUpTasks(test::session()));
    EXPECT_FALSE(std::filesystem::exists(leftPath));
    EXPECT_FALSE(std::filesystem::exists(folder / "sign-in-copy.html"));
    EXPECT_TRUE(std::filesystem::exists(kept));
}

TEST(StartUpTasksTest, ADatabaseThatCannotOpenGivesTheFailureCard)
{
    test::TempDir home;
    // The asset folder does not exist, so a first start has no database to copy and the opening
    // fails.
    const test::ScopedServices services(
        [&](CoreServices& core) { core.database = test::databaseIn(home.path(), home / "no-assets"); });
    const Result<bool> tasks = runStartUpTasks(test::session());
    EXPECT_FALSE(tasks);
    EXPECT_EQ(startUpScreenFor(tasks), StartUpScreen::failureCard);
}

}  // namespace
}  // namespace plexar
