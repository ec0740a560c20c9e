#pragma once
// A Material icon that can be turned about its centre, e.g. the arrow of an expansion tile.
#include <QColor>
#include <QString>
#include <QWidget>

namespace plexar {

class TurningIcon final : public QWidget {
    Q_OBJECT
public:
    TurningIcon(const QString& name, int pixelSize, QWidget* parent = nullptr);

    // Turns: 0.5 is upside down.
    void setTurns(double turns);
    double turns() const { return _turns; }
    void setColor(const QColor& color);
    QColor color() const { return _color; }

    QSize sizeHint() const override { return {_pixelSize, _pixelSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _name;
    int _pixelSize;
    double _turns = 0;
    QColor _color = Qt::black;
};

}  // namespace plexar
