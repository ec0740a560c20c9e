#pragma once
// Keeps an overlay child in place over its parent as the parent resizes: along the bottom
// edge at its own height, or over the whole parent.
#include <QObject>

class QWidget;

namespace plexar {

class OverlayAnchor final : public QObject {
    Q_OBJECT
public:
    enum class Area { Bottom, Whole };

    // Places `overlay` at once, raises it and follows its parent; owned by `overlay`.
    OverlayAnchor(QWidget* overlay, Area area);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget* _overlay;
    Area _area;
};

}  // namespace plexar
