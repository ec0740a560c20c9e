#include "ui/home/main_window.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSessionManager>
#include <QHBoxLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

#include "core/session/session.h"
#include "ui/common/asks_before_closing.h"
#include "ui/common/core_worker.h"
#include "ui/common/escape_closes.h"
#include "ui/common/modal_overlay.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/screen_settings.h"
#include "ui/home/home_page.h"
#include "ui/home/main_screen_controller.h"
#include "ui/home/sign_in_again.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/screen_navigation/primary_drawer.h"

namespace plexar {

namespace {

// Runs on the core worker: the settings, the colour scheme among them, copied from the
// preferences again.
void rereadSettings(Session& session)
{
    session.changeSettings().getSetPreferences(session.prefs());
}

// Dims the window beside the drawer; a click on it closes both. A press within the drawer
// is the drawer's: its entry acts on the release, so the shade stays until then. The
// keyboard stays in the drawer while it is open.
class DrawerShade final : public ModalOverlay {
public:
    explicit DrawerShade(QWidget* window) : ModalOverlay(window)
    {
        setAttribute(Qt::WA_StyledBackground);
        setObjectName(QStringLiteral("drawerShade"));
        setStyleSheet(QStringLiteral("#drawerShade { background: rgba(0, 0, 0, 90); }"));
        setGeometry(window->rect());
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        if (!childAt(event->position().toPoint()))
            deleteLater();
    }
};

}  // namespace

MainWindow::MainWindow(const ScreenContext& screens, QWidget* parent) : QMainWindow(parent), _screens(screens)
{
    setWindowTitle(QStringLiteral("Plexar"));
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    resize(1100, 720);
    _navigator = new ScreenNavigator(this);
    setCentralWidget(_navigator);
    new SignInAgain(screens, this);  // lives as long as the window, across restarts
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::askAtSessionEnd, Qt::DirectConnection);
    restart();
}

void MainWindow::restartApp(QWidget* context)
{
    if (!context)
        return;
    if (auto* window = qobject_cast<MainWindow*>(context->window()))
        window->restart();
}

void MainWindow::showDrawer(QWidget* context)
{
    auto* window = context ? qobject_cast<MainWindow*>(context->window()) : nullptr;
    if (!window || window->_drawerShade)
        return;
    auto* shade = new DrawerShade(window);
    auto* layout = new QHBoxLayout(shade);
    layout->setContentsMargins(0, 0, 0, 0);
    const DeviceDetails device = DeviceDetails::forWindow(window->width(), window->height());
    QPointer<DrawerShade> closing(shade);
    const auto close = [closing] {
        if (closing)
            closing->deleteLater();
    };
    auto* drawer = new PrimaryDrawer(window->_screens, *window->_navigator, device, [window, close] {
        close();
        window->_navigator->replaceAllWhenAgreed([window] { return new HomePage(window->_screens); });
    });
    connect(drawer, &PrimaryDrawer::served, shade, close);
    drawer->setAutoFillBackground(true);
    layout->addWidget(drawer);
    layout->addStretch();
    connect(window->_navigator, &QStackedWidget::currentChanged, shade, close);
    window->_drawerShade = shade;
    connect(shade, &QObject::destroyed, window, [window] { window->_drawerShade = nullptr; });
    closeOnEscape(shade);
    shade->show();
    shade->raise();
    shade->takeFocus(drawer->findChild<NavigationListTile*>());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (std::exchange(_closeAgreed, false)) {
        // The dialogs open over the window go with it, their records agreed to go.
        for (QDialog* dialog : findChildren<QDialog*>())
            if (dialog->isVisible())
                dialog->done(QDialog::Rejected);
        QMainWindow::closeEvent(event);
        return;
    }
    event->ignore();
    askScreensWithin(*this, [window = QPointer<MainWindow>(this)](bool mayClose) {
        if (!mayClose || !window)
            return;
        // Closed anew once this close has ended: the answer may come while it still runs.
        QTimer::singleShot(0, window, [window] {
            window->_closeAgreed = true;
            window->close();
        });
    });
}

void MainWindow::askAtSessionEnd(QSessionManager& manager)
{
    if (!manager.allowsInteraction())
        return;  // nothing may be asked
    // The session manager waits for the answer: the questions are asked before this returns.
    auto agreed = std::make_shared<std::optional<bool>>();
    QEventLoop answered;
    askScreensWithin(*this, [agreed, loop = QPointer<QEventLoop>(&answered)](bool mayClose) {
        *agreed = mayClose;
        if (loop)
            loop->quit();
    });
    if (!agreed->has_value())
        answered.exec();
    if (!agreed->value_or(false)) {
        manager.cancel();  // the user keeps editing: the session does not end
        return;
    }
    manager.release();
    _closeAgreed = true;  // the session's end closes the window without asking again
}

void MainWindow::restart()
{
    askScreensWithin(*_navigator, [window = QPointer<MainWindow>(this)](bool mayClose) {
        if (!mayClose || !window)
            return;
        MainWindow& self = *window;
        self._screens.worker().post(rereadSettings);
        sendSettings(self._screens, &self, [&self] { self.buildRoot(); });  // the scheme's theme applied first
    });
}

void MainWindow::buildRoot()
{
    auto* fresh = new ScreenNavigator(this);
    fresh->push([this] { return new MainScreenController(_screens); });
    setCentralWidget(fresh);  // deletes the previous root with every screen in it
    _navigator = fresh;
    emit restarted();
}

}  // namespace plexar
