/*
 * Checks the status texts in two families: the styled views, built from a TextStyles, and their
 * namesakes in the plain namespace, which take Qt's defaults. The styled ones ask for white header
 * text but must turn black where the page behind them is light. ShowText's choice between a given
 * style, a given colour and its default is tested too, and the last test puts the views in one
 * column for a screenshot.
 */
#include "ui/shell/status_views.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "support/screenshot.h"
#include "ui/common/text_styles.h"
#include "ui/shell/loading_views.h"

namespace plexar {
namespace {

// The styles the views are made with.
const TextStyles kStyles(DeviceDetails{}.defaultFontSize);

const DeviceTextStyle& headerWhite()
{
    return kStyles.headerTextWhite;
}

TEST(StatusViewsTest, EachViewShowsItsOwnWordsInTheHeaderStyleWhiteWhereItReads)
{
    const ShowUnKnownStatus unknown(kStyles);
    const ShowErrorStatus error(kStyles);
    const ShowAccessDeniedStatus denied(kStyles);
    const ShowHeaderStatus header(kStyles);
    const ShowLargeMessage large(QStringLiteral("Nothing was found."), kStyles);
    // The views are labels themselves, so one loop can compare the wording, colour, font and
    // alignment of all five through QLabel pointers.
    const std::pair<const QLabel*, const char*> cases[] = {
        {&unknown, "Unknown Status"},
        {&error, "An Error Occurred. Have you logged into the instance?. If yes, retry the action"},
        {&denied, "Access Denied: You don't have access to the requested entity. Contact your admin for access."},
        {&header, "Pending unsaved changes on basic tab.\nSave header/basic tab data to view line details."},
        {&large, "Nothing was found."},
    };
    for (const auto& [view, text] : cases) {
        EXPECT_EQ(view->text(), QString::fromUtf8(text));
        // White would not read on the light page: the words are black.
        EXPECT_EQ(view->palette().color(QPalette::WindowText), QColor(Qt::black)) << text;
        EXPECT_EQ(view->font(), headerWhite().font()) << text;
        // The flag is tested with & because the alignment can carry a vertical part as well.
        EXPECT_TRUE(view->alignment() & Qt::AlignHCenter) << text;
    }
    EXPECT_EQ(large.contentsMargins(), QMargins(32, 0, 32, 0));

    // On a dark page they stay white.
    QWidget darkPage;
    // palette() gives a copy, so the change takes effect with setPalette. This happens before the
    // view is made, so that the view finds a dark page when it is constructed.
    QPalette dark = darkPage.palette();
    dark.setColor(QPalette::Window, QColor(0x12, 0x12, 0x12));
    darkPage.setPalette(dark);
    const ShowUnKnownStatus onDark(kStyles, &darkPage);
    EXPECT_EQ(onDark.palette().color(QPalette::WindowText), headerWhite().color);
}

TEST(StatusViewsTest, PlainViewsShowTheSameWordsInTheDefaultStyle)
{
    const plain::ShowUnKnownStatus plainUnknown;
    const ShowUnKnownStatus styledUnknown(kStyles);
    EXPECT_EQ(plainUnknown.text(), styledUnknown.text());
    // A fresh QLabel serves as the reference for the default font, which depends on the platform.
    EXPECT_EQ(plainUnknown.font(), QLabel().font());
    EXPECT_NE(plainUnknown.palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(plain::ShowErrorStatus().text(), ShowErrorStatus(kStyles).text());

    // Without a message there is no label, so callers have to check for null. The temporary view
    // is gone after this line; its pointer is merely compared.
    EXPECT_EQ(plain::ShowCircularProgressIndicator().messageLabel(), nullptr);
    const plain::ShowCircularProgressIndicator withMessage(QStringLiteral("Reading files"));
    ASSERT_NE(withMessage.messageLabel(), nullptr);
    EXPECT_EQ(withMessage.messageLabel()->text(), "Reading files");
}

TEST(StatusViewsTest, ShowTextTakesTheStyleOverTheColour)
{
    DeviceTextStyle given = kStyles.smallText;
    given.color = Qt::blue;
    // With a blue style and the colour red both given, blue wins. The next line drops the style,
    // and red applies.
    EXPECT_EQ(ShowText(QStringLiteral("a"), kStyles, given, QColor(Qt::red)).style().color, QColor(Qt::blue));
    EXPECT_EQ(ShowText(QStringLiteral("a"), kStyles, std::nullopt, QColor(Qt::red)).style().color, QColor(Qt::red));
    const ShowText plainText(QStringLiteral("a"), kStyles);
    // With neither given, the text is black at alpha 66 of 255, about 26 % opaque, in the font of
    // the normal style.
    EXPECT_EQ(plainText.style().color, QColor(0, 0, 0, 66));
    EXPECT_EQ(plainText.style().font(), kStyles.normalText.font());
}

TEST(StatusViewsTest, Screenshot)
{
    QWidget page;
    // A style sheet without a selector reaches the child widgets too, so the views get this
    // background as well.
    page.setStyleSheet(QStringLiteral("background: #37474F;"));
    auto* column = new QVBoxLayout(&page);
    // The layout already belongs to the page, so addWidget makes the page the parent of these
    // views, and they are deleted with it.
    column->addWidget(new ShowUnKnownStatus(kStyles));
    column->addWidget(new ShowErrorStatus(kStyles));
    column->addWidget(new ShowAccessDeniedStatus(kStyles));
    column->addWidget(new ShowHeaderStatus(kStyles));
    column->addWidget(new ShowLargeMessage(QStringLiteral("A large message with margins on both sides."), kStyles));
    column->addWidget(new plain::ShowUnKnownStatus);
    column->addWidget(new ShowText(QStringLiteral("A line too long for its place fades out at its end, "
                                                  "instead of being cut hard."),
                                   kStyles, std::nullopt, QColor(Qt::yellow)));
    column->addWidget(new plain::ShowCircularProgressIndicator(QStringLiteral("Reading files")));
    page.resize(600, 640);
    page.show();
    EXPECT_TRUE(test::saveScreenshot(page, QStringLiteral("status_views")));
}

}  // namespace
}  // namespace plexar
