/*
 * Checks the helpers that prepare a screen before it opens. setDocTitle derives a readable page
 * title from a definition, and the two searchScreenTarget functions find the menu path, definition
 * and application instance that a search screen needs. The title cases run on plain definitions,
 * while the target tests create an InstanceHome first and read menu paths from its database.
 */
#include "navigation/screen_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "session/local_data.h"
#include "session/session.h"
#include "support/instance_fixture.h"
#include "backend/entity_definition_repository.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// For SAP types the text after the slash is kept and its first "A " dropped, so "Sales/A Order"
// becomes "A Order" and then "Order ". A_Product holds no "A " at that point, so its A survives;
// without a slash nothing is cut.
TEST(DocTitle, SapNamesKeepTheirLastSegmentLessTheFirstArticle)
{
    struct Case {
        const char* name;
        EntityType type;
        std::optional<std::string> entityName;
        std::optional<std::string> entityPath;
        std::optional<std::string> title;
    };
    // The expected blanks at the end are deliberate: text with neither blank nor underscore, such
    // as Order or purchaseOrders, ends in one, while "menu_path" or "A Product" does not.
    const Case cases[] = {
        {"sap underscore is no blank", EntityType::sapHanaCloud, "API_PRODUCT_SRV/A_Product", {}, "A Product"},
        {"sap article removed", EntityType::sapHana, "Sales/A Order", {}, "Order "},
        {"sap path when unnamed", EntityType::sapHanaCloudSimilar, {}, "API_SRV/A Stock", "Stock "},
        {"sap without slash", EntityType::sapHanaCloud, "A Product", {}, "A Product"},
        {"oracle keeps the slash", EntityType::oracleCloud, "Sales/A Order", {}, "Sales/A Order"},
        {"oracle camel case", EntityType::oracleCloud, "purchaseOrders", {}, "Purchase Orders "},
        {"name before path", EntityType::local, "menu_path", "ignored", "Menu Path"},
        {"nothing to show", EntityType::sapHana, {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a reset session, so nothing carries over from the one before.
        test::session().resetForTests();
        auto definition = EntityDefinition::noParams({.entityPath = c.entityPath, .entityType = c.type});
        definition.entityName = c.entityName;
        PageState page;
        setDocTitle(page, definition);
        // A new page has no title, and with neither name nor path it must stay that way.
        EXPECT_EQ(page.docTitle, c.title);
    }
}

TEST(SearchScreenTarget, FindsTheMenuPathOfACodeWithItsFormFields)
{
    test::InstanceHome home;
    // 9006 is the id of the menu path whose code is app_instance, so this row becomes its only
    // form field.
    EXPECT_TRUE(test::localData().executeSQL("INSERT INTO menu_form_field (menu_path_id, name) VALUES (9006, 'host_name')"));

    // The outer dereference unwraps the result of the call; what is left is empty when no menu
    // path has the code.
    const auto target =
        *searchScreenTarget(EntityDefinitionParts::of(test::session()), test::session().definitions(), "app_instance");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->menuPath->id, 9006);
    // Compares pointers: the target and its menu path must share one definition, not hold equal
    // copies.
    EXPECT_EQ(target->entityDefinition, target->menuPath->entityDefinition);
    ASSERT_TRUE(target->entityDefinition->formFields);
    ASSERT_EQ(target->entityDefinition->formFields->size(), 1U);
    EXPECT_EQ(target->entityDefinition->formFields->front().name, "host_name");

    EXPECT_FALSE(*searchScreenTarget(EntityDefinitionParts::of(test::session()), test::session().definitions(), "no_such_table"));
    EXPECT_FALSE(*searchScreenTarget(EntityDefinitionParts::of(test::session()), test::session().definitions(),
                                     "x' OR '1'='1"));  // a value, not statement text
}

TEST(SearchScreenTarget, ALocalTableWithoutMenuFieldsShowsTheFormOfItsRecordsUnderItsLabel)
{
    test::InstanceHome home;
    // No menu_form_field row is added here, so the form fields have to come from the table itself.
    const auto target =
        *searchScreenTarget(EntityDefinitionParts::of(test::session()), test::session().definitions(), "app_instance");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->entityDefinition, target->menuPath->entityDefinition);
    EXPECT_EQ(target->entityDefinition->entityName, "App Instance");
    ASSERT_TRUE(target->entityDefinition->formFields);
    std::vector<std::string> names;
    for (const MenuFormField& field : *target->entityDefinition->formFields)
        names.push_back(field.name);
    // Checks only that these fields are present, so further fields or another order do not break
    // the test.
    for (const char* name : {"instance_name", "host_name", "user_name", "password", "authorization_type"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

TEST(SearchScreenTarget, AGivenMenuPathWithADefinitionIsUsedWithoutLookingItUp)
{
    test::InstanceHome home;
    auto given = std::make_shared<MenuPath>();
    // A lookup of this code would find nothing, so getting a target at all shows that the given
    // path was used.
    given->pathCode = "not_in_the_table";
    given->entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityPath = "po"}));

    const auto target = *searchScreenTarget(EntityDefinitionParts::of(test::session()), test::session().definitions(),
                                            "not_in_the_table", given);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->menuPath, given);

    // A given path without a definition does not suffice: the code menu_path is looked up instead
    // and yields the stored path 9001.
    auto withoutDefinition = std::make_shared<MenuPath>();
    const auto lookedUp = *searchScreenTarget(EntityDefinitionParts::of(test::session()), test::session().definitions(),
                                              "menu_path", withoutDefinition);
    ASSERT_TRUE(lookedUp);
    EXPECT_EQ(lookedUp->menuPath->id, 9001);
}

TEST(SearchScreenTarget, APathIdBringsTheLastLoadedInstanceOfItsApplication)
{
    test::InstanceHome home;
    const auto instance = [](std::string name, std::string application) {
        AppInstance made;
        made.instanceName = std::move(name);
        made.applicationCode = std::move(application);
        return made;
    };
    // Two instances share the application LOCAL, and the later one must win. The ORACLE entry
    // stands last in the list, so simply taking the last element would fail.
    test::session().logins().offerInstances(std::vector<AppInstance>{instance("first", "LOCAL"), instance("last", "LOCAL"), instance("other", "ORACLE")});

    const auto target = *searchScreenTargetFromPathId(test::session().logins(), localData(test::session()), 9006);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->menuPath->pathCode, "app_instance");
    ASSERT_TRUE(target->appInstance);
    EXPECT_EQ(target->appInstance->instanceName, "last");

    // Offering a new list replaces the old one, which leaves no instance for LOCAL.
    test::session().logins().offerInstances(std::vector<AppInstance>{instance("other", "ORACLE")});
    const auto withoutInstance = *searchScreenTargetFromPathId(test::session().logins(), localData(test::session()), 9006);
    ASSERT_TRUE(withoutInstance);
    // A missing instance still gives a target, just without appInstance; an unknown path id gives
    // no target.
    EXPECT_FALSE(withoutInstance->appInstance);
    EXPECT_FALSE(*searchScreenTargetFromPathId(test::session().logins(), localData(test::session()), 123456));
}

}  // namespace
}  // namespace plexar
