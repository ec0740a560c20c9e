/*
 * Exercises the step that fills a document's child forms and its row of form tabs, for several
 * kinds of back-end. Most tests build a document with documentWith, run
 * getChildFormsAndSetFormTabTitles on it, and compare the titles left in
 * page->currentFormTabTitles and the keys of childForms with what that system should give. The
 * children may come from child menu paths, from links or navigation properties in the record, or
 * from lists inside it. The session's settings and stored menu paths steer the outcome, so a test
 * sets them before the call. The last tests check the menu path lookups and the document names by
 * themselves.
 */
#include <gtest/gtest.h>

#include "backend/backend_system.h"
#include "form/child_forms.h"
#include "loading_fixture.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"
#include "support/settings_setup.h"

namespace plexar::test {
namespace {

// pathUrl and entityPath are separate arguments because tests let them differ: the first Oracle
// test pairs "purchaseOrders" with " PurchaseOrders ".
MenuPath childMenu(std::int64_t id, std::string pathCode, std::string pathUrl, std::string entityPath)
{
    MenuPath child;
    child.id = id;
    child.pathCode = std::move(pathCode);
    child.pathUrl = std::move(pathUrl);
    child.entityDefinition = std::make_shared<EntityDefinition>(
        EntityDefinition::noParams({.entityPath = std::move(entityPath), .entityName = "Child"}));
    return child;
}

// A document of the type whose menu path has the given children.
FormHeaderPtr documentWith(EntityType type, std::vector<MenuPath> children, Json formData = Json::object())
{
    // The entity path is fixed to "purchaseOrders" because the tests that store a child menu path
    // name that same parent; changing one without the other breaks the match.
    auto document = FormHeader::withEntity("po", std::make_shared<EntityDefinition>(
                                                     EntityDefinition::noParams({.entityPath = "purchaseOrders",
                                                                                 .entityType = type})));
    document->menuPath = std::make_shared<MenuPath>();
    // The children go into a MenuPath and a vector made for this document, so editing them here
    // touches no other document.
    test::editable(document->menuPath).childMenus = std::make_shared<std::vector<MenuPath>>(std::move(children));
    document->formData = std::move(formData);
    return document;
}

// The default href serves the tests that look at names and keys and do not compare addresses.
Json link(std::string rel, std::string kind, std::string name, std::string href = "h")
{
    return {{"rel", rel}, {"kind", kind}, {"name", name}, {"href", href}};
}

// The first child names the document's own entity, apart from case and surrounding blanks, so it
// must give neither a tab nor a child form. The other two children are both built, and the links
// then add addresses and actions but no tabs of their own.
TEST_F(LoadingFixture, OracleChildMenusWinOverLinksYetActionsAreCollectedOnce)
{
    MenuPath own = childMenu(1, "PO", "purchaseOrders", " PurchaseOrders ");
    MenuPath lines = childMenu(2, "PO_LINES", "purchaseOrders-Lines", "purchaseOrders-lines");
    // A field is put on the menu path's definition so that the test can see it arrive in the
    // definition of the child form.
    test::editable(lines.entityDefinition).formFields =
        std::make_shared<std::vector<MenuFormField>>(std::vector{MenuFormField("LineNumber")});
    MenuPath hidden = childMenu(3, "PO_ATTACHMENTS", "purchaseOrders-attachments", "attachments");
    // This flag separates the two results: the child is still built under PO_ATTACHMENTS, but it
    // gets no tab title.
    hidden.asChildShowInMain = 1;
    // "lines" matches a child menu and lends it its address, while "schedules" matches none and is
    // dropped. Of the three action links one survives: "Close" and " close " count as the same
    // name, so the first, "a1", is kept, and the one without a kind is skipped.
    const Json links = {link("child", "collection", "lines", "http://x/po/1/child/lines"),
                        link("child", "collection", "schedules"), link("action", "other", "Close", "a1"),
                        link("action", "other", " close ", "a2"), {{"rel", "action"}, {"name", "no kind"}}};
    auto document = documentWith(EntityType::oracleCloud, {own, lines, hidden}, {{"links", links}});

    ASSERT_TRUE(getChildFormsAndSetFormTabTitles(ChildTabParts::of(test::session()), *document, std::nullopt,
                                                 page->currentFormTabTitles));

    // The title is the path code without its prefix, so PO_LINES shows as LINES, while the child
    // form stays under the full code.
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"Basics", "LINES", "Actions"}));
    EXPECT_EQ(childKeys(*document), (std::vector<std::string>{"PO_LINES", "PO_ATTACHMENTS"}));
    const FormHeader& child = *document->childForms->at("PO_LINES");
    EXPECT_EQ(child.fullEntityPath, "http://x/po/1/child/lines");
    EXPECT_EQ(child.entityDefinition->entityHierarchyType, EntityHierarchyType::child);
    EXPECT_EQ(child.entityDefinition->formFields->at(0).name, "LineNumber");
    // No link is named after the attachments, so this child has no full address.
    EXPECT_FALSE(document->childForms->at("PO_ATTACHMENTS")->fullEntityPath);
    ASSERT_EQ(document->formEntityActions->size(), 1u);
    EXPECT_EQ(document->formEntityActions->at(0).link, "a1");
    // Id 3 is the child without a tab; its definition must be found in the session by menu id all
    // the same.
    EXPECT_TRUE(test::session().definitions().childDefinitionOf(3));
}

