/*
 * Draws a fixed-size dashboard tile by hand, with an icon above a single line of text, on top of
 * QAbstractButton's click handling. The geometry constants feed iconRect and labelRect, which
 * paintEvent uses to place its content.
 */
#include "ui/dashboard/tile_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/common/argb_color.h"
#include "ui/common/shell_colors.h"
#include "ui/shell/style_variant_icon.h"

namespace plexar {
namespace {

constexpr int kIconSize = 32;
constexpr int kIconTop = 12;
// The label starts 6 pixels below the icon: 12 + 32 + 6 = 50.
constexpr int kLabelTop = kIconTop + kIconSize + 6;
constexpr int kRadius = 8;
constexpr QRgb kBorder = 0xFFE0E0E0;

}  // namespace

TileButton::TileButton(const QString& icon, const QString& label, QWidget* parent)
    : QAbstractButton(parent), _iconName(icon)
{
    setObjectName(QStringLiteral("dashboardTile"));
    setText(label);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(label);
}

QRect TileButton::iconRect() const
{
    return {(width() - kIconSize) / 2, kIconTop, kIconSize, kIconSize};
}

QRect TileButton::labelRect() const
{
    return {4, kLabelTop, width() - 8, fontMetrics().height()};
}

void TileButton::paintEvent(QPaintEvent*)
{
    const ShellColors colors = shellColors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The focus pen is 3 wide and centred on the outline, so it reaches 1.5 beyond it. The 1.5
    // inset keeps that ring inside the widget, where it is not clipped.
    const QRectF card = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(hasFocus() ? toQColor(colors.focus) : QColor::fromRgba(kBorder), hasFocus() ? 3 : 1));
    painter.setBrush(isDown() ? toQColor(colors.card).darker(108) : toQColor(colors.card));
    painter.drawRoundedRect(card, kRadius, kRadius);

    styleVariantIcon(_iconName, toQColor(colors.cardIcon), kIconSize).paint(&painter, iconRect());
    painter.setPen(toQColor(colors.cardText));
    const QRect label = labelRect();
    // A label too wide for its rectangle ends in an ellipsis; the accessible name keeps the full
    // text.
    painter.drawText(label, Qt::AlignCenter, fontMetrics().elidedText(text(), Qt::ElideRight, label.width()));
}

void TileButton::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter click at once on the press, while other keys keep the base class's
    // handling. The event is accepted before the click, and nothing of the button is used after
    // it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace plexar
