/*
 * Draws a turning arc, over a full circle when a track colour is given. A timer advances the angle
 * and asks for a repaint; it runs only between the show and hide events, so a hidden ring costs no
 * ticks and resumes at the angle it had.
 */
#include "ui/common/progress_ring.h"

#include <QPainter>
#include <QTimer>

namespace plexar {

namespace {

constexpr int kDiameter = 36;
constexpr int kFrameMilliseconds = 16;
constexpr int kDegreesPerFrame = 6;
constexpr int kArcDegrees = 270;

}  // namespace

ProgressRing::ProgressRing(const QColor& color, int strokeWidth, std::optional<QColor> trackColor,
                           QWidget* parent)
    : QWidget(parent), _color(color), _trackColor(trackColor), _strokeWidth(strokeWidth),
      _timer(new QTimer(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _timer->setInterval(kFrameMilliseconds);
    connect(_timer, &QTimer::timeout, this, [this] {
        // At 6 degrees every 16 ms, a turn takes 60 ticks, about a second.
        _angle = (_angle + kDegreesPerFrame) % 360;
        update();
    });
}

QSize ProgressRing::sizeHint() const
{
    const int side = kDiameter + _strokeWidth;
    return {side, side};
}

void ProgressRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the circle's line, so half the stroke falls outside it: a widget 51
    // wide with stroke 15 gets a circle of 36 and 7.5 spare on each side.
    const int side = qMin(width(), height()) - _strokeWidth;
    const QRectF ring((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    if (_trackColor) {
        painter.setPen(QPen(*_trackColor, _strokeWidth));
        painter.drawEllipse(ring);
    }
    painter.setPen(QPen(_color, _strokeWidth, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise, so the negated start
    // makes the arc turn clockwise.
    painter.drawArc(ring, -_angle * 16, kArcDegrees * 16);
}

void ProgressRing::showEvent(QShowEvent*)
{
    _timer->start();
}

void ProgressRing::hideEvent(QHideEvent*)
{
    _timer->stop();
}

}  // namespace plexar
