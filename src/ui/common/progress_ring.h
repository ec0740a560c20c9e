#pragma once
// A spinning ring that shows work in progress of unknown length.
#include <QColor>
#include <QWidget>
#include <optional>

class QTimer;

namespace plexar {

// The stroke of a ring that fills the room of a whole card or chart while it waits.
inline constexpr int kThickRingStroke = 20;

class ProgressRing final : public QWidget {
    Q_OBJECT
public:
    explicit ProgressRing(const QColor& color, int strokeWidth = 4,
                          std::optional<QColor> trackColor = std::nullopt, QWidget* parent = nullptr);

    QColor color() const { return _color; }
    std::optional<QColor> trackColor() const { return _trackColor; }
    int strokeWidth() const { return _strokeWidth; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QColor _color;
    std::optional<QColor> _trackColor;
    int _strokeWidth;
    int _angle = 0;  // degrees the arc has turned
    QTimer* _timer;
};

}  // namespace plexar
