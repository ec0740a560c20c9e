#include "ui/common/overlay_anchor.h"

#include <QEvent>
#include <QWidget>

namespace plexar {

OverlayAnchor::OverlayAnchor(QWidget* overlay, Area area)
    : QObject(overlay), _overlay(overlay), _area(area)
{
    overlay->parentWidget()->installEventFilter(this);
    place();
    overlay->raise();
}

bool OverlayAnchor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _overlay->parentWidget() && event->type() == QEvent::Resize)
        place();
    return false;
}

void OverlayAnchor::place()
{
    const QRect parentRect = _overlay->parentWidget()->rect();
    if (_area == Area::Whole) {
        _overlay->setGeometry(parentRect);
        return;
    }
    const int wanted = _overlay->heightForWidth(parentRect.width()) > 0
                           ? _overlay->heightForWidth(parentRect.width())
                           : _overlay->sizeHint().height();
    const int height = qBound(_overlay->minimumHeight(), wanted, _overlay->maximumHeight());
    _overlay->setGeometry(0, parentRect.height() - height, parentRect.width(), height);
}

}  // namespace plexar
