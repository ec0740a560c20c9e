#include "ui/common/scroll_areas_pass_focus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollArea>

#include "ui/common/tab_stops.h"

namespace plexar {

ScrollAreasPassFocus::ScrollAreasPassFocus(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool ScrollAreasPassFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    auto* area = qobject_cast<QScrollArea*>(watched);
    if (!area || !area->widget() || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason))
        return false;
    // Tab goes on from the area as it came: into what it holds, or, by Shift+Tab from its
    // first stop, to the stop before it (the window's, or an overlay's that keeps the focus).
    if (firstTabStopIn(*area->widget())) {
        const bool forwards = reason == Qt::TabFocusReason;
        QKeyEvent step(QEvent::KeyPress, forwards ? Qt::Key_Tab : Qt::Key_Backtab,
                       forwards ? Qt::NoModifier : Qt::ShiftModifier);
        QApplication::sendEvent(area, &step);
    }
    return false;
}

}  // namespace plexar
