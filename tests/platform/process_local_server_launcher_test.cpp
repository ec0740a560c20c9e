/*
 * Starts one program that exists and one that does not, and checks that the failed start returns
 * an error text.
 */
#include "platform/process_local_server_launcher.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(ProcessLocalServerLauncherTest, StartsTheProgramOrSaysWhyNot)
{
    EXPECT_TRUE(ProcessLocalServerLauncher("true").start());

    const auto missing = ProcessLocalServerLauncher("/nonexistent/ebs", {"--port", "1"}).start();
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().starts_with("/nonexistent/ebs: ")) << missing.error();
    // Longer than the prefix, so a reason must follow the path.
    EXPECT_GT(missing.error().size(), std::string("/nonexistent/ebs: ").size());
}

}  // namespace
}  // namespace plexar