// One combination of system, settings and path type, with the tabs expected from a record holding
// a single "lines" link.
struct LinkTabCase {
    const char* name;
    EntityType type;
    bool showOnlyDefinedOracle;
    bool showOnlyDefinedEbs;
    // With "DATA" the link gets no tab even though both flags are off, when no stored menu path
    // describes it.
    std::string pathType;
    bool storedChild;  // a child menu path "purchaseOrders-lines" under "purchaseOrders"
    std::vector<std::string> tabs;
};

// FlagOff is the base case, and the other Oracle rows vary it: the flag takes the "lines" tab
// away, and a stored menu path brings it back. The two Similar rows show that this type listens to
// the Ebs flag and not to the Oracle one.
const LinkTabCase kLinkTabs[] = {
    {"FlagOff", EntityType::oracleCloud, false, false, "SEARCH", false, {"Basics", "lines", "Actions"}},
    {"FlagOn", EntityType::oracleCloud, true, false, "SEARCH", false, {"Basics", "Actions"}},
    {"DataPathType", EntityType::oracleCloud, false, false, "DATA", false, {"Basics", "Actions"}},
    {"FlagOnWithMenuPath", EntityType::oracleCloud, true, false, "SEARCH", true, {"Basics", "lines", "Actions"}},
    {"SimilarFollowsEbsFlag", EntityType::oracleCloudSimilar, false, true, "SEARCH", false, {"Basics", "Actions"}},
    {"SimilarIgnoresOracleFlag", EntityType::oracleCloudSimilar, true, false, "SEARCH", false,
     {"Basics", "lines", "Actions"}},
};

class OracleLinkTabs : public LoadingFixture, public ::testing::WithParamInterface<LinkTabCase> {};

