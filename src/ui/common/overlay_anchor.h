#pragma once
// Keeps an overlay child in place over its parent as the parent resizes: along the bottom
// edge at its own height, or over the whole parent. The parent keeps the room of the
// overlays along its bottom free (its bottom contents margin) while they show: what it
// lays out stands above them, so that no control, and none with the focus, is under one.
#include <QObject>

class QWidget;

namespace plexar {

class OverlayAnchor final : public QObject {
    Q_OBJECT
public:
    enum class Area { Bottom, Whole };

    // Places `overlay` at once, raises it and follows its parent; owned by `overlay`.
    OverlayAnchor(QWidget* overlay, Area area);
    ~OverlayAnchor() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget* _overlay;
    QWidget* _parent;
    Area _area;
};

}  // namespace plexar
