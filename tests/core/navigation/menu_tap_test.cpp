/*
 * Exercises resolveMenuTap, which turns a tapped menu entry into one of three outcomes checked
 * here: open a search, open a record form, or deny access. The tests build a MenuPath in memory,
 * adjust its definition through test::editable, and pass it in with the session's definitions and
 * a PageState. They then look at both results of the call: the variant it returns and the title or
 * progress flag it leaves on the page. The fixture starts the services on a temporary home before
 * each test, since the session and the local database are used throughout.
 */
#include "navigation/menu_tap.h"

#include <optional>

#include <gtest/gtest.h>

#include "definition/local_data_repository.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "support/editable.h"
#include "support/temp_dir.h"
#include "backend/entity_definition_repository.h"
#include "support/test_services.h"
#include "util/platform_dirs.h"

namespace plexar {
namespace {

// The bundled database in a temporary home; menu path 9001 has two stored form fields.
class MenuTapTest : public ::testing::Test {
protected:
    // SetUp stores its two form fields under this id, so a tap that reloads from the database ends
    // with two fields.
    static constexpr std::int64_t kMenuPathId = 9001;

    PageState page;  // of the screen the tap opens

    // The services have to be running before the inserts, which go to the local database.
    void SetUp() override
    {
        services.emplace(home.path());
        for (const char* name : {"po_number", "supplier"})
            EXPECT_TRUE(test::localData().executeSQL("INSERT INTO menu_form_field (menu_path_id, name) VALUES (?, ?)",
                                            {kMenuPathId, name}));
    }
    // Stops the services while their directory still exists. The member order supports this too:
    // home is declared before services and so is destroyed after it.
    void TearDown() override
    {
        services.reset();
    }

    // A menu path of the id whose definition has the given numbers of element names and fields.
    static std::shared_ptr<MenuPath> menuPath(std::int64_t id, std::size_t names, std::size_t fields,
                                              EntityType type = EntityType::oracleEBS)
    {
        auto path = std::make_shared<MenuPath>();
        path->id = id;
        path->label = "Purchase Orders";
        // Each call makes its own definition, so a test may edit it without affecting another
        // case.
        path->entityDefinition = std::make_shared<EntityDefinition>(
            EntityDefinition::noParams({.entityPath = "po", .pathType = "SEARCH", .entityType = type}));
        // Only the number of entries matters to these tests; all names are the same "e" and all
        // fields the same "f".
        test::editable(path->entityDefinition).elementNames = std::make_shared<std::vector<std::string>>(names, "e");
        test::editable(path->entityDefinition).formFields =
            std::make_shared<std::vector<MenuFormField>>(fields, MenuFormField("f"));
        return path;
    }

    // Needs a path whose definition and field list are both set, as menuPath() makes them.
    static std::size_t fieldCount(const MenuPath& path) { return path.entityDefinition->formFields->size(); }

