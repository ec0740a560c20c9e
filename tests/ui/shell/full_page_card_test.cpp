/*
 * Exercises the card that fills a page: which widget stands on top, which colour the card takes,
 * how its message stays readable, and which title the framed form shows. Expected colours come
 * from the shared genericColors table and contrastRatio, so the checks follow the table if its
 * entries change. The last two tests also show their cards and save screenshots.
 */
#include "ui/shell/full_page_card.h"

#include <QLabel>
#include <QSet>
#include <gtest/gtest.h>

#include "core/session/indexed_colors.h"
#include "core/session/readable_colors.h"
#include "support/screenshot.h"
#include "ui/common/argb_color.h"
#include "ui/common/progress_ring.h"

namespace plexar {
namespace {

const DeviceDetails kDevice = DeviceDetails::forWindow(1000, 700);

QColor textColorOf(const QLabel& label)
{
    // The colour is set through the label's style sheet.
    const QString sheet = label.styleSheet();
    // The 7 skips the length of "color: ". In "color: #ffffff;" the value starts at 7 and the
    // semicolon stands at 14, so seven characters go to QColor. The first match counts, so the
    // text colour has to come before other entries that contain "color: ".
    const auto start = sheet.indexOf(QStringLiteral("color: ")) + 7;
    return QColor(sheet.mid(start, sheet.indexOf(u';', start) - start));
}

TEST(FullPageCardTest, TopElementIsTheTopChildElseTheIconElseASpinner)
{
    auto* child = new QLabel(QStringLiteral("child"));
    FullPageCard withBoth({.icon = QStringLiteral("error"), .topChild = child}, kDevice);
    EXPECT_EQ(withBoth.topElement(), child);

    FullPageCard withIcon({.icon = QStringLiteral("error")}, kDevice);
    // The icon is drawn as text in a label. The cast gives null for another widget type, and the
    // assert then stops the test before the pointer is used.
    auto* icon = qobject_cast<QLabel*>(withIcon.topElement());
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->text().isEmpty());

    FullPageCard bare({}, kDevice);
    auto* spinner = qobject_cast<ProgressRing*>(bare.topElement());
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->strokeWidth(), 20);
    EXPECT_EQ(bare.messageLabel(), nullptr);
}

TEST(FullPageCardTest, CardColourIsTheIconColourElseTheIndexedElseOneOfTheFirstEight)
{
    EXPECT_EQ(FullPageCard::cardColorFor(QColor(Qt::red), 3), QColor(Qt::red));
    // Index 17 has to give entry 2, as a wrap after 15 entries does: 17 - 15 = 2.
    EXPECT_EQ(FullPageCard::cardColorFor(std::nullopt, 17), toQColor(genericColors[2]));

    QSet<QRgb> firstEight;
    for (int i = 0; i < 8; ++i)
        firstEight.insert(genericColors[i]);
    QSet<QRgb> seen;
    // With an even draw from eight colours, 200 equal results have a chance of (1/8)^199, so the
    // check for more than one colour does not fail by bad luck.
    for (int build = 0; build < 200; ++build)
        seen.insert(FullPageCard::cardColorFor(std::nullopt, std::nullopt).rgba());
    // Given a set, QSet::contains asks whether it is a subset, so a single colour from outside the
    // first eight fails here.
    EXPECT_TRUE(firstEight.contains(seen));
    EXPECT_GT(seen.size(), 1) << "chosen anew at each build";
}

// On the plain card, which stands on the page, the card's colour is darkened (lightened on
// a dark page) until it reads there; one that reads already stays.
TEST(FullPageCardTest, MessageIsWhiteOnTheFilledFormAndInAReadableShadeOfTheCardColourOnThePlainOne)
{
    const QColor teal = toQColor(genericColors[12]);
    FullPageCard filled({.message = QStringLiteral("No data found"), .icon = QStringLiteral("info"), .iconColor = teal},
                        kDevice);
    FullPageCard plain({.message = QStringLiteral("No data found"), .icon = QStringLiteral("info"), .iconColor = teal,
                        .plainCard = true},
                       kDevice);
    ASSERT_NE(filled.messageLabel(), nullptr);
    EXPECT_EQ(textColorOf(*filled.messageLabel()), QColor(Qt::white));
    const QColor shown = textColorOf(*plain.messageLabel());
    // The page colour is read from the card's own palette, so the contrast is measured against
    // what really lies behind the words.
    const Argb page = plain.palette().color(QPalette::Window).rgba();
    EXPECT_GE(contrastRatio(page, shown.rgba()), kTextContrast);
    // An equal hue with a lower lightness shows that the teal was darkened and not swapped for
    // another colour.
    EXPECT_EQ(shown.hue(), teal.hue());
    EXPECT_LT(shown.lightness(), teal.lightness()) << "teal does not read on the light page";
    // Navy has a contrast of about 16:1 against pure white, so it needs no darkening and must come
    // back unchanged.
    const QColor navy(0, 0, 128);
    FullPageCard dark({.message = QStringLiteral("No data found"), .iconColor = navy, .plainCard = true}, kDevice);
    EXPECT_EQ(textColorOf(*dark.messageLabel()), navy);
    EXPECT_EQ(plain.card()->minimumWidth(), 400);  // 40 % of the device width

    for (auto* card : {&filled, &plain}) {
        card->resize(1000, 700);
        card->show();
    }
    EXPECT_TRUE(test::saveScreenshot(filled, QStringLiteral("full_page_card_filled")));
    EXPECT_TRUE(test::saveScreenshot(plain, QStringLiteral("full_page_card_plain")));
}

TEST(FullPageCardTest, ScaffoldTitleFallsBackToTheProgramNameWhenUnset)
{
    const GlobalSettings settings;  // of the default scheme
    // Unset, empty and the literal word "null" count alike as no title; other text is shown as
    // given.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {std::nullopt, QStringLiteral("Qorvane Plexar")},
        {QStringLiteral(""), QStringLiteral("Qorvane Plexar")},
        {QStringLiteral("null"), QStringLiteral("Qorvane Plexar")},
        {QStringLiteral("Orders"), QStringLiteral("Orders")},
    };
    for (const auto& [title, shown] : cases)
        EXPECT_EQ(FullPageCardWithScaffold(title, {}, kDevice, settings).title(), shown) << shown.toStdString();

    FullPageCardWithScaffold framed(QStringLiteral("Orders"),
                                    {.message = QStringLiteral("Nothing to show"), .icon = QStringLiteral("inbox")},
                                    kDevice, settings);
    framed.resize(1000, 700);
    framed.show();
    EXPECT_TRUE(test::saveScreenshot(framed, QStringLiteral("full_page_card_with_scaffold")));
}

}  // namespace
}  // namespace plexar
