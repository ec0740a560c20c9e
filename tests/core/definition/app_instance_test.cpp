/*
 * Checks how an AppInstance is read from a map, which metadata it carries, how it prints itself,
 * and how the text of an authorization type is matched. Reading does not follow one rule for all
 * columns: which of two keys wins depends on the column, and the case table fixes each variant.
 * The printed form hides secret values, and the failure messages of these tests use it as well.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "definition/app_instance.h"
#include "definition/app_instance_integrator.h"
#include "support/record_conventions.h"

namespace plexar {

// The test framework finds this function through the namespace of AppInstance, so it must stay in
// plexar and outside the unnamed namespace below. Because it uses toString, a failed comparison
// prints masked secrets; two records that differ only in a password can therefore look the same in
// the output.
static void PrintTo(const AppInstance& instance, std::ostream* out)
{
    *out << instance.toString();
}

namespace {

// Builds an expected record that differs from an empty one only in what fill sets. The parameter
// is a plain function pointer, so the lambdas passed in cannot capture anything.
AppInstance with(void (*fill)(AppInstance&))
{
    AppInstance instance;
    fill(instance);
    return instance;
}

TEST(AppInstance, MetadataDescribesItsTable)
{
    const AppInstance record;
    // The expected columns come from the CREATE TABLE statement, so a column added to the table
    // but not to the record fails here.
    EXPECT_EQ(record.entityColumnNames, test::createTableColumns("app_instance"));
    EXPECT_EQ(record.entityTableName, "app_instance");
    EXPECT_EQ(record.primaryKeyName, "id");
    EXPECT_EQ(record.requiredColumnNames,
              (std::vector<std::string>{"id", "type", "instance_name", "instance_code", "rest_type_code", "sequence",
                                        "host_name"}));
    EXPECT_TRUE(record.checkBoxColumnNames.empty());
    EXPECT_TRUE(record.hiddenColumnNames.empty());
    EXPECT_TRUE(record.readOnlyColumnNames.empty());
    EXPECT_EQ(record.oauthResponseParameters, Json::object());
}

TEST(AppInstance, FromMapFollowsItsKeyRules)
{
    struct Case {
        const char* name;
        Json map;
        AppInstance expected;
    };
    // Three rules apply when both key styles are present. For the port, the column wins if it is
    // numeric: "9090" beats 8080, but "http" falls back to 8080. For the authorization type, the
    // column wins by being present, so its null hides "basic". For the name, the later entry wins.
    // Values that cannot be used, such as the id "seven" or the type "webLocal", leave the field
    // unset without an error.
    const std::vector<Case> cases = {
        {"id_integer", {{"id", 7}}, with([](AppInstance& a) { a.id = 7; })},
        {"id_text", {{"id", "7"}}, with([](AppInstance& a) { a.id = 7; })},
        {"id_letters", {{"id", "seven"}}, AppInstance()},
        {"sequence_text", {{"sequence", "30"}}, with([](AppInstance& a) { a.sequence = 30; })},
        {"port_column_wins_when_usable", {{"hostPort", 8080}, {"host_port", "9090"}},
         with([](AppInstance& a) { a.hostPort = 9090; })},
        {"port_camel_alone", {{"hostPort", "8080"}}, with([](AppInstance& a) { a.hostPort = 8080; })},
        {"port_column_unusable", {{"hostPort", 8080}, {"host_port", "http"}},
         with([](AppInstance& a) { a.hostPort = 8080; })},
        {"auth_column_present_as_null", {{"authorization_type", nullptr}, {"authorizationType", "basic"}},
         AppInstance()},
        {"auth_camel_alone", {{"authorizationType", "JWT"}},
         with([](AppInstance& a) { a.authorizationType = AuthorizationType::JWT; })},
        {"auth_qualified", {{"authorization_type", "AuthorizationType.OAuth2Local"}},
         with([](AppInstance& a) { a.authorizationType = AuthorizationType::OAuth2Local; })},
        {"type_qualified_with_blanks", {{"type", " EntityType.sapHana "}},
         with([](AppInstance& a) { a.type = EntityType::sapHana; })},
        {"type_not_a_back_end", {{"type", "webLocal"}}, AppInstance()},
        {"name_by_camel_key", {{"instanceName", "Prod"}}, with([](AppInstance& a) { a.instanceName = "Prod"; })},
        {"name_by_column", {{"instance_name", "Prod"}}, with([](AppInstance& a) { a.instanceName = "Prod"; })},
        {"last_name_entry_wins", {{"instanceName", "A"}, {"instance_name", "B"}},
         with([](AppInstance& a) { a.instanceName = "B"; })},
        {"single_key_columns", {{"secret", "s"}, {"identifier", "client"}, {"icon", "link"}},
         with([](AppInstance& a) { a.secret = "s"; a.identifier = "client"; a.icon = "link"; })},
        {"unknown_keys_ignored", {{"colour", "red"}, {"loginKey", "k"}},
         with([](AppInstance& a) { a.loginKey = "k"; })},
    };
    // Whole records are compared, so a case also fails if reading sets a field it should have left
    // alone.
    for (const auto& c : cases)
        EXPECT_EQ(AppInstance::fromMap(c.map), c.expected) << c.name;
}

TEST(AppInstance, FullRowFillsEveryColumn)
{
    const Json row = {{"id", 1}, {"type", "oracleCloud"}, {"instance_name", "Prod"}, {"instance_code", "FIN_PROD"},
                      {"rest_type_code", "ORACLE"}, {"sequence", 10}, {"icon", "link"}, {"description", "d"},
                      {"host_name", "https://erp.example.com"}, {"base_api", "/fscmRestApi"},
                      {"authorization_type", "basic"}, {"user_name", "u"}, {"password", "pw"},
                      {"login_key", "key"}, {"login_url", "/login"}, {"authorization_end_point", "/auth"},
                      {"token_end_point", "/token"}, {"identifier", "client"}, {"secret", "cs"},
                      {"host_port", 443}, {"redirect_url", "app://cb"}, {"application_code", "ORA_FIN"},
                      {"dashboard_name", "Main"}, {"auth_scopes", "openid,email"},
                      {"desktop_redirect_url", "http://127.0.0.1:8000/cb"}};
    // The checks below pick the columns that need a conversion, two enumerations and a number, and
    // two texts whose column names have several words.
    const AppInstance instance = AppInstance::fromMap(row);
    EXPECT_EQ(instance.type, EntityType::oracleCloud);
    EXPECT_EQ(instance.authorizationType, AuthorizationType::basic);
    EXPECT_EQ(instance.hostPort, 443);
    EXPECT_EQ(instance.restTypeCode, "ORACLE");
    EXPECT_EQ(instance.desktopRedirectUrl, "http://127.0.0.1:8000/cb");
}

TEST(AppInstance, TextualFormMasksSecrets)
{
    AppInstance instance({.id = 4, .type = EntityType::sapHana, .instanceCode = "SAP"});
    // Only two of the three secrets are set. A set one prints as ****, while the unset one prints
    // as null, so the text still shows whether a value exists.
    instance.password = "hunter2";
    instance.loginKey = "api-key-value";
    const std::string text = instance.toString();
    EXPECT_TRUE(text.starts_with("AppInstance{id: 4, type: EntityType.sapHana, instanceName: null, "
                                 "instanceCode: SAP,"))
        << text;
    EXPECT_NE(text.find("password: ****, loginKey: ****,"), std::string::npos) << text;
    EXPECT_NE(text.find("secret: null,"), std::string::npos) << text;
    // Searching the whole text also catches a secret that leaks through a different field than its
    // own.
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_EQ(text.find("api-key-value"), std::string::npos);
    // The metadata closes the text, so its last part is the list of required columns.
    EXPECT_TRUE(text.ends_with("requiredColumnNames: [id, type, instance_name, instance_code, rest_type_code, "
                               "sequence, host_name]}"));
}

TEST(AppInstanceIntegrator, AuthorizationTypeTextMustMatchExactly)
{
    // Capitals and blanks count here: "oauth2" and " basic" match nothing, although reading the
    // type column of a row accepts blanks around its value. Only the prefix "AuthorizationType."
    // is accepted, and it needs a name after it. Whatever does not match gives no value instead of
    // a default.
    const std::vector<std::pair<std::optional<std::string_view>, std::optional<AuthorizationType>>> cases = {
        {"noAuth", AuthorizationType::noAuth},
        {"AuthorizationType.OAuth2Local", AuthorizationType::OAuth2Local},
        {"OAuth2", AuthorizationType::OAuth2},
        {"oauth2", std::nullopt},
        {" basic", std::nullopt},
        {"AuthorizationType.", std::nullopt},
        {"EntityType.basic", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(AppInstanceIntegrator::getAuthorizationTypeFromString(text), expected) << text.value_or("(none)");
}

}  // namespace
}  // namespace plexar
