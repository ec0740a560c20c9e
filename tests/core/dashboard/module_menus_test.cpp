// The menus of a module's navigator: which paths show, how they group and how they are cached.
#include "dashboard/module_menus.h"

#include <gtest/gtest.h>

#include "core/definition/local_home.h"
#include "definition/local_data_repository.h"
#include "session/local_data.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// The defaults describe a path that shows for module INV of an ORACLE instance read as
// oracleCloud, so a test names just the columns it varies. The Json members can also hold null,
// which the tests need to tell a missing value from the text "null" or an empty text.
struct PathRow {
    std::string pathUrl;
    Json parent = Json();
    Json sequence = 10;
    Json defaultTrnx = Json();
    Json group = Json();
    std::string applicationCode = "ORACLE";
    std::string type = "oracleCloud";
    std::string module = "INV";
};

class ModuleMenusTest : public ::testing::Test {
protected:
    // The local home is a member and so exists before this runs; clearing the table leaves the
    // paths a test adds as the only ones it can see.
    void SetUp() override { EXPECT_TRUE(test::localData().executeSQL("DELETE FROM menu_path")); }

    // The values are bound in column order, with module_api fixed in the statement between module
    // and label. The label is the path with " label" after it, so a test can tell which of the two
    // it got.
    static void add(const PathRow& row)
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO menu_path (path_url, parent_path_url, sequence, default_trnx, navigation_group,"
            " application_code, type, module_name, module_api, label) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'inv', ?)",
            {Json(row.pathUrl), row.parent, row.sequence, row.defaultTrnx, row.group, Json(row.applicationCode),
             Json(row.type), Json(row.module), Json(row.pathUrl + " label")}));
    }
    static AppInstance instance(const std::string& code, const std::string& applicationCode)
    {
        AppInstance made;
        made.instanceCode = code;
        made.applicationCode = applicationCode;
        return made;
    }
    // Builds the menus and gives their paths in the order the service holds them. The build goes
    // through the session's definition caches, so a second call within a test can return what an
    // earlier one stored.
    static std::vector<std::string> shown(MainDashBoardService& service,
                                          std::optional<EntityType> type = EntityType::oracleCloud)
    {
        EXPECT_TRUE(service.setAllTabContents(test::session().definitions(), localData(test::session()), type));
        std::vector<std::string> paths;
        for (const MenuPath& path : service.allMenus())
            paths.push_back(*path.pathUrl);
        return paths;
    }

    test::LocalHome home;
};

TEST_F(ModuleMenusTest, HiddenSequencesAndDefaultTransactionsStayOffTheNavigator)
{
    add({.pathUrl = "shown"});
    // Under a foreign parent, a sequence of 9999, 0 or null each hides the path. The row
    // child_with_sequence has a parent too but shows with its 20, so having a parent is not what
    // hides these three.
    add({.pathUrl = "hidden_9999", .parent = "other", .sequence = 9999});
    add({.pathUrl = "hidden_0", .parent = "other", .sequence = 0});
    add({.pathUrl = "hidden_null", .parent = "other", .sequence = Json()});
    // A path that names itself as parent is not treated as a child, and it shows in spite of its
    // 9999.
    add({.pathUrl = "own_parent", .parent = "own_parent", .sequence = 9999});
    add({.pathUrl = "child_with_sequence", .parent = "shown", .sequence = 20});
    add({.pathUrl = "transaction", .defaultTrnx = "receipt"});
    // The text "null" and the empty text both count as no default transaction, so of the three
    // rows that set one just "receipt" keeps its path away.
    add({.pathUrl = "null_text_transaction", .defaultTrnx = "null"});
    add({.pathUrl = "empty_transaction", .defaultTrnx = ""});
    // This row differs from a shown one in its application alone, and other_type in its type
    // alone, so each filter is proved by itself. The Local application with type local passes
    // both, although the service asks for ORACLE and oracleCloud.
    add({.pathUrl = "other_application", .applicationCode = "SAP"});
    add({.pathUrl = "local_application", .applicationCode = "Local", .type = "local"});
    add({.pathUrl = "other_type", .type = "sapHana"});

    MainDashBoardService service("INV", instance("OT", "ORACLE"));
    EXPECT_EQ(shown(service),
              (std::vector<std::string>{"shown", "own_parent", "child_with_sequence", "null_text_transaction",
                                        "empty_transaction", "local_application"}));
}

