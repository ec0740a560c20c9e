/*
 * Builds a mailto address from a subject and a text, and decodes its query again to see that both
 * survive.
 */
#include "platform/qt_share_sheet.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(QtShareSheetTest, MailCarriesSubjectAndTextIntact)
{
    // Unescaped, the "&" would end the body early and the "#" in the subject would start a
    // fragment.
    const std::string text = "Shared form data \n\nname :  A & B = C?\npath :  /tmp/Order_42_1.pdf";
    const QUrl url = QtShareSheet::mailUrl(text, "Orders #1 & more");
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded).toStdString(), "Orders #1 & more");
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).toStdString(), text);
    EXPECT_FALSE(QtShareSheet().canAttachFiles());  // this desktop
}

}  // namespace
}  // namespace plexar
