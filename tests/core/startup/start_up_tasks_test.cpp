#include "startup/start_up_tasks.h"

#include <gtest/gtest.h>

#include "session/session.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"

namespace plexar {
namespace {

TEST(StartUpTasksTest, ChooseTheCatalogueUntilAnInstalledApplicationHasAnInstance)
{
    test::InstanceHome home;
    const Result<bool> first = runStartUpTasks(test::session());
    ASSERT_TRUE(first);
    EXPECT_EQ(startUpScreenFor(first), StartUpScreen::applicationCatalogue);

    // An instance whose application is not installed is not offered.
    test::TestInstance notInstalled;
    notInstalled.applicationCode = "ORACLE";
    test::InstanceHome::addInstance(notInstalled);
    EXPECT_TRUE(test::localData().executeSQL("UPDATE qorvane_application SET is_installed = 0"));
    EXPECT_EQ(startUpScreenFor(runStartUpTasks(test::session())), StartUpScreen::applicationCatalogue);

    EXPECT_TRUE(test::localData().executeSQL("UPDATE qorvane_application SET is_installed = 1 WHERE code = 'ORACLE'"));
    EXPECT_EQ(startUpScreenFor(runStartUpTasks(test::session())), StartUpScreen::homePage);
    ASSERT_TRUE(test::session().logins().loadedAppInstanceList());
    EXPECT_EQ(test::session().logins().loadedAppInstanceList()->size(), 1u);
}

TEST(StartUpTasksTest, ADatabaseThatCannotOpenGivesTheFailureCard)
{
    test::TempDir home;
    const test::ScopedServices services(
        [&](CoreServices& core) { core.database = test::databaseIn(home.path(), home / "no-assets"); });
    const Result<bool> tasks = runStartUpTasks(test::session());
    EXPECT_FALSE(tasks);
    EXPECT_EQ(startUpScreenFor(tasks), StartUpScreen::failureCard);
}

}  // namespace
}  // namespace plexar
