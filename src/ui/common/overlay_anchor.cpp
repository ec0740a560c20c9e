#include "ui/common/overlay_anchor.h"

#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace plexar {
namespace {

constexpr const char* kAlongTheBottom = "overlayAlongTheBottom";
constexpr const char* kOwnBottomMargin = "ownBottomMargin";  // the parent's, before any overlay

// The parent's bottom margin: its own, and the room of the tallest overlay along its
// bottom that shows, as far as the parent has room to spare: it never grows for it.
void keepRoomFree(QWidget& parent)
{
    if (!parent.property(kOwnBottomMargin).isValid())
        parent.setProperty(kOwnBottomMargin, parent.contentsMargins().bottom());
    const int own = parent.property(kOwnBottomMargin).toInt();
    int room = own;
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->property(kAlongTheBottom).toBool() && !child->isHidden())
            room = std::max(room, child->height());
    if (const QLayout* content = parent.layout())
        room = std::max(own, std::min(room, parent.height() - parent.contentsMargins().top() -
                                                content->minimumSize().height()));
    QMargins margins = parent.contentsMargins();
    if (margins.bottom() != room) {
        margins.setBottom(room);
        parent.setContentsMargins(margins);
    }
}

}  // namespace

OverlayAnchor::OverlayAnchor(QWidget* overlay, Area area)
    : QObject(overlay), _overlay(overlay), _parent(overlay->parentWidget()), _area(area)
{
    _parent->installEventFilter(this);
    if (_area == Area::Bottom) {
        _overlay->setProperty(kAlongTheBottom, true);
        _overlay->installEventFilter(this);
    }
    place();
    overlay->raise();
}

// The overlay is going: the room it kept is given back once it is gone.
OverlayAnchor::~OverlayAnchor()
{
    if (_area == Area::Bottom)
        QTimer::singleShot(0, _parent, [parent = QPointer<QWidget>(_parent)] {
            if (parent)
                keepRoomFree(*parent);
        });
}

bool OverlayAnchor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _parent && event->type() == QEvent::Resize)
        place();
    else if (watched == _overlay && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        keepRoomFree(*_parent);
    return false;
}

void OverlayAnchor::place()
{
    const QRect parentRect = _parent->rect();
    if (_area == Area::Whole) {
        _overlay->setGeometry(parentRect);
        return;
    }
    const int wanted = _overlay->heightForWidth(parentRect.width()) > 0
                           ? _overlay->heightForWidth(parentRect.width())
                           : _overlay->sizeHint().height();
    const int height = qBound(_overlay->minimumHeight(), wanted, _overlay->maximumHeight());
    _overlay->setGeometry(0, parentRect.height() - height, parentRect.width(), height);
    keepRoomFree(*_parent);
}

}  // namespace plexar
