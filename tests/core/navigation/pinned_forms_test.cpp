/*
 * Checks that PinnedForms keeps its entries in the order they were first pinned and reports its
 * size through the observable noOfWindows. Pinning and removing change the entries, and listeners
 * then receive the new count.
 */
#include "navigation/pinned_forms.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

// Lists the keys in stored order, so a comparison checks order and content together.
std::vector<std::string> keysOf(const PinnedForms& forms)
{
    std::vector<std::string> keys;
    for (const auto& [key, form] : forms.entries())
        keys.push_back(key);
    return keys;
}

TEST(PinnedForms, KeepPinOrderThroughRepinAndRemove)
{
    PinnedForms forms;
    forms.pin("po_1", {.entityPath = "po/1"});
    forms.pin("po_2", {.entityPath = "po/2"});
    forms.pin("po_3", {.entityPath = "po/3"});
    // A known key gets the new form but keeps its place at the front.
    forms.pin("po_1", {.entityPath = "po/1b"});
    EXPECT_EQ(keysOf(forms), (std::vector<std::string>{"po_1", "po_2", "po_3"}));
    EXPECT_EQ(forms.entries().front().second.entityPath, "po/1b");

    EXPECT_TRUE(forms.remove("po_2"));
    EXPECT_FALSE(forms.remove("po_2"));
    EXPECT_EQ(keysOf(forms), (std::vector<std::string>{"po_1", "po_3"}));
    EXPECT_EQ(forms.count(), 2U);
}

TEST(PinnedForms, NoOfWindowsFollowsPinsAndTellsItsListeners)
{
    PinnedForms forms;
    std::vector<std::int64_t> told;
    const auto id = forms.noOfWindows().addListener([&](std::int64_t count) { told.push_back(count); });
    EXPECT_EQ(forms.noOfWindows().value(), 0);

    forms.pin("1_Order", {.entityPath = "po/1"});
    forms.pin("2_Order", {.entityPath = "po/2"});
    forms.pin("1_Order", {.entityPath = "po/1b"});  // a pinned key again: still two windows
    EXPECT_FALSE(forms.remove("9_Missing"));         // nothing removed: nobody is told
    EXPECT_TRUE(forms.remove("1_Order"));
    // The listener leaves before clear(), so the final drop to 0 is not recorded in told.
    forms.noOfWindows().removeListener(id);
    forms.clear();

    // Two pins give 1 and 2, the repeated pin reports 2 again, and the one successful removal
    // gives 1.
    EXPECT_EQ(told, (std::vector<std::int64_t>{1, 2, 2, 1}));
    EXPECT_EQ(forms.noOfWindows().value(), 0);
}

}  // namespace
}  // namespace plexar
