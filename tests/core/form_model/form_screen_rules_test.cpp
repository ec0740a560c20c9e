// The screen-free decisions of the record form: tabs, edit permission, menu, title,
// where the message bar lies.
#include "form_model/form_screen_rules.h"

#include <gtest/gtest.h>

#include "form_model/form_navigator.h"
#include "session/session.h"

namespace plexar {
namespace {

// Checks the static rules of FormScreenRules, which take a document, a menu path or a window width
// and return a plain decision without drawing anything. The documents are built by recordOf, where
// the entity type is the main thing that varies, and the view mode, name or child forms are added
// as a rule needs them. Most rules are a chain in which the first match wins, so the cases set two
// inputs against each other to fix which one is asked first. Absent documents and menu paths are
// valid input and have results of their own.
std::vector<std::string> names(const std::vector<FormTabTitle>& titles)
{
    std::vector<std::string> result;
    for (const auto& title : titles)
        result.push_back(title.name.value_or(""));
    return result;
}

// The type is optional so that a test can make a record of no known kind. The record has an entity
// path but no display name.
FormHeaderPtr recordOf(std::optional<EntityType> type)
{
    auto definition = std::make_shared<EntityDefinition>();
    definition->entityType = type;
    definition->entityPath = "purchaseOrders";
    return FormHeader::withEntity("purchaseOrders", definition);
}

class FormScreenRulesTest : public ::testing::Test {
protected:
    std::vector<FormTabTitle> pageTitles;  // of the form screen's page
};

TEST_F(FormScreenRulesTest, TabTitlesByKindOfRecord)
{
    auto rest = recordOf(EntityType::oracleCloud);
    EXPECT_EQ(names(FormScreenRules::tabTitles(rest.get(), false, nullptr, {}, pageTitles)),
              (std::vector<std::string>{"Basics", "Actions"}));

    // Child forms become tabs between Basics and Actions. The child whose definition has the path
    // type REFERENCE gets a reference tab titled notes, not its map key app_notes; the other one
    // is a plain child tab.
    auto local = recordOf(EntityType::local);
    auto reference = std::make_shared<EntityDefinition>();
    reference->pathType = "REFERENCE";
    local->childForms->emplace("lines", FormHeader::noParams());
    local->childForms->emplace("app_notes", FormHeader::withEntity("notes", reference));
    const auto titles = FormScreenRules::tabTitles(local.get(), false, nullptr, {}, pageTitles);
    EXPECT_EQ(names(titles), (std::vector<std::string>{"Basics", "lines", "notes", "Actions"}));
    EXPECT_EQ(titles[1].formTabType, FormTabType::child);
    EXPECT_EQ(titles[2].formTabType, FormTabType::reference);

    // No cloud mark and no REST data: the titles the screen has, never none.
    auto other = recordOf(std::nullopt);
    EXPECT_EQ(names(FormScreenRules::tabTitles(other.get(), false, nullptr, {}, pageTitles)), (std::vector<std::string>{"Basics"}));
    // Only the second argument, the cloud mark, differs from the call before, and it adds the
    // Actions tab.
    EXPECT_EQ(names(FormScreenRules::tabTitles(other.get(), true, nullptr, {}, pageTitles)),
              (std::vector<std::string>{"Basics", "Actions"}));

    // Titles stored with a pinned document replace the computed ones completely: neither Basics
    // nor Actions is added to Lines.
    auto pinned = FormHeader::noParams();
    pinned->formTabTitles = std::vector<FormTabTitle>{{"Lines", "lines", FormTabType::child}};
    EXPECT_EQ(names(FormScreenRules::tabTitles(rest.get(), true, pinned.get(), {}, pageTitles)),
              (std::vector<std::string>{"Lines"}));
}

TEST_F(FormScreenRulesTest, EditPermissionFirstRuleWins)
{
    // The two menu paths differ only in allowPost, so a different result for the same record comes
    // from that value.
    MenuPath posting;
    posting.allowPost = 1;
    MenuPath closed;
    closed.allowPost = 0;
    auto create = recordOf(EntityType::oracleCloud);
    create->formViewMode = FormViewMode::create;
    auto readOnly = recordOf(EntityType::oracleCloud);
    readOnly->formViewMode = FormViewMode::readOnly;
    auto rest = recordOf(EntityType::oracleCloud);
    auto local = recordOf(EntityType::local);

    // The order of the rules: no document means no editing, create mode allows it even on a closed
    // path, and read-only mode forbids it even on a posting path. After that a missing path, a
    // posting path or a local record allows it, and what is left, a back-end record on a closed
    // path, is refused.
    EXPECT_FALSE(FormScreenRules::allowEditOnForm(nullptr, &posting));
    EXPECT_TRUE(FormScreenRules::allowEditOnForm(create.get(), &closed));
    EXPECT_FALSE(FormScreenRules::allowEditOnForm(readOnly.get(), &posting));
    EXPECT_TRUE(FormScreenRules::allowEditOnForm(rest.get(), nullptr));
    EXPECT_TRUE(FormScreenRules::allowEditOnForm(rest.get(), &posting));
    EXPECT_TRUE(FormScreenRules::allowEditOnForm(local.get(), &closed));
    EXPECT_FALSE(FormScreenRules::allowEditOnForm(rest.get(), &closed));
}

TEST_F(FormScreenRulesTest, MenuEntriesFollowTheEditPermission)
{
    std::vector<std::string> readOnly;
    for (FormAction action : FormScreenRules::menuEntries(false))
        readOnly.push_back(FormScreenRules::menuEntryText(action));
    EXPECT_EQ(readOnly, (std::vector<std::string>{"Pin To Dock", "Export", "Print", "Share"}));
    // Eight entries against the four above. Copy Form heads the longer menu and is absent from the
    // read-only one.
    EXPECT_EQ(FormScreenRules::menuEntries(true).size(), 8u);
    EXPECT_EQ(FormScreenRules::menuEntryText(FormScreenRules::menuEntries(true).front()), "Copy Form");
}

TEST_F(FormScreenRulesTest, TitleAndPinKey)
{
    // The title falls back step by step: the document's name, then the word Entity for a record
    // with a definition, then the menu path's address, which beats the last title passed in, and
    // finally the word Form.
    auto named = recordOf(EntityType::oracleCloud);
    named->name = "Purchase Order";
    EXPECT_EQ(FormScreenRules::docTitle(named.get(), nullptr, std::nullopt), "Purchase Order");
    auto unnamed = recordOf(EntityType::oracleCloud);
    EXPECT_EQ(FormScreenRules::docTitle(unnamed.get(), nullptr, std::nullopt), "Entity");
    MenuPath path;
    path.pathUrl = "/orders";
    EXPECT_EQ(FormScreenRules::docTitle(FormHeader::noParams().get(), &path, "last"), "/orders");
    EXPECT_EQ(FormScreenRules::docTitle(nullptr, nullptr, std::nullopt), "Form");

    // The key starts with the index plus one, so index 0 gives 1 and index 2 gives 3. A nameless
    // record uses purchaseOrders, and a header with nothing to offer still gets a usable key
    // ending in null.
    EXPECT_EQ(FormScreenRules::pinKey(0, *named), "1_Purchase Order");
    EXPECT_EQ(FormScreenRules::pinKey(2, *unnamed), "3_purchaseOrders");
    EXPECT_EQ(FormScreenRules::pinKey(0, FormHeader()), "1_null");
}

TEST(MessageBarPlacementTest, WidthAndRaiseFollowTheWindowAndTheDisplay)
{
    struct Case {
        double deviceWidth;
        SearchResultDisplayType display;
        MessageBarPlacement expected;
    };
    // Up to 600 the bar fills the window for every display. From 601 on it is 400 narrower beside
    // a list or tiles: 601 - 400 = 201 and 1200 - 400 = 800. A table on a wide window keeps the
    // full width, and there the bar is raised by 40.
    const Case cases[] = {
        {600, SearchResultDisplayType::LIST, {.width = 600, .bottomOffset = 0}},
        {600, SearchResultDisplayType::TABLE, {.width = 600, .bottomOffset = 0}},
        {601, SearchResultDisplayType::LIST, {.width = 201, .bottomOffset = 0}},
        {1200, SearchResultDisplayType::TILE, {.width = 800, .bottomOffset = 0}},
        {1200, SearchResultDisplayType::TABLE, {.width = 1200, .bottomOffset = 40}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormScreenRules::messageBarPlacement(c.deviceWidth, c.display), c.expected)
            << c.deviceWidth << " " << toText(c.display);
}

// All three conditions must hold together, so each refused case breaks just one of them.
TEST(StartsInStepFormTest, OnlyABackEndRecordBeingCreatedOutsideTheActionsTab)
{
    struct Case {
        const char* tab;
        FormViewMode mode;
        EntityType type;
        bool stepForm;
    };
    // The first two cases show that the tab need not be Basics and that the back end may vary.
    // Actions is refused in lower case as well, so the tab name is compared without regard to
    // case.
    const Case cases[] = {
        {"Basics", FormViewMode::create, EntityType::sapHanaCloud, true},
        {"lines", FormViewMode::create, EntityType::serviceNow, true},
        {"Actions", FormViewMode::create, EntityType::sapHanaCloud, false},
        {"actions", FormViewMode::create, EntityType::sapHanaCloud, false},
        {"Basics", FormViewMode::update, EntityType::sapHanaCloud, false},
        {"Basics", FormViewMode::readOnly, EntityType::sapHanaCloud, false},
        // A new instance, menu path or other local configuration record shows every field.
        {"Basics", FormViewMode::create, EntityType::local, false},
    };
    for (const Case& c : cases) {
        auto document = FormHeader::noParams();
        document->formViewMode = c.mode;
        document->entityDefinition =
            std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityType = c.type}));
        EXPECT_EQ(FormScreenRules::startsInStepForm(FormTabTitle{c.tab, "", std::nullopt}, document.get()), c.stepForm)
            << c.tab << " " << toText(c.mode) << " " << toText(c.type);
    }
    // Without a document there is nothing to step through, and the call answers false instead of
    // reading a null pointer.
    EXPECT_FALSE(FormScreenRules::startsInStepForm(FormTabTitle{"Basics", "", std::nullopt}, nullptr));
}

}  // namespace
}  // namespace plexar