// The tiles name modules by code; the bundled configurations store the module's label.
TEST_F(ModuleMenusTest, AModuleFindsPathsNamingItByCodeOrByLabel)
{
    add({.pathUrl = "by_code", .module = "PUR"});
    add({.pathUrl = "by_label", .module = "Purchasing"});
    // The name begins with the letters of PUR and shares "Purchas" with the label, so it would
    // slip in if module names were compared by their start.
    add({.pathUrl = "other_module", .module = "Purchase Order"});

    MainDashBoardService purchasing("PUR", instance("OT", "ORACLE"));
    EXPECT_EQ(shown(purchasing), (std::vector<std::string>{"by_code", "by_label"}));
    // A module without paths is a successful build with an empty list.
    MainDashBoardService unknown("Custom", instance("OT", "ORACLE"));
    EXPECT_EQ(shown(unknown), std::vector<std::string>{});
}

TEST_F(ModuleMenusTest, PathsWithoutAGroupComeFirstAsUnlabeledThenGroupsInOrder)
{
    // The rows go in with "receiving" ahead of "ASN", so the expected order shows that groups are
    // not listed as they were first met. The text "null" counts as no group, which puts n2 beside
    // n1.
    add({.pathUrl = "b1", .group = "receiving"});
    add({.pathUrl = "a1", .group = "ASN"});
    add({.pathUrl = "n1"});
    add({.pathUrl = "b2", .group = "receiving"});
    add({.pathUrl = "n2", .group = "null"});

    MainDashBoardService service("INV", instance("OT", "ORACLE"));
    ASSERT_TRUE(service.setAllTabContents(test::session().definitions(), localData(test::session()), EntityType::oracleCloud));
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    // Copying into a vector of pairs makes the comparison cover the order of the groups as well as
    // their contents.
    for (const auto& [code, paths] : service.groupedMenus()) {
        groups.emplace_back(code, std::vector<std::string>{});
        for (const MenuPath& path : paths)
            groups.back().second.push_back(*path.pathUrl);
    }
    const decltype(groups) expected = {{"UNLABELED", {"n1", "n2"}}, {"ASN", {"a1"}}, {"receiving", {"b1", "b2"}}};
    EXPECT_EQ(groups, expected);
    // A navigator entry opens its path under its label.
    EXPECT_EQ(service.menusOfGroup("ASN").front().entityDefinition->entityName, "a1 label");
}

TEST_F(ModuleMenusTest, TwoApplicationsOfOneInstanceCodeKeepTheirOwnMenus)
{
    add({.pathUrl = "oracle_path"});
    add({.pathUrl = "sap_path", .applicationCode = "SAP"});

    // Both instances have the code OT and ask for the same module and type. If the cache key left
    // out the application, the second service would be given the first one's oracle_path.
    MainDashBoardService oracle("INV", instance("OT", "ORACLE"));
    EXPECT_EQ(shown(oracle), std::vector<std::string>{"oracle_path"});
    MainDashBoardService sap("INV", instance("OT", "SAP"));
    EXPECT_EQ(shown(sap), std::vector<std::string>{"sap_path"});
    // Without an instance nothing of an instance's cache is borrowed: every application shows.
    MainDashBoardService bare("INV", std::nullopt);
    EXPECT_EQ(shown(bare), (std::vector<std::string>{"oracle_path", "sap_path"}));
    // Cached: a path added later shows only under a key not read yet.
    add({.pathUrl = "later"});
    // The new path would match this service, but the key was read before, so the kept list comes
    // back without it.
    EXPECT_EQ(shown(oracle), std::vector<std::string>{"oracle_path"});
    // The type is part of the key, so this call reads the table again. It finds nothing because
    // the three stored paths are all of type oracleCloud.
    EXPECT_EQ(shown(bare, EntityType::local), std::vector<std::string>{});
    EXPECT_NE(moduleMenuKey(instance("OT", "ORACLE"), "INV", EntityType::oracleCloud),
              moduleMenuKey(instance("OT", "ORACLE"), "INV", EntityType::sapHana));
}

