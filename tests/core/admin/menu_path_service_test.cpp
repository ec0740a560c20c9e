/*
 * Checks the form that getEntityDefinitionFormFields() builds for editing a menu path. The service
 * is given the session's logins and the local database and returns the fields, which the tests
 * compare with MenuPath's columns. Choice lists come from different sources: instances and
 * applications are taken from the session and filled from the tables when missing there, while
 * navigation groups are read anew each time. form() builds the form on each call, so a test
 * changes the session or the tables first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "admin/menu_path_service.h"
#include "core/definition/local_home.h"
#include "definition/local_data_repository.h"
#include "definition/menu_path.h"
#include "session/local_data.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

class MenuPathServiceTest : public ::testing::Test {
protected:
    static FormFields form()
    {
        // The assertion macros that stop a test cannot be used in a function returning a value, so
        // a failure is recorded here and an empty form returned.
        auto fields = MenuPathService::getEntityDefinitionFormFields(test::session().logins(), localData(test::session()));
        EXPECT_TRUE(fields) << (fields ? "" : fields.error());
        return fields ? *fields : FormFields{};
    }
    static const MenuFormField& fieldNamed(const FormFields& fields, std::string_view name)
    {
        // The name must be in the form, as the search result is dereferenced directly. The
        // reference points into fields and lives no longer than they do.
        return *std::ranges::find(fields, name, &MenuFormField::name);
    }
    static std::vector<std::string> keysOf(const Json& map)
    {
        std::vector<std::string> keys;
        // The keys come in the map's own order, which the tests compare; SEARCH, DATA, CHILD is
        // not alphabetical.
        for (const auto& [key, value] : map.items())
            keys.push_back(key);
        return keys;
    }

    test::LocalHome home;
};

TEST_F(MenuPathServiceTest, OneFieldPerColumnWithItsSectionAndMarks)
{
    const FormFields fields = form();
    ASSERT_EQ(fields.size(), MenuPath::columnNames().size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i].name, MenuPath::columnNames()[i]);

    EXPECT_EQ(fields.front().isReadonly, true);
    EXPECT_EQ(fields.front().fieldGroup, "Basics");
    EXPECT_EQ(fields.back().name, "after_delete");
    EXPECT_EQ(fields.back().fieldGroup, "Function");
    EXPECT_EQ(fieldNamed(fields, "path_url").label, "Path Url");

    std::vector<std::string> required;
    std::vector<std::string> definitionSection;
    for (const MenuFormField& field : fields) {
        EXPECT_TRUE(field.fieldGroup) << field.name;
        EXPECT_EQ(field.isHidden, std::nullopt);
        // isRequired is optional, and an unset one does not equal true, so it counts as not
        // required.
        if (field.isRequired == true)
            required.push_back(field.name);
        if (field.fieldGroup == "Definition")
            definitionSection.push_back(field.name);
    }
    EXPECT_EQ(required, (std::vector<std::string>{"path_url", "type", "module_name", "module_api", "label"}));
    EXPECT_EQ(definitionSection, std::vector<std::string>{"entity_definition"});

    const MenuFormField& type = fieldNamed(fields, "type");
    EXPECT_EQ(type.selectList, std::nullopt);
    EXPECT_EQ(type.inputType, std::nullopt);
}

TEST_F(MenuPathServiceTest, SelectListsAndSwitches)
{
    const FormFields fields = form();
    for (const char* name : {"icon", "path_type", "module_name", "navigation_group", "instance_name",
                             "application_code"}) {
        EXPECT_EQ(fieldNamed(fields, name).inputType, InputType::select) << name;
        EXPECT_TRUE(fieldNamed(fields, name).selectList) << name;
    }
    for (const char* name : {"allow_get", "allow_post", "allow_patch", "allow_delete", "use_path_from_data_to_post",
                             "enable_single_form_submission", "single_entity_for_post", "as_child_show_in_main"})
        EXPECT_EQ(fieldNamed(fields, name).inputType, InputType::switchField) << name;

    const Json modules = *fieldNamed(fields, "module_name").selectList;
    EXPECT_EQ(modules.size(), 55u);
    EXPECT_EQ(modules["Business"], "Business");
    // Several keys may share one label: both Business and Applications show "Business".
    EXPECT_EQ(modules["Applications"], "Business");
    EXPECT_EQ(keysOf(*fieldNamed(fields, "path_type").selectList),
              (std::vector<std::string>{"SEARCH", "DATA", "CHILD", "REFERENCE", "VIEW", "ONLY_FORM"}));
}

TEST_F(MenuPathServiceTest, LoadedInstancesAreListedWithoutReadingTheTable)
{
    test::session().logins().offerInstances(std::vector<AppInstance>{
        AppInstance({.instanceName = "Alpha", .instanceCode = "A"}),
        AppInstance({.instanceName = "Beta", .instanceCode = "B"})});

    for (int call = 0; call < 2; ++call) {
        // The form is a temporary; its list is copied before the statement ends. Two instances
        // give four entries, because the service adds LOCAL and a blank choice.
        const Json instances = *fieldNamed(form(), "instance_name").selectList;
        EXPECT_EQ(instances, Json::parse(R"({"A": "Alpha", "B": "Beta", "LOCAL": "Local", "": ""})"));
    }
}

TEST_F(MenuPathServiceTest, EmptyGlobalListsAreFilledFromTheTables)
{
    // nullopt stands for a list not loaded yet, which building the form has to make good in the
    // session itself.
    test::session().logins().offerInstances(std::nullopt);
    test::session().logins().keepCatalogue(std::nullopt);
    const auto stored = *test::localData().getAllRecordsAsObjects<AppInstance>();

    const FormFields fields = form();
    ASSERT_TRUE(test::session().logins().loadedAppInstanceList());
    EXPECT_EQ(test::session().logins().loadedAppInstanceList()->size(), stored.size());
    ASSERT_TRUE(test::session().logins().allAplications());
    const Json instances = *fieldNamed(fields, "instance_name").selectList;
    EXPECT_EQ(instances.size(), stored.size() + 2);
    EXPECT_EQ(keysOf(instances).back(), "");
}

TEST_F(MenuPathServiceTest, NavigationGroupsAreReadOnEveryCallByName)
{
    const auto addGroup = [](const char* name, const char* code) {
        EXPECT_TRUE(test::localData().executeSQL("INSERT INTO navigation_group (group_name, group_code) VALUES (?, ?)",
                                        {name, code}));
    };
    addGroup("zz last", "Z");
    // Builds a form between the two inserts, so groups remembered from this call would lack F. By
    // name the leading blanks sort before letters, which puts F first and "zz last" at the end.
    form();
    addGroup("  first", "F");

    const std::vector<std::string> codes = keysOf(*fieldNamed(form(), "navigation_group").selectList);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), "F");
    EXPECT_EQ(codes.back(), "Z");
}

}  // namespace
}  // namespace plexar
