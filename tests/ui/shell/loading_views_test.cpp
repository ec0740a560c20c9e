/*
 * Checks the loading views, which differ in what surrounds the spinner: a card, a bare message, or
 * a frame with a title bar. Expected colours come from the DarkBlue scheme or, for the views that
 * pick a random colour, from the index the view reports.
 */
#include "ui/shell/loading_views.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "core/form/form_screen_utils.h"
#include "support/screenshot.h"
#include "ui/common/argb_color.h"
#include "ui/common/progress_ring.h"
#include "ui/common/widgets/filled_box.h"
#include "ui/shell/full_page_card.h"
#include "ui/shell/screen_frame.h"

namespace plexar {
namespace {

const DeviceDetails kDesktopWindow = DeviceDetails::forWindow(1000, 700);
const ColorScheme& scheme()
{
    return colorSchemeNamed("DarkBlue");
}

TEST(LoadingViewsTest, WithoutMessageASpinnerSitsOnACardInTheSchemesIconColour)
{
    ShowCircularProgressIndicator view(std::nullopt, kDesktopWindow, scheme());
    ASSERT_NE(view.card(), nullptr);
    EXPECT_EQ(view.card()->cardColor(), toQColor(scheme().icon));
    EXPECT_FALSE(view.card()->isPlain());
    EXPECT_EQ(view.card()->messageLabel(), nullptr);
    EXPECT_EQ(view.card()->topElement(), view.spinner());
    // The card is filled with the scheme's icon colour, so a ring in that colour would vanish on
    // it. The ring takes the header colour at 0.6 opacity instead; without a card, below, it can
    // use the icon colour.
    EXPECT_EQ(view.spinner()->color(), withOpacity(scheme().headerBg, 0.6));
    EXPECT_EQ(view.spinner()->trackColor(), QColor(Qt::white));

    const ShowCircularProgressIndicator withMessage(QStringLiteral("Loading orders"), kDesktopWindow, scheme());
    EXPECT_EQ(withMessage.card(), nullptr);
    EXPECT_EQ(withMessage.messageLabel()->text(), "Loading orders");
    EXPECT_EQ(withMessage.spinner()->color(), toQColor(scheme().icon));
}

TEST(LoadingViewsTest, RandomCardsKeepColourAndIndexTogether)
{
    const ShowCircularProgressIndicatorFullPageCard preparing(kDesktopWindow);
    // The index is drawn at random, so the test checks its range of 0 to 19 and then derives the
    // expected colour from it.
    EXPECT_GE(preparing.colorIndex(), 0);
    EXPECT_LT(preparing.colorIndex(), 20);
    EXPECT_EQ(preparing.card()->cardColor(), toQColor(FormScreenUtils::getBackGroundColor(preparing.colorIndex())));
    EXPECT_EQ(preparing.card()->messageLabel()->text(), "Preparing the application");

    ShowCircularProgressIndicatorWithScaffold analyzing(QStringLiteral("Loading Camera"), kDesktopWindow);
    // The text passed in becomes the bar's title, while the card's message is fixed.
    EXPECT_EQ(analyzing.frame()->title(), "Loading Camera");
    // The bar's white title reads on it: the colour, or the shade of it that carries white words.
    EXPECT_EQ(analyzing.frame()->appBar()->fill().color,
              fillUnderWhiteText(FormScreenUtils::getBackGroundColor(analyzing.colorIndex())));
    EXPECT_EQ(analyzing.card()->messageLabel()->text(), "Analyzing history and preparing new data sets...");

    const CircularProgressIndicatorWithScaffold loading(kDesktopWindow, scheme());
    EXPECT_EQ(loading.frame()->title(), "Loading...");
    EXPECT_EQ(loading.spinner()->color(), toQColor(scheme().icon));

    analyzing.resize(1000, 700);
    analyzing.show();
    EXPECT_TRUE(test::saveScreenshot(analyzing, QStringLiteral("loading_with_scaffold")));
}

}  // namespace
}  // namespace plexar
