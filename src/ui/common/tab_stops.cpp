/*
 * Walks Qt's focus chain, a ring of widgets, to find or rearrange the places where Tab stops. The
 * searches step from a starting widget until they return to it, and takesTabFocus decides for each
 * widget whether it counts. followInTabOrder alone changes the chain.
 */
#include "ui/common/tab_stops.h"

#include <QWidget>

namespace plexar {
namespace {

const QWidget* deepestFocusProxy(const QWidget& widget)
{
    const QWidget* proxy = &widget;
    while (proxy->focusProxy())
        proxy = proxy->focusProxy();
    return proxy;
}

}  // namespace

bool takesTabFocus(const QWidget& stop, bool forwards)
{
    const QWidget* proxy = deepestFocusProxy(stop);
    // A compound control and its parts must count once. Forwards a part inside its proxy is passed
    // over, backwards a compound whose proxy lies inside it.
    const bool composite = proxy != &stop && (forwards ? proxy->isAncestorOf(&stop) : stop.isAncestorOf(proxy));
    const QWidget* window = stop.window();
    // isVisibleTo leaves out whether the window itself is shown, so stops are found before it
    // opens too.
    return !composite && (proxy->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && stop.isVisibleTo(window) &&
           stop.isEnabled() && proxy->isEnabled();
}

QWidget* firstTabStopIn(QWidget& area)
{
    for (QWidget* stop = area.nextInFocusChain(); stop && stop != &area; stop = stop->nextInFocusChain())
        if (area.isAncestorOf(stop) && takesTabFocus(*stop, true))
            return stop;
    return nullptr;
}

QWidget* tabStopWithin(QWidget& area, QWidget* from, bool forwards)
{
    // A `from` outside the area, or none, starts the walk at the area itself.
    QWidget* start = from && area.isAncestorOf(from) ? from : &area;
    for (QWidget* stop = forwards ? start->nextInFocusChain() : start->previousInFocusChain(); stop && stop != start;
         stop = forwards ? stop->nextInFocusChain() : stop->previousInFocusChain())
        if (area.isAncestorOf(stop) && takesTabFocus(*stop, forwards))
            return stop;
    return nullptr;
}

void followInTabOrder(QWidget& before, QWidget& area)
{
    // Collected first, since setTabOrder relinks the chain being walked. Hidden and disabled
    // controls are taken along as well, so they have their place when they come into use.
    QList<QWidget*> stops;
    for (QWidget* stop = area.nextInFocusChain(); stop && stop != &area; stop = stop->nextInFocusChain())
        if (area.isAncestorOf(stop) && stop->focusPolicy() != Qt::NoFocus)
            stops << stop;
    QWidget* previous = &before;
    for (QWidget* stop : stops) {
        // Each stop goes after the one just placed: before, X, A, B becomes before, A, B, X.
        // Placing each after `before` would reverse A and B.
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

QWidget* tabStopBeside(QWidget& area, bool forwards)
{
    for (QWidget* stop = forwards ? area.nextInFocusChain() : area.previousInFocusChain(); stop && stop != &area;
         stop = forwards ? stop->nextInFocusChain() : stop->previousInFocusChain())
        if (!area.isAncestorOf(stop) && stop->window() == area.window() && takesTabFocus(*stop, forwards))
            return stop;
    return nullptr;
}

}  // namespace plexar
