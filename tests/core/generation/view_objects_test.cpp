/*
 * Runs markViewObjects over menu paths generated from a short column list and checks the access
 * rights and key fields that views end up with.
 */
#include <gtest/gtest.h>

#include "core/generation/generation_fixture.h"
#include "generation/view_objects.h"

namespace plexar {
namespace {

using test::column;
using test::GenerationTest;

TEST_F(GenerationTest, ViewsTakeTheirBaseKeyAndCannotBeFetchedWithoutOne)
{
    // Paths follow the order in which the tables first appear, so po_header is paths[0] and
    // inv_item_ev is paths[3].
    auto paths = *generator().pathsFromDescription(Json::array({
        column("po_header", "po_header_id", {{"columnKey", "PRI"}}),
        column("po_header_v", "code"),
        column("po_header_v", "po_header_id"),
        column("zz_thing_v", "code"),
        column("inv_item_ev", "code", {{"isView", "true"}}),
        column("inv_item_ev", "inv_item_id"),
    }));
    markViewObjects(paths);

    const MenuPath& view = paths[1];
    EXPECT_EQ(std::tuple(view.allowGet, view.allowPost, view.allowPatch, view.allowDelete), std::tuple(1, 0, 0, 0));
    // The view's own columns carry no key mark; the key comes from po_header, where po_header_id
    // is marked PRI.
    const auto& key = view.menuFormFields.at(1);
    EXPECT_EQ(key.name, "poHeaderId");
    EXPECT_EQ(std::tuple(key.isPrimaryKey, key.isNotPosted, key.isRequired), std::tuple(true, true, false));

    // The list has no zz_thing table to take a key from, so even fetching is switched off.
    EXPECT_EQ(paths[2].allowGet, 0);

    const MenuPath& entityView = paths[3];
    EXPECT_EQ(std::tuple(entityView.allowPost, entityView.allowPatch, entityView.allowDelete), std::tuple(1, 1, 1));
    EXPECT_EQ(entityView.menuFormFields.at(1).isPrimaryKey, false);
}

}  // namespace
}  // namespace plexar
