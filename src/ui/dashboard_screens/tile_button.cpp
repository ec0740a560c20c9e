/*
 * Draws a dashboard tile and works out where its parts go. Everything follows from labelLines: the
 * number of lines it gives moves the icon, the icon's lower edge places the label, and paintEvent
 * draws with the same rectangles. Nothing is cached, so a changed text or font is taken into
 * account at the next call.
 */
#include "ui/dashboard_screens/tile_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/common/argb_color.h"
#include "ui/common/shell_colors.h"
#include "ui/shell/style_variant_icon.h"

namespace plexar {
namespace {

constexpr int kIconSize = 32;
constexpr int kIconTop = 12;
constexpr int kIconTopOverTwoLines = 6;
constexpr int kLabelGap = 6;
constexpr int kLabelGapOfTwoLines = 4;
constexpr int kLabelSideMargin = 4;
constexpr int kRadius = 8;
constexpr QRgb kBorder = 0xFFE0E0E0;

// The label in one line, or broken between words into two; what does not fit is elided.
QStringList labelLines(const QFontMetrics& metrics, const QString& text, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return {text};
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString first;
    qsizetype used = 0;
    for (; used < words.size(); ++used) {
        // Words are added while the line still fits. If "Open Purchase" fits but "Open Purchase
        // Orders" does not, the lines are "Open Purchase" and "Orders".
        const QString longer = first.isEmpty() ? words[used] : first + QLatin1Char(' ') + words[used];
        if (metrics.horizontalAdvance(longer) > width)
            break;
        first = longer;
    }
    // Either the first word alone is too wide, or all the words fit once repeated spaces are
    // dropped. Neither leaves a useful break, so the text stays on one elided line.
    if (used == 0 || used == words.size())
        return {metrics.elidedText(text, Qt::ElideRight, width)};
    return {first, metrics.elidedText(words.mid(used).join(QLatin1Char(' ')), Qt::ElideRight, width)};
}

}  // namespace

TileButton::TileButton(const QString& icon, const QString& label, const ColorScheme& scheme, QWidget* parent)
    : QAbstractButton(parent), _iconName(icon), _colors(shellColors(scheme))
{
    setObjectName(QStringLiteral("dashboardTile"));
    setText(label);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(label);
}

QStringList TileButton::labelLines() const
{
    // The namespace is needed because the member function hides the free function of the same
    // name. The usable width is 104 - 2 * 4 = 96.
    return plexar::labelLines(fontMetrics(), text(), width() - 2 * kLabelSideMargin);
}

QRect TileButton::iconRect() const
{
    // Two lines need more room below, so the icon moves up from 12 to 6.
    const int top = labelLines().size() > 1 ? kIconTopOverTwoLines : kIconTop;
    return {(width() - kIconSize) / 2, top, kIconSize, kIconSize};
}

QRect TileButton::labelRect() const
{
    const int lines = static_cast<int>(labelLines().size());
    // bottom() is the last row inside the rectangle, hence the + 1. One line starts at 12 + 32 + 6
    // = 50, two lines at 6 + 32 + 4 = 42.
    const int top = iconRect().bottom() + 1 + (lines > 1 ? kLabelGapOfTwoLines : kLabelGap);
    return {kLabelSideMargin, top, width() - 2 * kLabelSideMargin, lines * fontMetrics().height()};
}

void TileButton::paintEvent(QPaintEvent*)
{
    const ShellColors& colors = _colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The focus ring is 3 wide and drawn centred on the edge, so an inset of 1.5 keeps its outer
    // half inside the widget.
    const QRectF card = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(hasFocus() ? toQColor(colors.focus) : QColor::fromRgba(kBorder), hasFocus() ? 3 : 1));
    painter.setBrush(isDown() ? toQColor(colors.card).darker(108) : toQColor(colors.card));
    painter.drawRoundedRect(card, kRadius, kRadius);

    styleVariantIcon(_iconName, toQColor(colors.cardIcon), kIconSize).paint(&painter, iconRect());
    painter.setPen(toQColor(colors.cardText));
    const QRect label = labelRect();
    painter.drawText(label, Qt::AlignCenter, labelLines().join(QLatin1Char('\n')));
}

void TileButton::keyPressEvent(QKeyEvent* event)
{
    // Enter clicks at once on the key press, and the event is settled before any slot runs. Other
    // keys, Space among them, are left to the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace plexar
