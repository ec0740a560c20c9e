/*
 * Filters the application's events and answers Return or Enter on a focused push or tool button by
 * sending that button Space instead.
 */
#include "ui/common/return_presses_buttons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace plexar {

ReturnPressesButtons::ReturnPressesButtons(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool ReturnPressesButtons::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the number pad carries KeypadModifier, which is masked out; Ctrl+Return is left
    // alone.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !button->hasFocus() || (!qobject_cast<QToolButton*>(button) && !qobject_cast<QPushButton*>(button)))
        return false;
    // Press and release are each passed on, because a button clicks when Space is released. This
    // event meets the filter again and leaves at the key check.
    QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
    QApplication::sendEvent(button, &space);
    return true;
}

}  // namespace plexar
