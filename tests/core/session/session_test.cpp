/*
 * Checks that a session owns what it learns and what it makes, and that its installed services can
 * be dropped or swapped. The sessions built here borrow the services of the shared test session,
 * so two sessions differ in their own state and not in what they run on. One test fills the first
 * session, looks at the second and then at the first again; another counts the calls of a factory
 * to see when cached parts are rebuilt. The last one follows a log line to its sink.
 */
#include "session/session.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "session/action_parameters.h"
#include "backend/rest_service.h"
#include "services/js_engine.h"
#include "services/preference_store.h"
#include "support/test_services.h"
#include "support/settings_setup.h"

namespace plexar {
namespace {

// What one session learns stays in it: another session on the same services starts from the
// start values and has clients and parts of its own; the first finds its own again.
TEST(SessionTest, TwoSessionsKeepSeparateState)
{
    const AppInstance instance({.id = 3, .type = EntityType::serviceNow, .hostName = "https://sn.example"});
    Session& first = test::session();
    test::readIntoSettings(first, {{"SearchResultLimit", "25"}});
    first.logins().storeLoginSession(EntityType::serviceNow, {"ann", "secret", instance});
    first.replies().keepDataReadAt("order", 1);
    first.actionParameters().setText("MakeHidden_fieldName", "SUPPLIER_ID");
    first.formMessages().show("Saved", kWhite);
    // Kept for comparison: while this pointer is held the client stays alive, so a client made
    // later cannot have the same address.
    const std::shared_ptr<RestService> firstClient = RestClients::of(first).clientOf(instance);
    const std::int64_t firstId = first.getNextUniqueId(100);

    {
        // The inner scope ends the second session before the first is looked at again, so the
        // checks below also show that its destruction leaves the first alone.
        Session second(std::make_unique<InMemoryPreferenceStore>());
        ASSERT_TRUE(second.installServices(first.services()));
        EXPECT_EQ(second.settings().perPage(), GlobalSettings{}.perPage());
        EXPECT_FALSE(second.logins().getLoginSession(EntityType::serviceNow));
        EXPECT_EQ(second.replies().dataReadAt("order"), nullptr);
        EXPECT_EQ(second.actionParameters().text("MakeHidden_fieldName"), "");
        EXPECT_EQ(second.formMessages().text(), "");
        EXPECT_NE(RestClients::of(second).clientOf(instance), firstClient);
        EXPECT_EQ(second.getNextUniqueId(100), firstId) << "ids are unique within a session";
    }

    EXPECT_EQ(first.settings().perPage(), 25);
    ASSERT_TRUE(first.logins().getLoginSession(EntityType::serviceNow));
    EXPECT_EQ(first.logins().getLoginSession(EntityType::serviceNow)->username, "ann");
    ASSERT_TRUE(first.replies().dataReadAt("order"));
    EXPECT_EQ(*first.replies().dataReadAt("order"), 1);
    EXPECT_EQ(first.actionParameters().text("MakeHidden_fieldName"), "SUPPLIER_ID");
    EXPECT_EQ(first.formMessages().text(), "Saved");
    EXPECT_EQ(RestClients::of(first).clientOf(instance), firstClient);
}

// A session without services refuses to hand them out; dropping or replacing them drops what
// was made from them: the REST clients and the JavaScript engine are made again.
TEST(SessionTest, ServicesAreInstalledDroppedAndReplacedWithWhatWasMadeFromThem)
{
    Session bare(std::make_unique<InMemoryPreferenceStore>());
    EXPECT_FALSE(bare.hasServices());
    EXPECT_THROW(static_cast<void>(bare.services()), std::logic_error);

    int engines = 0;
    // A copy is changed, so the counting factory does not reach the shared test session.
    CoreServices services = test::session().services();
    services.javaScript = [&engines](const PreferenceStore&, std::shared_ptr<const Log>) {
        ++engines;
        return std::unique_ptr<JsDeviceConfig>();
    };
    const AppInstance instance({.id = 3, .type = EntityType::serviceNow, .hostName = "https://sn.example"});
    ASSERT_TRUE(bare.installServices(services));
    const std::shared_ptr<RestService> client = RestClients::of(bare).clientOf(instance);
    EXPECT_EQ(bare.javaScript().engine(), nullptr) << "the factory made none";
    EXPECT_EQ(RestClients::of(bare).clientOf(instance), client);
    // Null is a result worth keeping: were it taken for "not made yet", this second call would run
    // the factory again and the count would be 2.
    EXPECT_EQ(bare.javaScript().engine(), nullptr);
    EXPECT_EQ(engines, 1) << "made once, on first use";

    bare.dropServices();
    EXPECT_FALSE(bare.hasServices());
    ASSERT_TRUE(bare.installServices(services));
    EXPECT_NE(RestClients::of(bare).clientOf(instance), client);
    // Called for its effect: the engine is made on demand, so the count moves from 1 to 2 only
    // when it is asked for.
    bare.javaScript().engine();
    EXPECT_EQ(engines, 2) << "the engine of the dropped services is made again";

    ASSERT_TRUE(bare.installServices(services));
    bare.javaScript().engine();
    EXPECT_EQ(engines, 3) << "installing other services drops it too";
}

// What the core logs through the session goes to the log of the services installed now.
TEST(SessionTest, LogLinesGoToTheLogOfTheInstalledServices)
{
    std::vector<std::string> lines;
    // lines is declared first and so destroyed last, since the sink writes to it by reference.
    const test::ScopedServices services([&lines](CoreServices& core) {
        core.log = std::make_shared<Log>();
        core.log->replaceSink([&lines](std::string_view line) { lines.emplace_back(line); });
    });
    test::session().log("a line of the run");
    EXPECT_EQ(lines, std::vector<std::string>{"a line of the run"});
}

}  // namespace
}  // namespace plexar
