// Every URL the program builds from a bundled menu path has one "/" at every seam.
#include <gtest/gtest.h>

#include "backend/entity_urls.h"
#include "e2e/bundled_application.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

class BundledUrls : public ::testing::TestWithParam<const char*> {};

TEST_P(BundledUrls, NoDoubleSlashAfterTheScheme)
{
    BundledApplication application(GetParam());
    const std::vector<MenuPath> paths = application.menuPaths();
    // Without this an application with no menu paths would pass, as the loop would check nothing.
    ASSERT_FALSE(paths.empty());
    TestInstance stored;
    // Ends in a slash, so a path joined to it with a leading slash of its own would show as a
    // double one.
    stored.hostName = "https://erp.example.com/";
    AppInstance instance = application.logInWithToken(stored, "token", {{"realmId", "9341452"}});
    instance.baseApi = "11.13.18.05";
    for (const MenuPath& path : paths) {
        const std::shared_ptr<const EntityDefinition>& definition = path.entityDefinition;
        const std::optional<std::string> url = EntityUrls::getFullEntityUrl(test::session().settings(), &instance,
                                                                             definition.get());
        // Stops before the dereference below when no URL is built.
        ASSERT_TRUE(url) << path.pathCode.value_or("");
        // In an https address "://" is found at 5, so the search starts at 8, the host's first
        // letter, and passes over the scheme's own slashes.
        EXPECT_EQ(url->find("//", url->find("://") + 3), std::string::npos) << *url;
    }
}

INSTANTIATE_TEST_SUITE_P(Applications, BundledUrls,
                         ::testing::Values("ORACLE", "EBS", "SAP", "D365", "D365BC", "SERVICENOW", "SALESFORCE",
                                           "QUICKBOOKS"));

}  // namespace
}  // namespace plexar::test
