/*
 * Moves a button's menu under the button whenever the menu is about to show. A helper object,
 * owned by the menu and filtering its events, computes the place anew each time.
 */
#include "ui/common/menu_below_button.h"

#include <algorithm>

#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QToolButton>

namespace plexar {
namespace {

class MenuBelowButton final : public QObject {
public:
    MenuBelowButton(QToolButton& button, QMenu& menu, MenuEdge edge) : QObject(&menu), _button(&button), _edge(edge)
    {
        menu.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The menu is placed before its window appears: a move while it is shown would flicker.
        if (event->type() == QEvent::Show && _button)
            place(*static_cast<QMenu*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    void place(QMenu& menu) const
    {
        // With a button 40 wide and a menu 200 wide, the right edge gives -160, so both right
        // edges meet.
        const int left = _edge == MenuEdge::right ? _button->width() - menu.width() : 0;
        const QPoint under = _button->mapToGlobal(QPoint(left, _button->height()));
        const QScreen* screen = _button->screen();
        const QRect room = screen ? screen->availableGeometry() : QRect(under, menu.size());
        // QRect's right() and bottom() are the last pixels inside, hence the + 1. The inner max
        // keeps the upper bound from falling below the lower one, which std::clamp requires; a
        // menu larger than the room starts at its left or top edge.
        menu.move(std::clamp(under.x(), room.left(), std::max(room.left(), room.right() + 1 - menu.width())),
                  std::clamp(under.y(), room.top(), std::max(room.top(), room.bottom() + 1 - menu.height())));
    }

    QPointer<QToolButton> _button;
    MenuEdge _edge;
};

}  // namespace

void dropMenuBelow(QToolButton& button, MenuEdge edge)
{
    if (QMenu* menu = button.menu())
        new MenuBelowButton(button, *menu, edge);
}

}  // namespace plexar
