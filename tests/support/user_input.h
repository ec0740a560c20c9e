#pragma once
// Input as a user gives it: a click goes to the window at a widget's place, so that
// whatever lies over the widget or keeps the focus from it shows; keys go to whichever
// widget has the focus.
#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <QWidget>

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

// Types `text` into the widget with the focus, whichever that is, in place of what it held.
inline void typeIntoFocus(const QString& text)
{
    if (QWidget* focused = QApplication::focusWidget()) {
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused, text);
    }
}

}  // namespace plexar::test
