#include "ui/field_widgets/toggle_switch.h"

#include <QPainter>

#include "ui/common/shell_colors.h"

namespace plexar {
namespace {

constexpr double kScale = 0.85;
constexpr Argb kOnTrack = 0xFF81C784;   // green, shade 300
constexpr Argb kOnKnob = 0xFF4CAF50;    // green
constexpr Argb kOffTrack = 0xFFBDBDBD;  // grey, shade 400
constexpr Argb kOffKnob = 0xFFFAFAFA;

}  // namespace

ToggleSwitch::ToggleSwitch(const ColorScheme& scheme, QWidget* parent)
    : QAbstractButton(parent), _shell(shellColors(scheme))
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const
{
    return QSize(int(56 * kScale), int(32 * kScale));
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    // The switch shows on the page and on a form's section of every scheme: the edges of its
    // track and knob, or its knob when on, read 3:1 there.
    const ShellColors& shell = _shell;
    const QColor onKnob = QColor::fromRgba(readableOnPageAndSurface(shell, kOnKnob, kIconContrast));
    const QPen edge(QColor::fromRgba(shell.boundary), 1);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double knob = area.height();
    const QRectF track = area.adjusted(knob / 6, knob / 4, -knob / 6, -knob / 4);
    painter.setPen(isChecked() ? QPen(Qt::NoPen) : edge);
    painter.setBrush(QColor::fromRgba(isChecked() ? kOnTrack : kOffTrack));
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const double left = area.left() + (isChecked() ? area.width() - knob : 0);
    painter.setPen(isChecked() ? QPen(Qt::NoPen) : edge);
    painter.setBrush(isChecked() ? onKnob : QColor::fromRgba(kOffKnob));
    painter.drawEllipse(QRectF(left + 1, area.top() + 1, knob - 2, knob - 2));
}

}  // namespace plexar
