#include "ui/common/screen_navigator.h"

#include <QApplication>
#include <QPointer>
#include <utility>

#include "ui/common/asks_before_closing.h"
#include "ui/common/error_boundary.h"
#include "ui/common/tab_stops.h"

namespace plexar {

ScreenNavigator::ScreenNavigator(QWidget* parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, &ScreenNavigator::focusTop);
}

// The stack moves the focus onto the new top only from the screen it covers; from anywhere
// else in the window (the drawer that opened the screen) the focus would stay there, and
// go nowhere once that closes.
void ScreenNavigator::focusTop()
{
    QWidget* screen = top();
    QWidget* focused = QApplication::focusWidget();
    if (!screen || (focused && (screen->isAncestorOf(focused) || focused->window() != window())))
        return;
    QWidget* wanted = screen->focusWidget();
    if (!wanted || !screen->isAncestorOf(wanted) || !wanted->isVisibleTo(screen) || !wanted->isEnabled())
        wanted = firstTabStopIn(*screen);
    if (wanted)
        wanted->setFocus(Qt::OtherFocusReason);
}

ScreenNavigator* ScreenNavigator::of(const QWidget* widget)
{
    // A dialog is a window of its own: the navigator of the window below it is hidden
    // behind it, so a screen in a dialog has none.
    for (const QWidget* part = widget; part && !part->isWindow();) {
        part = part->parentWidget();
        if (auto* navigator = qobject_cast<ScreenNavigator*>(const_cast<QWidget*>(part)))
            return navigator;
    }
    return nullptr;
}

bool ScreenNavigator::hasScreenBelow(const QWidget* widget)
{
    const ScreenNavigator* navigator = of(widget);
    const QWidget* screen = widget;
    while (navigator && screen->parentWidget() != navigator)
        screen = screen->parentWidget();
    return navigator && navigator->indexOf(screen) > 0;
}

QWidget* ScreenNavigator::push(const ScreenBuilder& build)
{
    QWidget* screen = ErrorBoundary::buildScreen(build);
    setCurrentIndex(addWidget(screen));
    return screen;
}

QWidget* ScreenNavigator::replace(const ScreenBuilder& build)
{
    const int oldTop = count() - 1;
    QWidget* screen = push(build);
    if (oldTop >= 0)
        discard(oldTop);
    return screen;
}

QWidget* ScreenNavigator::replaceAll(const ScreenBuilder& build)
{
    QWidget* screen = push(build);
    while (count() > 1)
        discard(0);
    return screen;
}

void ScreenNavigator::replaceAllWhenAgreed(ScreenBuilder build)
{
    askScreensWithin(*this, [navigator = QPointer<ScreenNavigator>(this), build = std::move(build)](bool mayClose) {
        if (mayClose && navigator)
            navigator->replaceAll(build);
    });
}

bool ScreenNavigator::pop()
{
    if (count() <= 1)
        return false;
    const int oldTop = count() - 1;
    setCurrentIndex(oldTop - 1);
    discard(oldTop);
    return true;
}

void ScreenNavigator::popWhenAgreed()
{
    QPointer<QWidget> leaving = top();
    if (!leaving || count() <= 1)
        return;
    askScreensWithin(*leaving, [navigator = QPointer<ScreenNavigator>(this), leaving](bool mayClose) {
        if (mayClose && navigator && leaving && navigator->top() == leaving)
            navigator->pop();
    });
}

void ScreenNavigator::discard(int index)
{
    QWidget* screen = widget(index);
    removeWidget(screen);
    screen->hide();
    screen->deleteLater();
}

}  // namespace plexar
