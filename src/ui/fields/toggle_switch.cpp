/*
 * Paints a checkable button as a switch, from its checked and enabled state; the toggling itself
 * comes from QAbstractButton.
 */
#include "ui/fields/toggle_switch.h"

#include <QPainter>

namespace plexar {
namespace {

constexpr double kScale = 0.85;
constexpr QRgb kOnTrack = 0xFF81C784;   // green, shade 300
constexpr QRgb kOnKnob = 0xFF4CAF50;    // green
constexpr QRgb kOffTrack = 0xFFBDBDBD;  // grey, shade 400
constexpr QRgb kOffKnob = 0xFFFAFAFA;

}  // namespace

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const
{
    // 47.6 by 27.2, cut to 47 by 27.
    return QSize(int(56 * kScale), int(32 * kScale));
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    const QRectF area = rect();
    const double knob = area.height();
    // At 47 by 27 the track is inset 4.5 at the sides and 6.75 above and below, so it is 38 by
    // 13.5 and the knob overlaps it.
    const QRectF track = area.adjusted(knob / 6, knob / 4, -knob / 6, -knob / 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(isChecked() ? kOnTrack : kOffTrack));
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    // When on, the knob sits at the right end: 47 - 27 = 20.
    const double left = isChecked() ? area.width() - knob : 0;
    painter.setBrush(QColor::fromRgba(isChecked() ? kOnKnob : kOffKnob));
    painter.setPen(QColor(0, 0, 0, 40));
    painter.drawEllipse(QRectF(left + 1, 1, knob - 2, knob - 2));
}

}  // namespace plexar
