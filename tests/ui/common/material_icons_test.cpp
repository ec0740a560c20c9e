/*
 * Checks how MaterialIcons turns an icon name into a code point, a glyph and a drawn icon, and how
 * it parses the text that lists the code points. An unknown name gives an empty result rather than
 * a substitute.
 */
#include "ui/common/material_icons.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(MaterialIcons, ReadsBothCodePointListFormsAndSkipsOtherLines)
{
    const QString text = QStringLiteral(
        "$material-icons-codepoints: map-merge((\n"
        "\t\"10k\": e951,\n"
        "\t\"navigate_next\": e409,\n"
        "home e88a\n"
        "not a pair\n"
        "))\n");
    // Three of the six lines yield an entry: two in the quoted form with a colon and one as a bare
    // name and hex number. The opening line, the three plain words and the closing brackets are
    // passed over.
    const auto codePoints = MaterialIcons::parseCodePoints(text);
    EXPECT_EQ(codePoints.size(), 3);
    EXPECT_EQ(codePoints.value(QStringLiteral("10k")), 0xe951);
    EXPECT_EQ(codePoints.value(QStringLiteral("navigate_next")), 0xe409);
    EXPECT_EQ(codePoints.value(QStringLiteral("home")), 0xe88a);
}

TEST(MaterialIcons, GivesTheGlyphOfAKnownNameAndNothingForAnUnknownOne)
{
    const struct {
        const char* name;
        char16_t codePoint;
    } known[] = {{"navigate_next", 0xe409}, {"screen_search_desktop", 0xef70}, {"arrow_back", 0xe5c4}};
    for (const auto& icon : known) {
        const auto glyph = MaterialIcons::character(QString::fromLatin1(icon.name));
        // Stops the test here for an unknown name, as the next line dereferences the glyph.
        ASSERT_TRUE(glyph) << icon.name;
        EXPECT_EQ(glyph->unicode(), icon.codePoint) << icon.name;
        EXPECT_FALSE(MaterialIcons::icon(QString::fromLatin1(icon.name), Qt::black).isNull());
    }
    EXPECT_FALSE(MaterialIcons::character(QStringLiteral("no_such_icon")));
    EXPECT_TRUE(MaterialIcons::icon(QStringLiteral("no_such_icon"), Qt::black).isNull());
}

TEST(MaterialIcons, DrawsFromTheIconFont)
{
    EXPECT_EQ(MaterialIcons::font(24).family(), QStringLiteral("Material Icons"));
    EXPECT_EQ(MaterialIcons::font(24).pixelSize(), 24);
}

}  // namespace
}  // namespace plexar
