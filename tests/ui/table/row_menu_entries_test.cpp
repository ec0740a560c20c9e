/*
 * Checks which entries a row menu offers and which of them are enabled, for definitions with and
 * without a menu path. Entries are flattened to text, so one comparison covers order, label and
 * state.
 */
#include "ui/table/row_menu_entries.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

// A disabled Copy entry becomes "Copy (off)".
std::vector<std::string> labels(const std::vector<RowMenuEntry>& entries)
{
    std::vector<std::string> out;
    for (const auto& e : entries)
        out.push_back(e.label + (e.enabled ? "" : " (off)"));
    return out;
}

TEST(RowMenuEntries, MenuPathFlagsEnableFetchCopyAndDelete)
{
    auto definition = EntityDefinition::noParams({.entityPath = "invoices", .postUrl = "/post",
                                                  .entityType = EntityType::oracleCloud});
    MenuPath menuPath;
    menuPath.allowGet = 1;
    menuPath.allowPost = 0;
    // The get flag keeps Fetch & View on, while the zero post flag switches off both Copy and
    // Post. Disabled entries stay in the list.
    EXPECT_EQ(labels(rowMenuEntries(definition, &menuPath)),
              (std::vector<std::string>{"View", "Fetch & View", "Copy (off)", "Delete (off)", " Reset Entity",
                                        " Update Entity", "Post (off)"}));
}

TEST(RowMenuEntries, WithoutMenuPathOnlyLocalEntitiesMayChange)
{
    auto local = EntityDefinition::noParams({.entityPath = "menu_path", .entityType = EntityType::local});
    EXPECT_EQ(labels(rowMenuEntries(local, nullptr)),
              (std::vector<std::string>{"View", "Fetch & View", "Copy", "Delete", "Navigate", "Sync Server"}));
    // Differs from the local definition in entity type alone, which is enough to disable fetching,
    // copying and deleting.
    auto remote = EntityDefinition::noParams({.entityPath = "menu_path", .entityType = EntityType::sapHana});
    EXPECT_EQ(labels(rowMenuEntries(remote, nullptr)),
              (std::vector<std::string>{"View", "Fetch & View (off)", "Copy (off)", "Delete (off)", "Navigate",
                                        "Sync Server"}));
}

}  // namespace
}  // namespace plexar