TEST_F(ModuleMenusTest, AFailedReadCachesNothingAndTheNextBuildReadsAgain)
{
    // Renaming the table makes the read fail while keeping its columns, so the same table can be
    // put back further down.
    EXPECT_TRUE(test::localData().executeSQL("ALTER TABLE menu_path RENAME TO menu_path_away"));
    MainDashBoardService service("INV", instance("OT", "ORACLE"));
    EXPECT_FALSE(service.setAllTabContents(test::session().definitions(), localData(test::session()), EntityType::oracleCloud));
    EXPECT_TRUE(service.groupedMenus().empty());
    // A null pointer means that nothing was stored under this key; an empty list stored here would
    // be served as a valid answer from then on.
    EXPECT_EQ(test::session().definitions().moduleMenusOf(moduleMenuKey(instance("OT", "ORACLE"), "INV", EntityType::oracleCloud)),
              nullptr);

    EXPECT_TRUE(test::localData().executeSQL("ALTER TABLE menu_path_away RENAME TO menu_path"));
    add({.pathUrl = "back"});
    // The same service object recovers on its next build, without any cache being cleared in
    // between.
    EXPECT_EQ(shown(service), std::vector<std::string>{"back"});
}

// The module's navigation groups are read through their repository, by its stricter rule.
TEST_F(ModuleMenusTest, NavigationGroupsAreReadByTheirRepositorysRule)
{
    add({.pathUrl = "shown", .group = "receiving"});
    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM navigation_group"));
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO navigation_group (group_name, group_code, sequence) VALUES ('Receiving', 'receiving', NULL)"));
    MainDashBoardService service("INV", instance("OT", "ORACLE"));
    ASSERT_TRUE(service.setAllTabContents(test::session().definitions(), localData(test::session()), EntityType::oracleCloud));
    ASSERT_EQ(service.navigationGroups().size(), 1u);
    // A sequence of NULL is accepted and read as the default, in contrast to the fraction tried
    // below.
    EXPECT_EQ(service.navigationGroups().front().sequence, NavigationGroup::kDefaultSequence);

    test::session().definitions() = DefinitionCaches{};  // the groups are read again
    // A fraction is refused instead of being rounded to 2 or 3, and one bad group fails the whole
    // build.
    EXPECT_TRUE(test::localData().executeSQL("UPDATE navigation_group SET sequence = 2.5"));
    // The result is kept so that its error can be searched for the column and the value, which
    // tell a maintainer which stored data to look at.
    const Result<> refused = service.setAllTabContents(test::session().definitions(), localData(test::session()), EntityType::oracleCloud);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find(R"(format error: "sequence" holds 2.5)"), std::string::npos) << refused.error();
}

TEST(NavigationGroupDisplay, TitlesComeFromTheCodeAndUnknownGroupsLookUnlabeled)
{
    // Without a group, each part between underscores gets its own capital: PRJ and COSTING become
    // PrjCosting.
    EXPECT_EQ(moduleDashboardTitle("PRJ_COSTING", std::nullopt), " Qorvane :  PrjCosting");
    // With a group, the underscores go and just the first letter of each name stays a capital,
    // giving Prjcosting and Poreceipts.
    EXPECT_EQ(moduleDashboardTitle("PRJ_COSTING", "po_receipts"), " Qorvane :  Prjcosting :  Poreceipts");
    // The capital inside the word is lost because no underscore splits it, and the blank at the
    // end is kept.
    EXPECT_EQ(moduleDashboardTitle("ContractManagement ", std::nullopt), " Qorvane :  Contractmanagement ");
    // Here the underscore turns into a blank, unlike in the dashboard title.
    EXPECT_EQ(navigationGroupTitle("po_receipts"), "Po receipts");
    EXPECT_EQ(navigationGroupTitle("UNLABELED"), "Unlabeled");
    NavigationGroup stored;
    stored.groupCode = "receiving";
    stored.icon = "inbox";
    const std::vector<NavigationGroup> groups{stored};
    EXPECT_EQ(navigationGroupOf("receiving", groups).icon, "inbox");
    // A code missing from the list still gives a usable group with the unlabeled icon, so callers
    // need no check for a failed lookup.
    EXPECT_EQ(navigationGroupOf("unknown", groups).icon, "label_off");
    EXPECT_EQ(navigationGroupOf("UNLABELED", groups).groupName, "Unlabeled Menus");
}

}  // namespace
}  // namespace plexar
