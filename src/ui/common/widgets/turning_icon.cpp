/*
 * Paints one icon-font character turned about the widget's centre; each setter stores its value
 * and asks for a repaint, which reads them back.
 */
#include "ui/common/widgets/turning_icon.h"

#include <QPainter>

#include "ui/common/material_icons.h"

namespace plexar {

TurningIcon::TurningIcon(const QString& name, int pixelSize, QWidget* parent)
    : QWidget(parent), _name(name), _pixelSize(pixelSize)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TurningIcon::setTurns(double turns)
{
    _turns = turns;
    update();
}

void TurningIcon::setColor(const QColor& color)
{
    _color = color;
    update();
}

void TurningIcon::paintEvent(QPaintEvent*)
{
    const auto glyph = MaterialIcons::character(_name);
    if (!glyph)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Rotation turns about the origin, so the origin moves to the middle. QRect::center() gives
    // whole pixels: 12 for a side of 25, and the half makes it 12.5.
    painter.translate(rect().center() + QPointF(0.5, 0.5));
    painter.rotate(_turns * 360);
    painter.setFont(MaterialIcons::font(_pixelSize));
    painter.setPen(_color);
    const QRectF box(-_pixelSize / 2.0, -_pixelSize / 2.0, _pixelSize, _pixelSize);
    painter.drawText(box, Qt::AlignCenter, QString(*glyph));
}

}  // namespace plexar
