#include "ui/common/modal_overlay.h"

#include <QApplication>

#include "ui/common/tab_stops.h"

namespace plexar {

ModalOverlay::ModalOverlay(QWidget* window) : QWidget(window) {}

ModalOverlay::~ModalOverlay()
{
    giveFocusBack();
}

void ModalOverlay::takeFocus(QWidget* stop)
{
    if (QWidget* focused = QApplication::focusWidget(); focused && !isAncestorOf(focused))
        _before = focused;
    if (stop)
        stop->setFocus(Qt::PopupFocusReason);
}

bool ModalOverlay::focusNextPrevChild(bool next)
{
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    if (QWidget* stop = tabStopWithin(*this, QApplication::focusWidget(), next))
        stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Before the window moves the focus off the hidden overlay to the next control of its own
// choosing.
void ModalOverlay::hideEvent(QHideEvent* event)
{
    giveFocusBack();
    QWidget::hideEvent(event);
}

void ModalOverlay::giveFocusBack()
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused))
        return;  // it has gone on already
    if (_before && _before->isVisible() && _before->isEnabled())
        _before->setFocus(Qt::PopupFocusReason);
}

}  // namespace plexar
