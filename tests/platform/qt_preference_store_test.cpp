/*
 * Writes preferences to an INI file in a temporary directory and reads them back through a second
 * store on the same file. The first store is destroyed before the second opens, so what is read
 * has to come from the file.
 */
#include "platform/qt_preference_store.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/temp_dir.h"

namespace plexar {
namespace {

// Texts the INI format has its own syntax for (lists, variants, escapes, quotes).
const std::vector<std::pair<std::string, std::string>> kTrickyValues = {
    {"ColorScheme", "DarkBlue"},
    {"Empty", ""},
    {"CommaList", "a, b,c"},
    {"LooksBoolean", "true"},
    {"LeadingZeros", "007"},
    {"Padded", "  both sides  "},
    {"MultiLine", "first\nsecond"},
    {"VariantPrefix", "@Variant(\\0\\0\\0)"},
    {"Quoted", "say \"hi\"; then = go"},
    {"Backslash", "C:\\Users\\x"},
    {"NonAscii", "Zürich – 東京 ✓"},
};

TEST(QtPreferenceStore, ValuesSurviveReopeningTheFileUnchanged)
{
    test::TempDir dir;
    const auto file = dir / "settings.ini";
    {
        // This scope ends the store, and with it any writing it still has to do, before the file
        // is reopened.
        QtPreferenceStore store(file);
        for (const auto& [key, value] : kTrickyValues)
            store.setString(key, value);
    }
    QtPreferenceStore reopened(file);
    for (const auto& [key, value] : kTrickyValues) {
        SCOPED_TRACE(key);
        EXPECT_EQ(reopened.getString(key), value);
    }
}

TEST(QtPreferenceStore, MissingAndRemovedKeysHaveNoValue)
{
    test::TempDir dir;
    const auto file = dir / "settings.ini";
    {
        QtPreferenceStore store(file);
        // No value is distinct from an empty text, which the test above stores and expects back.
        EXPECT_EQ(store.getString("Unknown"), std::nullopt);
        store.setString("Kept", "1");
        store.setString("Dropped", "2");
        store.remove("Dropped");
        EXPECT_EQ(store.getString("Dropped"), std::nullopt);
    }
    // The removal must reach the file too, without taking the other key along.
    QtPreferenceStore reopened(file);
    EXPECT_EQ(reopened.getString("Dropped"), std::nullopt);
    EXPECT_EQ(reopened.getString("Kept"), "1");
}

}  // namespace
}  // namespace plexar
