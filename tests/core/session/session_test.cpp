#include "session/session.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "backend/local_schedule_program.h"
#include "backend/rest_service.h"
#include "services/preference_store.h"
#include "support/test_services.h"
#include "support/settings_setup.h"

namespace plexar {
namespace {

// What one session learns stays in it: another session on the same services starts from the
// start values and makes clients and helpers of its own; the first finds its own again.
TEST(SessionTest, TwoSessionsKeepSeparateState)
{
    const AppInstance instance({.id = 3, .type = EntityType::serviceNow, .hostName = "https://sn.example"});
    Session& first = test::session();
    test::readIntoSettings(first, {{"SearchResultLimit", "25"}});
    first.logins().storeLoginSession(EntityType::serviceNow, {"ann", "secret", instance});
    first.replies().keepDataReadAt("order", 1);
    first.formMessages().show("Saved", kWhite);
    const std::shared_ptr<RestService> firstClient = RestService::init(first, instance);
    const LocalScheduleProgram* firstProgram = &LocalScheduleProgram::of(first);
    const std::int64_t firstId = first.getNextUniqueId(100);

    {
        Session second(std::make_unique<InMemoryPreferenceStore>());
        ASSERT_TRUE(second.installServices(first.services()));
        EXPECT_EQ(second.settings().perPage(), GlobalSettings{}.perPage());
        EXPECT_FALSE(second.logins().getLoginSession(EntityType::serviceNow));
        EXPECT_EQ(second.replies().genericDataCacheWithUrl(), Json::object());
        EXPECT_EQ(second.formMessages().text(), "");
        EXPECT_NE(RestService::init(second, instance), firstClient);
        EXPECT_NE(&LocalScheduleProgram::of(second), firstProgram);
        EXPECT_EQ(second.getNextUniqueId(100), firstId) << "ids are unique within a session";
    }

    EXPECT_EQ(first.settings().perPage(), 25);
    ASSERT_TRUE(first.logins().getLoginSession(EntityType::serviceNow));
    EXPECT_EQ(first.logins().getLoginSession(EntityType::serviceNow)->username, "ann");
    EXPECT_EQ(first.replies().genericDataCacheWithUrl(), (Json{{"order", 1}}));
    EXPECT_EQ(first.formMessages().text(), "Saved");
    EXPECT_EQ(RestService::init(first, instance), firstClient);
    EXPECT_EQ(&LocalScheduleProgram::of(first), firstProgram);
}

// A session without services refuses to hand them out; dropping them drops what was made
// from them.
TEST(SessionTest, ServicesAreInstalledDroppedAndReplacedWithWhatWasMadeFromThem)
{
    Session bare(std::make_unique<InMemoryPreferenceStore>());
    EXPECT_FALSE(bare.hasServices());
    EXPECT_THROW(static_cast<void>(bare.services()), std::logic_error);

    const CoreServices services = test::session().services();
    ASSERT_TRUE(bare.installServices(services));
    struct Made {};
    Made* made = &bare.madeFromServices<Made>([](const CoreServices&) { return std::make_shared<Made>(); });
    EXPECT_EQ(&bare.madeFromServices<Made>([](const CoreServices&) { return std::make_shared<Made>(); }), made);

    bare.dropServices();
    EXPECT_FALSE(bare.hasServices());
    ASSERT_TRUE(bare.installServices(services));
    int makes = 0;
    bare.madeFromServices<Made>([&makes](const CoreServices&) {
        ++makes;
        return std::make_shared<Made>();
    });
    EXPECT_EQ(makes, 1) << "the object made from the dropped services is made again";
}

// What the core logs through the session goes to the log of the services installed now.
TEST(SessionTest, LogLinesGoToTheLogOfTheInstalledServices)
{
    std::vector<std::string> lines;
    const test::ScopedServices services([&lines](CoreServices& core) {
        core.log = std::make_shared<Log>();
        core.log->replaceSink([&lines](std::string_view line) { lines.emplace_back(line); });
    });
    test::session().log("a line of the run");
    EXPECT_EQ(lines, std::vector<std::string>{"a line of the run"});
}

}  // namespace
}  // namespace plexar
