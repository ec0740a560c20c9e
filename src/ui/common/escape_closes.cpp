/*
 * Each window gets one EscapeStack, made on first use as its child and event filter, which keeps
 * the window's overlays in the order they were registered. Esc takes the last one off and closes
 * it.
 */
#include "ui/common/escape_closes.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace plexar {
namespace {

class EscapeStack final : public QObject {
public:
    explicit EscapeStack(QWidget* window) : QObject(window)
    {
        setObjectName(QStringLiteral("escapeStack"));
        window->installEventFilter(this);
    }

    void push(QWidget* overlay) { _overlays.append(overlay); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return QObject::eventFilter(watched, event);
        // Overlays deleted in the meantime read as null and are skipped, so the key isn't spent on
        // them.
        while (!_overlays.isEmpty()) {
            QPointer<QWidget> newest = _overlays.takeLast();
            if (newest) {
                newest->hide();
                newest->deleteLater();
                return true;
            }
        }
        // With nothing to close, Esc goes on to the window.
        return false;
    }

private:
    QList<QPointer<QWidget>> _overlays;
};

}  // namespace

void closeOnEscape(QWidget* overlay)
{
    QWidget* window = overlay->window();
    auto* stack = window->findChild<EscapeStack*>(QStringLiteral("escapeStack"), Qt::FindDirectChildrenOnly);
    if (!stack)
        stack = new EscapeStack(window);
    stack->push(overlay);
}

}  // namespace plexar