TEST_P(OracleLinkTabs, FollowTheShowOnlyDefinedFlag)
{
    const LinkTabCase& row = GetParam();
    // Both settings are written for each row, the one its system ignores included, so that the
    // result does not hang on what another case left in the session.
    test::readIntoSettings(test::session(), {{"ShowOnlyDefinedTabsOracle", row.showOnlyDefinedOracle ? "true" : "false"}});
    test::readIntoSettings(test::session(), {{"ShowOnlyDefinedTabsEbs", row.showOnlyDefinedEbs ? "true" : "false"}});
    // The last argument is what later turns the tab's type from child into reference.
    if (row.storedChild)
        storeMenuPath("purchaseOrders-lines", "purchaseOrders", "PO_LINES", "REFERENCE");
    auto document = documentWith(row.type, {}, {{"links", {link("child", "collection", "lines", "http://x/l")}}});
    test::editable(document->entityDefinition).pathType = row.pathType;

    ASSERT_TRUE(getChildFormsAndSetFormTabTitles(ChildTabParts::of(test::session()), *document, std::nullopt,
                                                 page->currentFormTabTitles));

    EXPECT_EQ(tabNames(), row.tabs);
    // Three tabs mean that "lines" stands at index 1. With two tabs that index is Actions, and
    // there is no "lines" child form to look up.
    if (row.tabs.size() == 3) {
        EXPECT_EQ(page->currentFormTabTitles[1].formTabType,
                  row.storedChild ? FormTabType::reference : FormTabType::child);
        // The key is the link's name even when a stored menu path with the code PO_LINES describes
        // the child.
        EXPECT_EQ(document->childForms->at("lines")->entityPath, "http://x/l");
    }
}

// The row names become part of the test names, so they must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Flags, OracleLinkTabs, ::testing::ValuesIn(kLinkTabs),
                         [](const auto& info) { return std::string(info.param.name); });

// Titles drop the prefix before the underscore, so po_lines and so_lines both come out as "lines".
// The tab is shown once, but the child forms are keyed by the full names, so neither replaces the
// other.
TEST_F(LoadingFixture, TabsOfTheSameNameShowOnceButBothChildrenAreBuilt)
{
    auto document = documentWith(EntityType::oracleCloud, {},
                                 {{"links", {link("child", "collection", "po_lines"),
                                             link("child", "collection", "so_lines")}}});
    ASSERT_TRUE(getChildFormsAndSetFormTabTitles(ChildTabParts::of(test::session()), *document, std::nullopt,
                                                 page->currentFormTabTitles));
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"Basics", "lines", "Actions"}));
    EXPECT_EQ(childKeys(*document), (std::vector<std::string>{"po_lines", "so_lines"}));
}

TEST_F(LoadingFixture, SapNavigationPropertiesComeBeforeChildMenusAndActionsLast)
{
    // Of the three properties only to_Item gives a tab, titled without its "to_". to_Partner holds
    // a results list in place of a deferred link, and the deferred link of "plain" has no uri.
    auto document = documentWith(
        EntityType::sapHanaCloud, {childMenu(5, "PO_NOTES", "notes", "notes")},
        Json::parse(R"({"to_Item": {"__deferred": {"uri": "http://x/to_Item"}},
                        "to_Partner": {"results": []}, "plain": {"__deferred": {}}})"));

    ASSERT_TRUE(getChildFormsAndSetFormTabTitles(ChildTabParts::of(test::session()), *document, std::nullopt,
                                                 page->currentFormTabTitles));

    EXPECT_EQ(tabNames(), (std::vector<std::string>{"Basics", "Item", "NOTES", "Actions"}));
    EXPECT_EQ(document->childForms->at("Item")->entityPath, "http://x/to_Item");
    EXPECT_EQ(document->childForms->at("Item")->entityDefinition->entityName, "Item");
}

// The same document is run twice. Without a path code the call still succeeds but leaves the
// titles as they were; with one it rebuilds them, so "Kept" disappears.
TEST_F(LoadingFixture, LocalTabsNeedAPathCodeAndHaveNoActions)
{
    MenuPath child = childMenu(7, "APP_INSTANCE", "app_instance", "app_instance");
    // The text "null" counts as no table name, so the title falls back to the path code:
    // APP_INSTANCE gives INSTANCE.
    child.restTableName = "null";
    auto document = documentWith(EntityType::local, {child});
    page->currentFormTabTitles = {{"Basics", "Basics", std::nullopt}, {"Kept", "Kept", std::nullopt}};

    ASSERT_TRUE(getChildFormsAndSetFormTabTitles(ChildTabParts::of(test::session()), *document, std::nullopt,
                                                 page->currentFormTabTitles));
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"Basics", "Kept"}));

    test::editable(document->entityDefinition).entityPathCode = "MODULE";
    ASSERT_TRUE(getChildFormsAndSetFormTabTitles(ChildTabParts::of(test::session()), *document, std::nullopt,
                                                 page->currentFormTabTitles));
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"Basics", "INSTANCE"}));
    EXPECT_EQ(childKeys(*document), std::vector<std::string>{"APP_INSTANCE"});
}

