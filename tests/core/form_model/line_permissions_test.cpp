// Add, duplicate and delete permissions of the row menus.
#include <gtest/gtest.h>

#include "form_model/line_permissions.h"
#include "support/editable.h"

namespace plexar {
namespace {

using Allow = std::optional<std::int64_t>;

// Makes documents with chosen type and flags and checks, table by table, which row actions are
// allowed. An unset flag differs from 0 throughout, which is why the flags are optional.
FormHeader documentOf(std::optional<EntityType> type, Allow post, Allow patch, Allow del)
{
    FormHeader document;
    document.entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityType = type}));
    test::editable(document.entityDefinition).allowPost = post;
    test::editable(document.entityDefinition).allowPatch = patch;
    test::editable(document.entityDefinition).allowDelete = del;
    return document;
}

// Creating is refused only when post and patch are both 0. Post 0 with patch unset still allows
// it, since an unset flag is no refusal, and a local entity is allowed even with both at 0.
TEST(LinePermissionsTest, CreateNewNeedsADefinitionAndOneOfPostOrPatch)
{
    struct Case {
        const char* name;
        std::optional<EntityType> type;
        Allow post, patch;
        bool enabled;
    };
    const Case cases[] = {
        {"local ignores its flags", EntityType::local, 0, 0, true},
        {"no flags allow", EntityType::oracleCloud, {}, {}, true},
        {"post 0 alone allows", EntityType::oracleCloud, 0, {}, true},
        {"patch 1 allows", EntityType::oracleCloud, 0, 1, true},
        {"both 0 forbid", EntityType::oracleCloud, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkCreateNewEnabled(documentOf(c.type, c.post, c.patch, {})), c.enabled) << c.name;
    // A document without a definition cannot take new rows.
    EXPECT_FALSE(checkCreateNewEnabled(FormHeader{}));
}

// For a back-end entity the definition decides, and an unset flag allows. For a local one the menu
// path decides: there an unset flag forbids, while no menu path at all allows.
TEST(LinePermissionsTest, DeleteFollowsTheDefinitionElseTheMenuPath)
{
    MenuPath allowing, forbidding, silent;
    allowing.allowDelete = 1;
    forbidding.allowDelete = 0;
    struct Case {
        const char* name;
        FormHeader document;
        const MenuPath* menuPath;
        bool enabled;
    };
    // The flags of definition and menu path contradict each other where both are given, so each
    // result shows which of them was followed. Without a definition the menu path decides, and
    // with neither the answer is no.
    const Case cases[] = {
        {"back-end without flag", documentOf(EntityType::serviceNow, {}, {}, {}), &forbidding, true},
        {"back-end with 1", documentOf(EntityType::serviceNow, {}, {}, 1), nullptr, true},
        {"back-end with 0", documentOf(EntityType::serviceNow, {}, {}, 0), &allowing, false},
        {"local, menu path allows", documentOf(EntityType::local, {}, {}, 0), &allowing, true},
        {"local, menu path without flag", documentOf(EntityType::local, {}, {}, {}), &silent, false},
        {"local without menu path", documentOf(EntityType::local, {}, {}, {}), nullptr, true},
        {"no definition, menu path allows", FormHeader{}, &allowing, true},
        {"no definition, no menu path", FormHeader{}, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkDeleteEnabled(c.document, c.menuPath), c.enabled) << c.name;
}

}  // namespace
}  // namespace plexar
