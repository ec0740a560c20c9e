/*
 * Adds child paths to the generated paths of known parent views and checks where each child comes
 * from: the same database description or a path stored earlier. Children are appended after the
 * given paths, with a path code that joins parent and child.
 */
#include <gtest/gtest.h>

#include "core/generation/generation_fixture.h"
#include "generation/defined_child_paths.h"

namespace plexar {
namespace {

using test::column;
using test::GenerationTest;

TEST_F(GenerationTest, DefinedParentsGetTheirChildrenFromTheDescriptionOrTheStore)
{
    // A stored InvSerialNumberV path of the application, with one field, from an earlier run.
    Json stored{{"path_url", "InvSerialNumberV"}, {"path_code", "InvSerialNumberV"}, {"module_name", "INV"},
                {"module_api", "INV"}, {"application_code", "ERP"}, {"label", "Serial"}};
    const auto storedId = db.insertObject("menu_path", stored);
    // Both levels are checked because the insert can fail or give no id, and the field below needs
    // the id.
    ASSERT_TRUE(storedId && *storedId);
    Json storedField{{"menu_path_id", **storedId}, {"name", "serialNumber"}, {"application_code", "ERP"}};
    ASSERT_TRUE(db.insertObject("menu_form_field", storedField));

    auto paths = *generator().pathsFromDescription(Json::array({
        column("inv_onhand_total_v", "code"),
        column("inv_onhand_v", "code"),
        column("inv_onhand_v", "quantity"),
        column("inv_item_master", "code"),  // its child InvItemEv is nowhere
    }));
    // Children start at this index, so it is taken before the call.
    const std::size_t given = paths.size();
    const auto defined = withDefinedChildPaths(db, paths, "ERP");
    ASSERT_TRUE(defined) << defined.error();
    const std::vector<MenuPath>& result = *defined;

    // Two children for the totals view. The item master's child exists in neither source and is
    // skipped without a failure.
    ASSERT_EQ(result.size(), given + 2);
    const MenuPath& onhand = result[given];
    EXPECT_EQ(std::tuple(onhand.pathUrl, onhand.pathCode, onhand.parentPathUrl, onhand.parentPathCode),
              std::tuple("InvOnhandV", "InvOnhandTotalV_InvOnhandV", "InvOnhandTotalV", "InvOnhandTotalV"));
    EXPECT_EQ(onhand.menuFormFields, paths[1].menuFormFields);
    EXPECT_EQ(onhand.entityDefinition->entityPathCode, "InvOnhandTotalV_InvOnhandV");

    // From the store: the URL carries a query, while the code is built from the bare name.
    const MenuPath& serial = result[given + 1];
    EXPECT_EQ(serial.pathUrl, "InvSerialNumberV?q=invItemMasterId={{invItemMasterId}}&currentInvOrgCode={{invOrgCode}}");
    EXPECT_EQ(serial.pathCode, "InvOnhandTotalV_InvSerialNumberV");
    ASSERT_EQ(serial.menuFormFields.size(), 1u);
    EXPECT_EQ(serial.menuFormFields[0].name, "serialNumber");
    // The copied field drops its stored id.
    EXPECT_FALSE(serial.menuFormFields[0].id);

    // Without a defined parent nothing is added.
    paths.erase(paths.begin());
    // The item master is still there, but its child still cannot be found.
    EXPECT_EQ(withDefinedChildPaths(db, paths, "ERP")->size(), paths.size());
}

}  // namespace
}  // namespace plexar
