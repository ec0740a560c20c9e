/*
 * Checks how login instances are put together from the local tables. The first two tests call the
 * attach functions on plain vectors, without a database. The rest run on a fixture that builds its
 * services over a temporary home, writes rows with SQL and reads them back through ExistingRecords
 * or setAppAndInstances. The latter keeps its list in the session's logins, so what a call returns
 * depends on the calls before it in the same test and on the reload flag. The last test looks at
 * the same keep-once-found rule for print templates.
 */
#include <optional>

#include <gtest/gtest.h>

#include "definition/instance_secret_rows.h"
#include "definition/local_data_repository.h"
#include "services/asset_reader.h"
#include "services/secret_store.h"
#include "session/session.h"
#include "session/existing_records.h"
#include "session/app_instances.h"
#include "session/local_data.h"
#include "store/db_connection.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/platform_dirs.h"

namespace plexar {
namespace {

AppInstance withApplicationCode(std::optional<std::string> code)
{
    AppInstance instance;
    instance.applicationCode = std::move(code);
    return instance;
}

QorvaneApplication application(std::optional<std::string> code, std::string name, std::int64_t installed = 1)
{
    QorvaneApplication result;
    result.code = std::move(code);
    result.name = std::move(name);
    result.isInstalled = installed;
    return result;
}

TEST(ExistingRecordsTest, InstancesGetTheLastApplicationOfTheirCodeInAnyCase)
{
    // "ERP" and "erp" are the same key once case is ignored, and the later entry replaces the
    // earlier one, so an instance with "Erp" gets "second". An application without a code takes no
    // part, not even for an instance that has no code either.
    const std::vector<QorvaneApplication> applications = {
        application("ERP", "first"), application("erp", "second"), application(std::nullopt, "no code"),
        application("OTHER", "other")};
    std::vector<AppInstance> instances = {withApplicationCode("Erp"), withApplicationCode(std::nullopt),
                                          withApplicationCode("none")};
    ExistingRecords::attachApplications(instances, applications);
    ASSERT_TRUE(instances[0].application);
    EXPECT_EQ(instances[0].application->name, "second");
    EXPECT_FALSE(instances[1].application);
    EXPECT_FALSE(instances[2].application);
}

TEST(ExistingRecordsTest, InstancesGetTheRestTypeOfTheirLowerCaseCode)
{
    auto restType = [](std::optional<std::string> code, std::string name) {
        RestType type;
        type.restTypeCode = std::move(code);
        type.restTypeName = std::move(name);
        return type;
    };
    // Case is folded on the list's side only. "ORACLE" and "oracle" both end up under "oracle",
    // where the later one wins, while an instance's code is looked up as it stands. Were the list
    // not folded, the instance with "ORACLE" would find "first".
    const std::vector<RestType> restTypes = {restType("ORACLE", "first"), restType("oracle", "second"),
                                             restType(std::nullopt, "no code")};
    // The third instance keeps no rest type code and must not be paired with the rest type that
    // has none.
    std::vector<AppInstance> instances(3);
    instances[0].restTypeCode = "oracle";
    instances[1].restTypeCode = "ORACLE";  // capitals find none
    ExistingRecords::attachRestTypes(instances, restTypes);
    ASSERT_TRUE(instances[0].restType);
    EXPECT_EQ(instances[0].restType->restTypeName, "second");
    EXPECT_FALSE(instances[1].restType);
    EXPECT_FALSE(instances[2].restType);
}

// The bundled initial database in a temporary home, its instances and applications
// replaced by each test's own.
class InstanceRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The services have to exist before test::localData() is used, and they need the path of
        // the temporary home. The bundled rows are then removed, because the tests compare whole
        // lists of instance codes.
        services.emplace(home.path());
        EXPECT_TRUE(test::localData().executeSQL("DELETE FROM app_instance"));
        EXPECT_TRUE(test::localData().executeSQL("DELETE FROM qorvane_application"));
    }
    void TearDown() override
    {
        // Ends the services while the directory they work in still exists; home itself goes only
        // with the fixture.
        services.reset();
    }

    static void addInstance(const std::string& code, const std::string& applicationCode)
    {
        // The code doubles as the instance name, and the rest type, sequence and host are the same
        // for each row, so rows differ only in their code and application.
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO app_instance (type, instance_name, instance_code, rest_type_code, sequence, host_name,"
            " application_code) VALUES ('oracleCloud', ?, ?, 'ORACLE', 1, 'https://h.example', ?)",
            {code, code, applicationCode}));
    }
    static void addApplication(const std::string& code, int installed)
    {
        EXPECT_TRUE(test::localData().executeSQL("INSERT INTO qorvane_application (name, code, type, is_installed) VALUES (?, ?, 'oracleCloud', ?)",
                                        {code, code, installed}));
    }
    // The instances offered for login, read from the test's tables.
    static Result<std::optional<std::vector<AppInstance>>> offered(bool reload)
    {
        // With reload false a list already kept by the logins may be returned instead of the
        // table's present rows; with true the table is read again.
        return setAppAndInstances(test::session().logins(), test::localData(), test::log(), reload);
    }
    // An absent list and an empty one both give an empty vector, so a comparison with {} can't
    // tell them apart. An instance without a code shows up as "?" rather than being dropped.
    static std::vector<std::string> codes(const std::optional<std::vector<AppInstance>>& instances)
    {
        std::vector<std::string> result;
        for (const auto& instance : instances.value_or(std::vector<AppInstance>{}))
            result.push_back(instance.instanceCode.value_or("?"));
        return result;
    }

    // Declared before the services so that it is destroyed after them, the same order that
    // TearDown keeps.
    test::TempDir home;
    std::optional<test::ScopedServices> services;
};

