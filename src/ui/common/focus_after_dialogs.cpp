#include "ui/common/focus_after_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

#include <algorithm>

#include "ui/common/tab_stops.h"

namespace plexar {
namespace {

// Whether `control` can take the keyboard now: shown, enabled, and in the dialog on top
// when one is open.
bool canTakeFocus(const QWidget* control)
{
    if (!control || !control->isVisible() || !control->isEnabled())
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == control->window();
}

// The control of a shown window that takes the keyboard there: the one it had last, else
// its first stop, else the window itself.
QWidget* stopOf(QWidget& window)
{
    if (canTakeFocus(window.focusWidget()))
        return window.focusWidget();
    if (QWidget* first = firstTabStopIn(window))
        return first;
    return &window;
}

// The window of the program the keyboard goes to when the one below the dialog is gone.
QWidget* shownWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !qobject_cast<QDialog*>(window) && !(window->windowFlags() & Qt::Popup) &&
            window->windowType() != Qt::ToolTip)
            return window;
    return nullptr;
}

}  // namespace

FocusAfterDialogs::FocusAfterDialogs(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool FocusAfterDialogs::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide)
        return false;
    std::erase_if(_open, [](const Opening& opening) { return !opening.dialog; });
    const auto shown = std::find_if(_open.begin(), _open.end(),
                                    [watched](const Opening& opening) { return opening.dialog == watched; });
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (type == QEvent::Show && dialog && dialog->isWindow() && shown == _open.end()) {
        QWidget* below = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        _open.push_back({dialog, QApplication::focusWidget(), below});
    } else if (type == QEvent::Hide && shown != _open.end()) {
        // Once the window system has done what it does when a window goes.
        QTimer::singleShot(0, this, [opening = *shown] { giveFocusBack(opening); });
        _open.erase(shown);
    }
    return false;
}

void FocusAfterDialogs::giveFocusBack(const Opening& opening)
{
    const QWidget* focused = QApplication::focusWidget();
    if ((focused && focused->isVisible() && focused->window()->isActiveWindow()) || QApplication::activePopupWidget())
        return;
    // The control the opener's window holds the focus on now: the opener, unless the
    // program gave the focus to another control of it while the dialog was open.
    QWidget* target = nullptr;
    if (opening.opener && canTakeFocus(opening.opener->window()->focusWidget()))
        target = opening.opener->window()->focusWidget();
    else if (canTakeFocus(opening.opener))
        target = opening.opener;
    if (!target) {
        QWidget* window = opening.below && opening.below->isVisible() && canTakeFocus(opening.below)
                              ? opening.below.data()
                              : shownWindow();
        target = window ? stopOf(*window) : nullptr;
    }
    if (!target)
        return;
    target->window()->activateWindow();
    target->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace plexar
