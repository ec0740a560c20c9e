/*
 * Turns icon names into pictures by drawing single glyphs of an icon font. icon() gets the
 * character from a name table and paints it with font() on a transparent pixmap. The table and the
 * font family are each loaded at first use and kept for the rest of the run, so files installed
 * later are not noticed.
 */
#include "ui/common/material_icons.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>

namespace plexar {

namespace {

constexpr auto kFontFile =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
constexpr auto kCodePointFiles = {
    "/usr/share/fonts/truetype/material-design-icons-iconfont/codepoints",
    "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss",
};

QHash<QString, char16_t> builtInCodePoints()
{
    return {
        {QStringLiteral("arrow_back"), 0xe5c4},
        {QStringLiteral("calendar_today"), 0xe935},
        {QStringLiteral("camera_alt"), 0xe3b0},
        {QStringLiteral("close"), 0xe5cd},
        {QStringLiteral("error"), 0xe000},
        {QStringLiteral("home"), 0xe88a},
        {QStringLiteral("navigate_next"), 0xe409},
        {QStringLiteral("screen_search_desktop"), 0xef70},
        {QStringLiteral("text_fields"), 0xe262},
        {QStringLiteral("timer"), 0xe425},
    };
}

// The first file that gives at least one pair supplies the whole table; lists are not merged. A
// file that opens but holds no readable pair is passed over like one that does not open.
QHash<QString, char16_t> loadCodePoints()
{
    for (const char* path : kCodePointFiles) {
        QFile file(QString::fromUtf8(path));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        auto codePoints = MaterialIcons::parseCodePoints(QString::fromUtf8(file.readAll()));
        if (!codePoints.isEmpty())
            return codePoints;
    }
    return builtInCodePoints();
}

const QHash<QString, char16_t>& codePoints()
{
    static const QHash<QString, char16_t> table = loadCodePoints();
    return table;
}

// The family of the icon font, loaded once; empty when the font is not installed.
const QString& iconFamily()
{
    static const QString family = [] {
        // A font that cannot be loaded gives the id -1, for which the list of families is empty.
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(kFontFile));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

}  // namespace

QHash<QString, char16_t> MaterialIcons::parseCodePoints(const QString& text)
{
    // Both the line home e88a and the line "home": e88a, give the name home and the code e88a. The
    // colon is optional, but white space before the code is not, and a code of five digits does
    // not match. The multiline option lets ^ and $ match at each line instead of only at the ends
    // of the text.
    static constexpr char kPairPattern[] = R"re(^\s*"?([a-z0-9_]+)"?\s*:?\s+([0-9a-fA-F]{4})\s*,?\s*$)re";
    static const QRegularExpression pair(QString::fromLatin1(kPairPattern),
                                         QRegularExpression::MultilineOption);
    QHash<QString, char16_t> result;
    for (auto match = pair.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        // The pattern admits just four hexadecimal digits, so the conversion cannot fail and the
        // value fits in char16_t. A name listed twice keeps its last code.
        result.insert(found.captured(1), static_cast<char16_t>(found.captured(2).toUInt(nullptr, 16)));
    }
    return result;
}

std::optional<QChar> MaterialIcons::character(const QString& name)
{
    const auto found = codePoints().constFind(name);
    if (found == codePoints().constEnd())
        return std::nullopt;
    return QChar(*found);
}

QFont MaterialIcons::font(int pixelSize)
{
    QFont font(iconFamily());
    font.setPixelSize(pixelSize);
    return font;
}

QIcon MaterialIcons::icon(const QString& name, const QColor& color, int pixelSize)
{
    const auto glyph = character(name);
    if (!glyph)
        return {};
    QPixmap pixmap(pixelSize, pixelSize);
    // A new pixmap has undefined content, so it is cleared before the glyph is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(font(pixelSize));
    painter.setPen(color);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(*glyph));
    return QIcon(pixmap);
}

}  // namespace plexar
