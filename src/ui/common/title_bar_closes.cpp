/*
 * Puts a handler in front of Qt's window system events, which answers some close requests itself
 * and leaves all other events to Qt's usual handling.
 */
#include "ui/common/title_bar_closes.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qwindowsysteminterface_p.h>

namespace plexar {
namespace {

class CloseUnderDialog final : public QWindowSystemEventHandler {
public:
    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        if (event->type == QWindowSystemInterfacePrivate::Close) {
            auto* close = static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(event);
            QWindow* window = close->window;
            const QWindow* modal = QGuiApplication::modalWindow();
            // Dialogs have another window type, so they fall through, as does the modal window
            // itself.
            if (window && window->type() == Qt::Window && modal && modal != window) {
                QCloseEvent asked;
                QCoreApplication::sendEvent(window, &asked);
                // The window's answer goes back with the request, so an ignored close leaves it
                // open.
                close->eventAccepted = asked.isAccepted();
                return true;
            }
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }
};

}  // namespace

TitleBarCloses::TitleBarCloses() : _watch(std::make_unique<CloseUnderDialog>())
{
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(_watch.get());
}

TitleBarCloses::~TitleBarCloses()
{
    // Taken out before _watch frees the handler, so Qt holds no pointer to a deleted object.
    QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(_watch.get());
}

}  // namespace plexar
