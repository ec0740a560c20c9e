// A dashboard tile's label: one line, two lines broken between words, or elided.
#include "ui/dashboard_screens/tile_button.h"

#include <gtest/gtest.h>

#include "support/screenshot.h"

namespace plexar {
namespace {

TEST(TileButton, ALongLabelBreaksBetweenWordsIntoTwoLinesAndIsElidedBeyond)
{
    struct Case {
        const char* label;
        int lines;
        bool elided;
    };
    // The last case is one word with no place to break, so it is elided on a single line instead
    // of being split over two.
    const Case cases[] = {
        {"Purchasing", 1, false},
        {"Purchase Order Receipts", 2, false},
        {"Supply Chain Collaboration and Visibility", 2, true},
        {"Supercalifragilisticexpialidocious", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TileButton tile(QStringLiteral("inventory"), QString::fromLatin1(c.label),
                        colorSchemeNamed(kDefaultColorSchemeName));
        const QStringList lines = tile.labelLines();
        EXPECT_EQ(lines.size(), c.lines);
        // U+2026 is the one-character ellipsis; three plain dots would not count as elided.
        EXPECT_EQ(lines.last().endsWith(QChar(0x2026)), c.elided);
        if (!c.elided) {
            // Getting the label back by joining with single spaces proves that the break fell
            // between words and lost nothing.
            EXPECT_EQ(lines.join(QLatin1Char(' ')), QString::fromLatin1(c.label));
        }
        EXPECT_TRUE(tile.rect().contains(tile.labelRect())) << "the label stays on the tile";
        // QRect::bottom() is the last row inside the icon, so a label that starts on the very next
        // row passes.
        EXPECT_LT(tile.iconRect().bottom(), tile.labelRect().top());
        test::saveScreenshot(tile, QStringLiteral("tile_button_%1_lines").arg(lines.size()));
    }
}

}  // namespace
}  // namespace plexar
