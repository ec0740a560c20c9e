#include "session/session.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "backend/local_schedule_program.h"
#include "backend/rest_service.h"
#include "session/current_session.h"
#include "state/global_states.h"
#include "util/form_screen_utils.h"

namespace plexar {
namespace {

// What one session learns stays in it: another session on the same services starts from the
// start values and makes clients and helpers of its own; the first finds its own again.
TEST(SessionTest, TwoSessionsKeepSeparateState)
{
    const AppInstance instance({.id = 3, .type = EntityType::serviceNow, .hostName = "https://sn.example"});
    Session& first = currentSession();
    first.settings.perPage = 25;
    GlobalStates::storeLoginSession(EntityType::serviceNow, {"ann", "secret", instance});
    first.caches.formData = Json{{"order", 1}};
    FormScreenUtils::formMessage().set("Saved");
    const std::shared_ptr<RestService> firstClient = RestService::init(instance);
    const LocalScheduleProgram* firstProgram = &LocalScheduleProgram::shared();
    const std::int64_t firstId = GlobalStates::getNextUniqueId(100);

    {
        Session second;
        const CurrentSessionScope current(second);
        ASSERT_TRUE(second.installServices(first.services()));
        EXPECT_EQ(currentSession().settings.perPage, GlobalSettings{}.perPage);
        EXPECT_FALSE(GlobalStates::getLoginSession(EntityType::serviceNow));
        EXPECT_EQ(currentSession().caches.formData, Json::object());
        EXPECT_EQ(FormScreenUtils::formMessage().value(), "");
        EXPECT_NE(RestService::init(instance), firstClient);
        EXPECT_NE(&LocalScheduleProgram::shared(), firstProgram);
        EXPECT_EQ(GlobalStates::getNextUniqueId(100), firstId) << "ids are unique within a session";
    }

    EXPECT_EQ(&currentSession(), &first);
    EXPECT_EQ(first.settings.perPage, 25);
    ASSERT_TRUE(GlobalStates::getLoginSession(EntityType::serviceNow));
    EXPECT_EQ(GlobalStates::getLoginSession(EntityType::serviceNow)->username, "ann");
    EXPECT_EQ(first.caches.formData, (Json{{"order", 1}}));
    EXPECT_EQ(FormScreenUtils::formMessage().value(), "Saved");
    EXPECT_EQ(RestService::init(instance), firstClient);
    EXPECT_EQ(&LocalScheduleProgram::shared(), firstProgram);
}

// A session without services refuses to hand them out; dropping them drops what was made
// from them.
TEST(SessionTest, ServicesAreInstalledDroppedAndReplacedWithWhatWasMadeFromThem)
{
    Session bare;
    EXPECT_FALSE(bare.hasServices());
    EXPECT_THROW(static_cast<void>(bare.services()), std::logic_error);

    const CoreServices services = currentSession().services();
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

}  // namespace
}  // namespace plexar
