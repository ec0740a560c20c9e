#pragma once
// The program's top-level window. Everything in it sits below a restartable root: a
// restart drops every open screen, reads the settings from the preferences again, applies
// the colour scheme they name and runs the start-up tasks anew, while the process-wide
// state (sessions, tokens, caches) stays. The first screen is chosen by
// MainScreenController. Over whatever is open, the window leads the user to sign in again
// when an OAuth2 sign-in ends (SignInAgain). Closed or restarted by the user, or sent home
// by its drawer, it first asks every open record that holds typed changes, wherever it is
// (askScreensWithin), and keeps them all while one is kept. The desktop session's end asks
// the same where the session manager lets the program ask, and is cancelled while a record
// is kept.
#include <QMainWindow>

class QSessionManager;

#include "ui/common/screen_context.h"

namespace plexar {

class ScreenNavigator;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // The worker and the parts `screens` names must outlive the window.
    explicit MainWindow(const ScreenContext& screens, QWidget* parent = nullptr);

    // The navigator of the current root; replaced by every restart.
    ScreenNavigator& navigator() const { return *_navigator; }
    const ScreenContext& screens() const { return _screens; }

    // Rebuilds the root of the window that holds `context`; nothing without one.
    static void restartApp(QWidget* context);
    // Rebuilds the root once every open record of the root that holds typed changes agrees
    // to go (askScreensWithin); while one is kept, every screen stays as it is.
    void restart();

    // Shows the navigation drawer over the left of the window holding `context`; a click
    // beside it, or a screen it opens, closes it.
    static void showDrawer(QWidget* context);

signals:
    // The new root shows its first screen (the start-up tasks still run).
    void restarted();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildRoot();
    // The session manager asks the program to keep its data before the session ends.
    void askAtSessionEnd(QSessionManager& manager);

    ScreenContext _screens;
    ScreenNavigator* _navigator = nullptr;
    QWidget* _drawerShade = nullptr;
    bool _closeAgreed = false;  // the open records agreed: the next close goes through
};

}  // namespace plexar
