/*
 * Checks the field lists that the administration tables offer as forms. The first tests call
 * single services and compare names, flags and choices; the InstanceForm tests build a form from
 * the data of a session; the parameterized test asks for forms by table name. formOf unwraps a
 * result, fieldNamed and namesOf pick from it, and expectField compares one field with a table of
 * expectations. Form fields are mostly compared with columnNames(), so a new record column has to
 * reach its form as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "admin/administration_forms.h"
#include "admin/app_instance_service.h"
#include "admin/configuration_form_services.h"
#include "admin/menu_form_field_service.h"
#include "admin/navigation_group_service.h"
#include "admin/qorvane_application_service.h"
#include "definition/icon_name_map.h"
#include "definition/menu_path.h"
#include "definition/navigation_group.h"
#include "definition/qorvane_application.h"
#include "definition/rest_type.h"
#include "services/asset_reader.h"
#include "session/local_data.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "support/temp_dir.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// A failed result marks the test as failed but still returns an empty form, so the caller goes on
// and nothing dereferences the error.
FormFields formOf(Result<FormFields> result)
{
    EXPECT_TRUE(result) << (result ? "" : result.error());
    return result ? *result : FormFields{};
}

// The reference points into the given list, so the list must be kept in a variable while the field
// is used. A missing name throws, which GoogleTest turns into a failure of that test. With
// duplicate names the first one is returned.
const MenuFormField& fieldNamed(const FormFields& fields, const std::string& name)
{
    auto found = std::find_if(fields.begin(), fields.end(), [&](const MenuFormField& f) { return f.name == name; });
    if (found == fields.end())
        throw std::runtime_error("no field " + name);
    return *found;
}

std::vector<std::string> namesOf(const FormFields& fields)
{
    std::vector<std::string> names;
    for (const MenuFormField& field : fields)
        names.push_back(field.name);
    return names;
}

// An empty member is an expectation too: it demands that the attribute is unset, not that it is
// ignored. {"id", {}, true, {}, {}} therefore fails if id becomes required or gets a list of
// values.
struct FieldCase {
    const char* column;
    std::optional<bool> required;
    std::optional<bool> readOnly;
    std::optional<InputType> inputType;
    std::optional<std::size_t> choices;  // size of the list of values
};

void expectField(const FormFields& fields, const FieldCase& expected)
{
    // Adds the column name to each failure below, since the comparisons alone would not tell which
    // row of the case table broke.
    SCOPED_TRACE(expected.column);
    const MenuFormField& field = fieldNamed(fields, expected.column);
    EXPECT_EQ(field.isRequired, expected.required);
    EXPECT_EQ(field.isReadonly, expected.readOnly);
    EXPECT_EQ(field.inputType, expected.inputType);
    // Compares sizes only, and keeps "no list" (nullopt) apart from an empty list (0).
    EXPECT_EQ(field.selectList ? std::optional(field.selectList->size()) : std::nullopt, expected.choices);
}

TEST(AdministrationForms, ApplicationFormFollowsTheRecordListsAndFixedChoices)
{
    const FormFields fields = formOf(QorvaneApplicationService::getEntityDefinitionFormFields());
    // Compares the order as well as the names: the form has to list the columns in the order of
    // the record.
    EXPECT_EQ(namesOf(fields), QorvaneApplication::columnNames());
    // Taken from the map itself, so adding an icon does not break the expectation.
    const std::size_t icons = iconNameMap().size();
    const FieldCase cases[] = {
        {"name", true, {}, {}, {}},
        {"type", true, {}, {}, {}},
        {"application_type", true, {}, {}, 2},
        {"id", {}, true, {}, {}},
        {"action_history", {}, true, {}, {}},
        {"is_installed", {}, {}, InputType::checkBox, {}},
        {"icon", {}, {}, InputType::select, icons},
        {"db_type", {}, {}, {}, 5},
        {"code", {}, {}, {}, {}},
    };
    // The last case, code, expects every attribute unset, so a rule that catches too many columns
    // shows up there.
    for (const FieldCase& c : cases)
        expectField(fields, c);
    const MenuFormField& path = fieldNamed(fields, "config_file_path");
    EXPECT_EQ(path.label, "Config File Path");
    EXPECT_EQ(path.description, "Config File Path");
    // The JSON library reads a list of pairs that each start with a string as an object, so this
    // is a map from stored value to shown text, not an array.
    EXPECT_EQ(fieldNamed(fields, "application_type").selectList,
              (Json{{"Internal", "Internal"}, {"External", "External"}}));
}

TEST(AdministrationForms, NavigationGroupRulesTakeTheFirstMatch)
{
    const FormFields fields = formOf(NavigationGroupService::getEntityDefinitionFormFields());
    EXPECT_EQ(namesOf(fields), NavigationGroup::columnNames());
    // The icon row differs from the one in the application form: it has the same choices, but its
    // input type stays unset.
    const FieldCase cases[] = {
        {"group_name", true, {}, {}, {}},
        {"group_code", {}, true, {}, {}},
        {"id", {}, true, {}, {}},
        {"icon", {}, {}, {}, iconNameMap().size()},
        {"sequence", {}, {}, {}, {}},
    };
    for (const FieldCase& c : cases)
        expectField(fields, c);
}

TEST(AdministrationForms, FormFieldFormListsControlFieldTwiceWithoutInputKinds)
{
    const FormFields fields = formOf(MenuFormFieldService::getEntityDefinitionFormFields());
    // An assertion that ends the test, because the fixed positions below would otherwise read past
    // the end of a shorter list.
    ASSERT_EQ(fields.size(), 45u);
    // Read by position because fieldNamed would return the first of the two both times.
    EXPECT_EQ(fields[42].name, "control_field");
    EXPECT_EQ(fields[43].name, "control_field");
    EXPECT_EQ(fields[43].label, "Control Field");
    for (const MenuFormField& field : fields) {
        EXPECT_EQ(field.inputType, std::nullopt) << field.name;
        // Just the two keys are required. For the other fields the flag must be unset; an explicit
        // false would fail the comparison.
        const bool key = field.name == "id" || field.name == "menu_path_id";
        EXPECT_EQ(field.isRequired, key ? std::optional(true) : std::nullopt) << field.name;
    }
}

// The instance form reads the catalogue and the REST dialects: the bundled initial
// database in a temporary home.
class InstanceForm : public ::testing::Test {
protected:
    FormFields form() { return formOf(AppInstanceService::getEntityDefinitionFormFields(localData(test::session()))); }

    test::TempDir home;
    test::ScopedServices services{home.path()};
};

// A new user fills the instance form alone: it names the columns the table cannot do
// without before anything is saved, and asks nothing the program gives itself (the id,
// the code made from the name).
TEST_F(InstanceForm, RequiresTheColumnsTheTableCannotDoWithout)
{
    const FormFields fields = form();
    // Comparing with true also rejects an unset flag, so these columns must be marked explicitly.
    for (const char* column : {"type", "instance_name", "rest_type_code", "sequence", "host_name"})
        EXPECT_EQ(fieldNamed(fields, column).isRequired, true) << column;
    // Here unset and false both pass: what counts is that the user is not asked for the value.
    for (const char* column : {"id", "instance_code"})
        EXPECT_FALSE(fieldNamed(fields, column).isRequired.value_or(false)) << column;
    EXPECT_EQ(fieldNamed(fields, "id").isReadonly, true);
}

// Where a column takes one of a fixed set of values, the form offers them, each with what
// it is: the back-end types (by the catalogue's application of the type), the bundled
// REST dialects, the authorization types (how each signs in), the applications.
TEST_F(InstanceForm, OffersTheValuesOfItsFixedColumns)
{
    const FormFields fields = form();
    struct Case {
        const char* column;
        // values is the complete list in its order, while shown samples only some of the display
        // texts.
        std::vector<std::string> values;
        std::vector<std::pair<std::string, std::string>> shown;
    };
    // A value without a description is shown as itself, as with sapHana; the others get the value,
    // a middle dot and the description.
    const Case cases[] = {
        {"type",
         {"oracleCloud", "oracleEBS", "oracleCloudSimilar", "sapHana", "sapHanaCloud", "sapHanaCloudSimilar",
          "msDynamics", "msDynamicsBusiness", "serviceNow", "salesForce", "qorREST", "externalREST", "quickBooks"},
         {{"sapHanaCloud", "sapHanaCloud \u00B7 SAP S/4HANA Cloud"},
          {"oracleCloudSimilar", "oracleCloudSimilar \u00B7 Oracle E-Business Suite"},
          {"msDynamicsBusiness", "msDynamicsBusiness \u00B7 Dynamics 365 Business Central"},
          {"sapHana", "sapHana"}}},
        {"rest_type_code",
         {"oracle", "ebs", "sap", "d365", "d365bc", "servicenow", "salesforce", "quickbooks", "external"},
         {{"d365bc", "d365bc \u00B7 Business Central API"}}},
        {"authorization_type",
         {"noAuth", "basic", "OAuth2", "OAuth2Local", "JWT"},
         {{"OAuth2", "OAuth2 \u00B7 sign-in in the browser"}, {"JWT", "JWT \u00B7 token from the Login Url"}}},
        {"application_code",
         {"ORACLE", "EBS", "SAP", "D365", "D365BC", "SERVICENOW", "SALESFORCE", "QUICKBOOKS"},
         {{"SAP", "SAP \u00B7 SAP S/4HANA Cloud"}}},
    };
    for (const Case& c : cases) {
        const MenuFormField& field = fieldNamed(fields, c.column);
        EXPECT_EQ(field.inputType, InputType::select) << c.column;
        // The loop below dereferences the list, so a missing one has to end the test here.
        ASSERT_TRUE(field.selectList && field.selectList->is_object()) << c.column;
        std::vector<std::string> values;
        for (const auto& [value, shown] : field.selectList->items())
            values.push_back(value);
        // The comparison depends on order, and the expected lists are not alphabetical ("noAuth"
        // comes before "basic"), so the list of values has to keep the order in which it was
        // filled.
        EXPECT_EQ(values, c.values) << c.column;
        for (const auto& [value, shown] : c.shown)
            EXPECT_EQ(field.selectList->value(value, ""), shown) << c.column;
    }
    EXPECT_FALSE(fieldNamed(fields, "host_name").selectList) << "a free text";
}

TEST_F(InstanceForm, BuildsNewEqualFieldsEveryTime)
{
    // Two builds from the same session must match by value, so a build may not leave anything
    // behind, such as choices added to a shared list.
    EXPECT_EQ(form(), form());
}

TEST(AdministrationForms, IconNamesMapToThemselves)
{
    const Json& icons = iconNameMap();
    for (const char* name : {"3d_rotation", "ac_unit", "zoom_out", "zoom_out_map"})
        EXPECT_EQ(icons.value(name, ""), name);
    // A name outside the map is simply absent; it is not mapped to itself like the four above.
    EXPECT_FALSE(icons.contains("threesixty"));
}

struct DispatchCase {
    const char* table;
    std::vector<std::string> columns;
};

// GoogleTest finds this function through the namespace of the type and prints the table name for a
// failed case instead of raw bytes.
void PrintTo(const DispatchCase& c, std::ostream* out)
{
    *out << c.table;
}

// The menu-path form reads the navigation groups: the bundled initial database in a
// temporary home.
class AdministrationFormDispatch : public ::testing::TestWithParam<DispatchCase> {
protected:
    void SetUp() override
    {
        services.emplace(home.path());
    }
    // Closes the services while home still exists; they were opened in its folder.
    void TearDown() override { services.reset(); }

    test::TempDir home;
    std::optional<test::ScopedServices> services;
};

TEST_P(AdministrationFormDispatch, GivesTheFormOfTheTableByName)
{
    auto result = administrationFormFields(test::session().logins(), localData(test::session()), GetParam().table);
    ASSERT_TRUE(result) << result.error();
    // The result has two layers: an error means that the lookup failed, an empty optional that the
    // table has no form. Both must be ruled out before the double dereference below.
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ(namesOf(**result), GetParam().columns);
}

// The values are computed when the tests are registered, before any SetUp has run, so
// columnNames() has to work without the services. The table name becomes the end of the test name
// and must therefore be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tables, AdministrationFormDispatch,
    ::testing::Values(DispatchCase{"user_dashboard", UserDashboard::columnNames()},
                      DispatchCase{"dashboard_tab", DashboardTab::columnNames()},
                      DispatchCase{"saved_search_result", SavedSearchResult::columnNames()},
                      DispatchCase{"chart_definition", ChartDefinition::columnNames()},
                      DispatchCase{"menu_path", MenuPath::columnNames()},
                      DispatchCase{"menu_form_field", MenuFormField::columnNames()},
                      DispatchCase{"app_default", AppDefault::columnNames()},
                      DispatchCase{"rest_type", RestType::columnNames()},
                      DispatchCase{"menu_form_field_v", MenuFormFieldV::columnNames()},
                      DispatchCase{"navigation_group", NavigationGroup::columnNames()},
                      DispatchCase{"app_instance", AppInstance::columnNames()},
                      DispatchCase{"report_definition", ReportDefinition::columnNames()},
                      DispatchCase{"report_header", ReportHeader::columnNames()},
                      DispatchCase{"report_line", ReportLine::columnNames()},
                      DispatchCase{"qorvane_application", QorvaneApplication::columnNames()},
                      DispatchCase{"chart_header", ChartHeader::columnNames()},
                      DispatchCase{"chart_field", ChartField::columnNames()},
                      DispatchCase{"module_group", ModuleGroup::columnNames()},
                      DispatchCase{"module_group_assignment", ModuleGroupAssignment::columnNames()},
                      DispatchCase{"message_box", MessageBox::columnNames()},
                      DispatchCase{"tab_header", TabHeader::columnNames()},
                      DispatchCase{"tab_line", TabLine::columnNames()}),
    [](const auto& info) { return std::string(info.param.table); });

// A plain TEST_F on the parameterized fixture: it runs once, uses only the services and must not
// call GetParam(), as there is no parameter.
TEST_F(AdministrationFormDispatch, TablesWithoutAFormGiveNone)
{
    // The match is exact and depends on case: "MenuPath" and "Rest_Type" give nothing, although
    // menu_path and rest_type have forms. An unknown name is a success without a form, not an
    // error.
    for (const char* table : {"user_favourite", "print_template", "list_of_value", "", "MenuPath", "Rest_Type"}) {
        auto result = administrationFormFields(test::session().logins(), localData(test::session()), table);
        ASSERT_TRUE(result) << table;
        EXPECT_FALSE(result->has_value()) << table;
    }
}

}  // namespace
}  // namespace plexar