    test::TempDir home;
    std::optional<test::ScopedServices> services;
};

TEST_F(MenuTapTest, FieldsReloadOnlyWhileTheDefinitionLooksUnloaded)
{
    struct Case {
        const char* name;
        std::int64_t id;
        // fieldsAfter counts the fields in the definition of the outcome, while fields is what the
        // tapped path starts with and must keep.
        std::size_t names, fields, fieldsAfter;
    };
    // Either count above one is enough to keep the definition: 2 names with 1 field stay at 1
    // field, and 0 names with 3 fields stay at 3. With 1 and 1 it looks unloaded, and the two
    // stored rows replace the single "f".
    const Case cases[] = {
        {"one name and one field reload", kMenuPathId, 1, 1, 2},
        {"two names are loaded", kMenuPathId, 2, 1, 1},
        {"two fields are loaded", kMenuPathId, 0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = menuPath(c.id, c.names, c.fields);
        auto outcome = resolveMenuTap(EntityDefinitionParts::of(test::session()), test::session().definitions(),
                                      {.uriPath = "po", .entityType = EntityType::oracleEBS, .menuPath = path}, page);
        // Asserted first because std::get throws when the variant holds another alternative.
        ASSERT_TRUE(std::holds_alternative<menu_tap::OpenSearch>(outcome));
        EXPECT_EQ(std::get<menu_tap::OpenSearch>(outcome).definition->formFields->size(), c.fieldsAfter);
        EXPECT_EQ(fieldCount(*path), c.fields);  // the tapped path's own definition is shared: never changed
    }
}

TEST_F(MenuTapTest, PathWithoutIdGoesToTheDefinitionLookup)
{
    // A local table is described from its columns.
    auto known = resolveMenuTap(EntityDefinitionParts::of(test::session()), test::session().definitions(),
                                {.uriPath = "menu_path", .entityType = EntityType::local}, page);
    ASSERT_TRUE(std::holds_alternative<menu_tap::OpenSearch>(known));
    // More than one element name shows that the columns were really read.
    EXPECT_GT(std::get<menu_tap::OpenSearch>(known).definition->elementNames->size(), 1U);

    // A definition whose path is the text "null" is looked up under the tapped path.
    auto path = menuPath(0, 0, 0, EntityType::local);
    // With id 0 there is no stored menu path to reload from, so the uriPath app_default has to
    // supply the entity; the outcome's entityPath below confirms that it took the place of "null".
    test::editable(path->entityDefinition).entityPath = "null";
    auto looked = resolveMenuTap(EntityDefinitionParts::of(test::session()), test::session().definitions(),
                                 {.uriPath = "app_default", .entityType = EntityType::local, .menuPath = path}, page);
    ASSERT_TRUE(std::holds_alternative<menu_tap::OpenSearch>(looked));
    EXPECT_EQ(std::get<menu_tap::OpenSearch>(looked).definition->entityPath, "app_default");
    EXPECT_GT(std::get<menu_tap::OpenSearch>(looked).definition->elementNames->size(), 1U);
}

TEST_F(MenuTapTest, DeniedEntityGivesItsMessageAndClearsTheProgress)
{
    // Set beforehand, so that finding it false afterwards shows that the call cleared it.
    page.showProgress = true;
    auto path = menuPath(0, 2, 0, EntityType::oracleCloudSimilar);
    // The message is built from this path and not from the uriPath: invoices/lines becomes
    // "Invoices Lines".
    test::editable(path->entityDefinition).entityPath = "invoices/lines";
    auto outcome = resolveMenuTap(EntityDefinitionParts::of(test::session()), test::session().definitions(),
                                  {.uriPath = "invoices", .menuPath = path}, page);
    ASSERT_TRUE(std::holds_alternative<menu_tap::Denied>(outcome));
    EXPECT_EQ(std::get<menu_tap::Denied>(outcome).message,
              "You don't have access to Invoices Lines entity. Contact your admin to get the required access. ");
    EXPECT_FALSE(page.showProgress);
    // A denied tap opens no screen, so the page must not get a title either.
    EXPECT_FALSE(page.docTitle);
}

TEST_F(MenuTapTest, TitleComesFromTheLabelAndDataPathsOpenTheRecordForm)
{
    auto path = menuPath(0, 2, 0);
    // The path type picks the outcome: menuPath() sets SEARCH, and DATA leads to the record form
    // instead.
    test::editable(path->entityDefinition).pathType = "DATA";
    auto outcome = resolveMenuTap(EntityDefinitionParts::of(test::session()), test::session().definitions(),
                                  {.uriPath = "po", .menuPath = path}, page);
    ASSERT_TRUE(std::holds_alternative<menu_tap::OpenRecordForm>(outcome));
    // menuPath() sets no entity name, so this value can only have come from the label.
    EXPECT_EQ(std::get<menu_tap::OpenRecordForm>(outcome).definition->entityName, "Purchase Orders");
    EXPECT_EQ(page.docTitle, "Purchase Orders");

    // Without a label the title falls back to the entity name. The page still holds "Purchase
    // Orders" from the first tap, so "Po" also shows that an older title is overwritten.
    path->label.reset();
    test::editable(path->entityDefinition).entityName = "Po";
    resolveMenuTap(EntityDefinitionParts::of(test::session()), test::session().definitions(),
                   {.uriPath = "po", .menuPath = path}, page);
    EXPECT_EQ(page.docTitle, "Po");
}

}  // namespace
}  // namespace plexar
