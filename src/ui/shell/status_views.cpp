/*
 * Provides wrapped, centred status labels whose colour is fitted to the page, and a one-line text
 * that fades out where it does not fit. StatusText settles its colour once, at construction.
 * ShowText paints itself: its size hints let a layout squeeze it, and paintEvent compares the text
 * with the width it was given.
 */
#include "ui/shell/status_views.h"

#include "ui/common/argb_color.h"
#include "ui/common/text_styles.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace plexar {
namespace {

constexpr int kFadeWidth = 32;

}  // namespace

StatusText::StatusText(const QString& text, const TextStyles& styles, int sideMargin, QWidget* parent)
    : StatusText(text, parent)
{
    // The white header words mostly stand on the page: where white does not read there,
    // they take black. On a card the card gives them its colour for words.
    DeviceTextStyle style = styles.headerTextWhite;
    style.color = toQColor(readableOn(palette().color(QPalette::Window).rgba(), style.color.rgba(), kTextContrast));
    style.applyTo(*this);
    setContentsMargins(sideMargin, 0, sideMargin, 0);
}

StatusText::StatusText(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
}

ShowLargeMessage::ShowLargeMessage(const QString& message, const TextStyles& styles, QWidget* parent)
    : StatusText(message, styles, 32, parent)
{}

ShowText::ShowText(const QString& text, const TextStyles& styles, std::optional<DeviceTextStyle> style,
                   std::optional<QColor> color, QWidget* parent)
    : QWidget(parent), _text(text)
{
    // A given style wins outright, and `color` is then ignored. Otherwise the fallback is black at
    // 26 %, an alpha of 66 of 255.
    if (style) {
        _style = *style;
    } else {
        _style = styles.normalText;
        _style.color = color.value_or(QColor(0, 0, 0, qRound(255 * 0.26)));
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ShowText::sizeHint() const
{
    const QFontMetrics metrics(_style.font());
    return {metrics.horizontalAdvance(_text), metrics.height()};
}

QSize ShowText::minimumSizeHint() const
{
    // A minimum width of 0 lets a layout make the widget narrower than its text, which is when the
    // fade appears.
    return {0, QFontMetrics(_style.font()).height()};
}

void ShowText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(_style.font());
    const bool overflows = QFontMetrics(_style.font()).horizontalAdvance(_text) > width();
    if (overflows) {
        // The fade covers the last 32 pixels: at a width of 200 it runs from 168 to 200. Text
        // exactly as wide as the widget is drawn plain.
        QLinearGradient fade(width() - kFadeWidth, 0, width(), 0);
        fade.setColorAt(0, _style.color);
        // Only the alpha changes, so the text thins out in its own colour instead of shifting
        // towards black.
        QColor clear = _style.color;
        clear.setAlpha(0);
        fade.setColorAt(1, clear);
        painter.setPen(QPen(QBrush(fade), 1));
    } else {
        painter.setPen(_style.color);
    }
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, _text);
}

}  // namespace plexar
