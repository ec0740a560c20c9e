#include "ui/common/wheel_needs_focus.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace plexar {
namespace {

// The control holding a value that `widget` is or is part of (a spin box's line edit).
QWidget* valueControlOf(QWidget* widget)
{
    for (QWidget* part = widget; part && !part->isWindow(); part = part->parentWidget())
        if (qobject_cast<QComboBox*>(part) || qobject_cast<QAbstractSpinBox*>(part) ||
            qobject_cast<QAbstractSlider*>(part))
            return part;
    return nullptr;
}

// A scroll bar is a slider, but what it holds is where its area shows, not a value.
bool isScrollBarOfAnArea(const QWidget& control)
{
    return control.inherits("QScrollBar");
}

}  // namespace

WheelNeedsFocus::WheelNeedsFocus(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool WheelNeedsFocus::eventFilter(QObject* watched, QEvent* event)
{
    const bool wheel = event->type() == QEvent::Wheel;
    if ((!wheel && event->type() != QEvent::Polish) || !watched->isWidgetType())
        return false;
    QWidget* control = valueControlOf(static_cast<QWidget*>(watched));
    if (!control || isScrollBarOfAnArea(*control))
        return false;
    if (!wheel) {
        // The wheel would give such a control the focus before it reaches the control.
        if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            control->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()))
        return false;
    // Not taken: the application hands the wheel on to the widgets behind the control.
    event->ignore();
    return true;
}

}  // namespace plexar