// One back-end's way of forming a child's address from the menu path, the record and the parent's
// address.
struct OtherChildCase {
    const char* name;
    EntityType type;
    std::string pathUrl;
    std::optional<std::string> pathUrlAsChild;
    std::string childUrl;  // "@" stands for the server
};

// Dynamics prefers the child path and falls back to pathUrl, while Business Central uses pathUrl
// even when a child path is set. ServiceNow fills {{sys_id}} from the record and encodes it, so "a
// b" becomes a%20b; a path starting with "?" is joined without a slash.
const OtherChildCase kOtherChildren[] = {
    {"Dynamics", EntityType::msDynamics, "Lines", "SalesOrderLines", "http://x/SO(1)/SalesOrderLines"},
    {"DynamicsWithoutChildPath", EntityType::msDynamics, "Lines", std::nullopt, "http://x/SO(1)/Lines"},
    {"BusinessCentral", EntityType::msDynamicsBusiness, "salesLines", "ignored", "http://x/SO(1)/salesLines"},
    {"ServiceNowPath", EntityType::serviceNow, "{{sys_id}}/tasks", std::nullopt, "@/api/now/table/incident/a%20b/tasks"},
    {"ServiceNowQuery", EntityType::serviceNow, "?parent={{sys_id}}", std::nullopt,
     "@/api/now/table/incident?parent=a%20b"},
    {"Salesforce", EntityType::salesForce, "Contacts", std::nullopt, "@/services/data/Contacts"},
};

class OtherBackEndChildren : public LoadingFixture, public ::testing::WithParamInterface<OtherChildCase> {};

TEST_P(OtherBackEndChildren, TitledByRestTableKeyedByPathCode)
{
    const OtherChildCase& row = GetParam();
    MenuPath child = childMenu(9, "SO_LINES", row.pathUrl, "lines");
    child.pathUrlAsChild = row.pathUrlAsChild;
    child.restTableName = "OrderLines";
    // The Salesforce row takes this as the part between the server and "Contacts".
    child.moduleApi = "services/data";
    auto document = documentWith(row.type, {child}, {{"sys_id", "a b"}});
    test::editable(document->entityDefinition).entityPath = "incident";
    test::editable(document->entityDefinition).initialEntityPath = "incident";
    test::editable(document->entityDefinition).pathPreFix = "api/now/table";
    // The Dynamics and Business Central rows hang the child's path on this parent address; the
    // other rows start from the server.
    document->fullEntityPath = "http://x/SO(1)";

    ASSERT_TRUE(getChildFormsAndSetFormTabTitles(ChildTabParts::of(test::session()), *document, instance(row.type),
                                                 page->currentFormTabTitles));

    EXPECT_EQ(tabNames(), (std::vector<std::string>{"Basics", "OrderLines", "Actions"}));
    ASSERT_EQ(childKeys(*document), std::vector<std::string>{"SO_LINES"});
    // The server's address is known only at run time, so the static table marks its place with
    // "@".
    std::string expected = row.childUrl;
    if (expected.starts_with("@"))
        expected.replace(0, 1, server.baseUrl());
    EXPECT_EQ(document->childForms->at("SO_LINES")->entityPath, expected);
}