TEST_F(InstanceRecordsTest, ReadsEveryInstanceInTableOrderWithItsApplication)
{
    EXPECT_TRUE(ExistingRecords::findExistingAppInstanceRecords(test::localData(), test::log())->empty());
    addApplication("ERP", 1);
    // "B" goes in before "A" so that table order can be told from alphabetical order. The
    // application's code is written in the other case to show that matching ignores it here too.
    addInstance("B", "erp");
    addInstance("A", "NONE");
    const auto instances = *ExistingRecords::findExistingAppInstanceRecords(test::localData(), test::log());
    ASSERT_EQ(codes(instances), (std::vector<std::string>{"B", "A"}));
    ASSERT_TRUE(instances[0].application);
    EXPECT_EQ(instances[0].application->code, "ERP");
    EXPECT_FALSE(instances[1].application);
}

TEST_F(InstanceRecordsTest, OffersInstancesOfInstalledApplicationsAndKeepsTheListUntilReload)
{
    // With no applications in the table nothing is filtered out, so the instance is offered
    // although its code finds no application.
    addInstance("NOAPPS", "ERP");
    EXPECT_EQ(codes(*offered(false)), (std::vector<std::string>{"NOAPPS"}));

    addApplication("ERP", 1);
    addApplication("CRM", 0);
    addInstance("CRM1", "CRM");
    addInstance("ERP2", "ERP");
    // ERP2 appears without a reload, so the list read while there were no applications was not
    // held on to. CRM1 is left out because its application is stored with is_installed 0.
    EXPECT_EQ(codes(*offered(false)),
              (std::vector<std::string>{"NOAPPS", "ERP2"}));

    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM app_instance WHERE instance_code = 'NOAPPS'"));
    // Now that applications are known the list is kept: NOAPPS is gone from the table but is still
    // offered until the reload below.
    EXPECT_EQ(codes(*offered(false)),
              (std::vector<std::string>{"NOAPPS", "ERP2"}));
    EXPECT_EQ(codes(*offered(true)), (std::vector<std::string>{"ERP2"}));

    // Applications that cannot be read leave the ones read before in charge.
    EXPECT_TRUE(test::localData().executeSQL("DROP TABLE qorvane_application"));
    // CRM2 shows which applications are in force. If the failed read counted as having none, the
    // filter would fall away as in the first call and both CRM instances would be offered.
    addInstance("CRM2", "CRM");
    EXPECT_EQ(codes(*offered(true)), (std::vector<std::string>{"ERP2"}));
}

// Reading the instances again (for the login page, which offers them as they stand) keeps
// the tokens a sign-in gave an instance and takes every stored change.
TEST_F(InstanceRecordsTest, AReloadTakesStoredChangesAndKeepsTheTokensOfASignIn)
{
    addInstance("ERP1", "ERP");
    addInstance("ERP2", "ERP");
    ASSERT_EQ(codes(*offered(true)),
              (std::vector<std::string>{"ERP1", "ERP2"}));
    // This is a copy of the kept instance, so the tokens set on it reach the session only through
    // keepOAuthSignIn. The reload above has to come first, since it fills the list that is read
    // here.
    AppInstance signedIn = test::session().logins().loadedAppInstanceList()->front();
    signedIn.token = "access-1";
    signedIn.idToken = "id-1";
    signedIn.oauthResponseParameters = Json{{"scope", "api"}};
    test::session().logins().keepOAuthSignIn(signedIn);

    // Changes a stored column behind the session's back, so the reloaded instance has to combine
    // the new name from the table with the tokens from memory.
    EXPECT_TRUE(test::localData().executeSQL("UPDATE app_instance SET instance_name = 'Renamed' WHERE instance_code = 'ERP1'"));
    const auto reloaded = offered(true)->value_or(std::vector<AppInstance>{});
    ASSERT_EQ(codes(reloaded), (std::vector<std::string>{"ERP1", "ERP2"}));
    EXPECT_EQ(reloaded[0].instanceName, "Renamed");
    EXPECT_EQ(reloaded[0].token, "access-1");
    EXPECT_EQ(reloaded[0].idToken, "id-1");
    EXPECT_EQ(reloaded[0].oauthResponseParameters, (Json{{"scope", "api"}}));
    // Tokens go back to the instance that signed in and do not spread to another one of the same
    // application.
    EXPECT_FALSE(reloaded[1].token);
}

TEST_F(InstanceRecordsTest, PrintTemplatesAreReadUntilSomeExist)
{
    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM print_template"));
    // An empty result is not kept, so the next call reads the table again and finds T1. Once a
    // template has been found the list stays, which is why the final delete makes no difference.
    EXPECT_TRUE(test::session().definitions().printTemplates(localData(test::session()))->empty());
    EXPECT_TRUE(test::localData().executeSQL("INSERT INTO print_template (template_name, template_code) VALUES ('T', 'T1')"));
    ASSERT_EQ(test::session().definitions().printTemplates(localData(test::session()))->size(), 1u);
    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM print_template"));
    EXPECT_EQ(test::session().definitions().printTemplates(localData(test::session()))->size(), 1u);
}

}  // namespace
}  // namespace plexar
