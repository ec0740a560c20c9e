/*
 * Builds paths from a small header and line description and checks which link paths
 * withParentChildLinks() adds to them. The description goes straight into pathsFromDescription(),
 * so no instance or server reply is needed, and the results are compared in memory.
 */
#include <gtest/gtest.h>

#include "core/generation/generation_fixture.h"
#include "generation/parent_child_links.h"

namespace plexar {
namespace {

using test::column;
using test::GenerationTest;

// headerKey is the key of po_header and also a column of po_line, which is what can tie the tables
// together. The module is given for po_line alone.
Json headerAndLines(const std::string& lineModule, const std::string& headerKey = "po_header_id")
{
    return Json::array({
        column("po_header", headerKey, {{"columnKey", "PRI"}}),
        column("po_line", "po_line_id", {{"columnKey", "PRI"}, {"moduleName", lineModule}}),
        column("po_line", headerKey),
    });
}

TEST_F(GenerationTest, TablesOfOneModuleAreLinkedBothWays)
{
    const auto paths = withParentChildLinks(*generator().pathsFromDescription(headerAndLines("PO")));

    // The two tables come first, followed by one link for each direction.
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(paths[2].pathCode, "PoLine_PoHeader");
    // The shared key becomes a condition whose placeholder has the same field name.
    EXPECT_EQ(paths[2].pathUrl, "PoHeader(poHeaderId={{poHeaderId}})");
    EXPECT_EQ(paths[2].parentPathCode, "PoLine");
    EXPECT_EQ(paths[3].pathCode, "PoHeader_PoLine");
    EXPECT_EQ(paths[3].pathUrl, "PoLine(poHeaderId={{poHeaderId}})");
    EXPECT_EQ(paths[3].parentPathUrl, "PoHeader");
    EXPECT_EQ(std::tuple(paths[2].sequence, paths[3].sequence), std::tuple(0, 0));
    EXPECT_EQ(paths[1].menuFormFields.at(1).name, "poHeaderId");
    EXPECT_EQ(paths[1].menuFormFields.at(1).isForeignKey, true);
    // The link path carries the fields of po_line, including the foreign key mark set on the
    // original.
    EXPECT_EQ(paths[3].menuFormFields.at(1).isForeignKey, true);
}

TEST_F(GenerationTest, NoLinksAcrossModulesOrThroughExcludedKeys)
{
    EXPECT_EQ(withParentChildLinks(*generator().pathsFromDescription(headerAndLines("INV"))).size(), 2u);
    // The shared column is the primary key of po_header in each case, so its name alone rules out
    // the link.
    for (const char* key : {"created_by", "ship_date", "inv_org_id", "ID"})
        EXPECT_EQ(withParentChildLinks(*generator().pathsFromDescription(headerAndLines("PO", key))).size(), 2u) << key;
}

}  // namespace
}  // namespace plexar