INSTANTIATE_TEST_SUITE_P(Types, OtherBackEndChildren, ::testing::ValuesIn(kOtherChildren),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingFixture, ListsInTheRecordBecomeChildFormsHoldingTheirLines)
{
    // An empty list still gives a tab: "tags" has no rows but appears beside "lines".
    auto document = documentWith(EntityType::externalREST, {}, {{"lines", {{{"a", 1}}}}, {"tags", Json::array()}});
    ASSERT_TRUE(getChildFormsAndSetFormTabTitles(ChildTabParts::of(test::session()), *document, std::nullopt,
                                                 page->currentFormTabTitles));
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"Basics", "lines", "tags", "Actions"}));
    const FormHeader& lines = *document->childForms->at("lines");
    // The list is wrapped under "items", so the child form's data has the shape of a collection
    // answer.
    EXPECT_EQ(lines.formData, (Json{{"items", {{{"a", 1}}}}}));
    EXPECT_EQ(lines.addedFromHeaderData, true);

    // A DATA record keeps only the lists that a child menu path describes.
    storeMenuPath("orderlines", "purchaseOrders", "PO_LINES");
    test::editable(document->entityDefinition).pathType = "DATA";
    ASSERT_TRUE(getChildFormsAndSetFormTabTitles(ChildTabParts::of(test::session()), *document, std::nullopt,
                                                 page->currentFormTabTitles));
    // "lines" stays because the stored "orderlines" contains it; nothing stored resembles "tags",
    // so that tab goes.
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"Basics", "lines", "Actions"}));
}

// The loose lookup accepts part of the url or of the path code: "lines" finds "orderlines" and
// "PO_LI" finds PO_LINES. The exact one wants the whole url. A miss is told by a result without an
// id, not by a null pointer, so callers must test the id.
TEST_F(LoadingFixture, ChildMenuPathLookups)
{
    storeMenuPath("orderlines", "purchaseOrders", "PO_LINES");
    EXPECT_EQ(findChildMenuPath(test::localData(), "lines", "purchaseOrders")->pathCode, "PO_LINES");
    EXPECT_EQ(findChildMenuPath(test::localData(), "PO_LI", "purchaseOrders")->pathUrl, "orderlines");
    EXPECT_FALSE(findChildMenuPath(test::localData(), "lines", "invoices")->id);
    EXPECT_FALSE(findChildMenuPathExactly(test::localData(), "lines", "purchaseOrders")->id);
    EXPECT_EQ(findChildMenuPathExactly(test::localData(), "orderlines", "purchaseOrders")->pathCode, "PO_LINES");
}

// The name a document of the type takes.
std::optional<std::string> nameOf(EntityType type, const FormHeader& document)
{
    return backendSystemOf(type).documentName(document.entityDefinition.get(), document.formData);
}

TEST(DocumentNames, FromSelfLinksAndSapMetadata)
{
    const auto getEntityNameForOracle = [](const FormHeader& document) {
        return nameOf(EntityType::oracleCloud, document);
    };
    const auto getEntityNameForSAP = [](const FormHeader& document) {
        return nameOf(EntityType::sapHanaCloud, document);
    };
    FormHeader oracle;
    // A document without data has no links to read and so gets no name.
    EXPECT_FALSE(getEntityNameForOracle(oracle));
    oracle.formData = Json{{"links", {link("self", "item", "first"), link("child", "collection", "c"),
                                      link("self", "item", "last")}}};
    // Two links have the rel "self", and the later one wins; the child link between them is passed
    // over.
    EXPECT_EQ(getEntityNameForOracle(oracle), "last");

    FormHeader sap;
    sap.entityDefinition = std::make_shared<EntityDefinition>();
    sap.formData = Json{{"__metadata", {{"type", "API.Order"}}}};
    EXPECT_EQ(getEntityNameForSAP(sap), "API.Order");
    // A name on the definition takes precedence over the type in the record's metadata, which
    // serves only while the definition has none.
    test::editable(sap.entityDefinition).entityName = "Order";
    EXPECT_EQ(getEntityNameForSAP(sap), "Order");
}

}  // namespace
}  // namespace plexar::test
