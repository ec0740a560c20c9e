#pragma once
// Input as a user gives it: a click or a turn of the wheel goes to the window at a
// widget's place, so that whatever lies over the widget or keeps the focus from it shows;
// keys go to whichever widget has the focus.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QTest>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

namespace plexar::test {

// Scrolls every area `widget` stands in until it shows the widget, as a user does
// before a click.
inline void scrollIntoView(QWidget& widget)
{
    for (QWidget* above = widget.parentWidget(); above; above = above->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(above))
            area->ensureWidgetVisible(&widget);
}

// Presses and releases the left button over the middle of `widget`, through the window it
// is shown in, which the click makes the active one, as a window system does.
inline void clickInto(const QWidget& widget)
{
    QWidget* window = widget.window();
    if (!window->isActiveWindow())
        QApplication::setActiveWindow(window);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget.mapTo(window, widget.rect().center()));
}

// Turns the mouse wheel `notches` towards the user (down the page; negative: up) with the
// pointer over the middle of `widget`, through the window it is shown in, as the window
// system hands a wheel on: to the widget under the pointer, and on to those behind it
// that do not take it.
inline void wheelOver(const QWidget& widget, int notches)
{
    QWidget* window = widget.window();
    const QPointF at = widget.mapTo(window, widget.rect().center());
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Sent as the window system's own: sendEvent would clear that mark, and a wheel that is
    // not the window system's goes to the widget under the pointer alone, never on to those
    // behind it.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(window->windowHandle(), &wheel);
}

// Double-clicks the left button at `at` in `widget` as a user does: a press and a release,
// then the second press, which is the double-click, and its release.
inline void doubleClickInto(QWidget& widget, QPoint at)
{
    QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(&widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, at);
}

// In the open list of a drop-down, points at its choice of that value, as the mouse does
// when it moves there, and takes it with Return.
inline void pickFromOpenList(QComboBox& choices, const QString& value)
{
    QAbstractItemView* list = choices.view();
    const int row = choices.findData(value);
    if (!list->isVisible() || row < 0)
        return;
    const QModelIndex choice = list->model()->index(row, 0);
    QTest::mouseMove(list->viewport(), list->visualRect(choice).center());
    list->setCurrentIndex(choice);  // where the offscreen pointer does not follow the move
    QTest::keyClick(list, Qt::Key_Return);
}

// Opens the drop-down with a click and picks its choice of that value in the list.
inline void pickFromDropDown(QComboBox& choices, const QString& value)
{
    clickInto(choices);
    pickFromOpenList(choices, value);
}

// The close button of the window's title bar pressed: the window system asks the window to
// close through the platform's queue of window events, as every platform does (and where
// Qt drops the request of a window a modal dialog blocks), and the window may refuse.
inline void closeByTitleBar(QWidget& window)
{
    QWindowSystemInterface::handleCloseEvent(window.windowHandle());
    QWindowSystemInterface::flushWindowSystemEvents();
}

// Types `text` into the widget with the focus, whichever that is, in place of what it held.
inline void typeIntoFocus(const QString& text)
{
    if (QWidget* focused = QApplication::focusWidget()) {
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused, text);
    }
}

}  // namespace plexar::test
