#pragma once
// Leads the user to sign in again when an OAuth2 sign-in has ended while they worked (a
// request found no token it could send: session/ended_sign_ins.h). A dialog over whatever
// is open says so and offers "Sign In Again", which shows the instance's browser login in
// the same dialog; once it is complete the dialog closes and the user is back where they
// were, with everything they typed, to repeat what failed; the message that told of the
// ended sign-in (on the form's message bar, in a sheet over the window) goes with it.
// One dialog per instance.
#include <QObject>
#include <QPointer>
#include <map>

#include "core/session/ended_sign_ins.h"
#include "ui/common/screen_context.h"
#include "ui/common/worker_state_feed.h"

class QDialog;
class QWidget;

namespace plexar {

class DialogFrame;

class SignInAgain final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Sign-in Ended";
    static constexpr const char* kWhatStays =
        "What you typed stays as it is: sign in again, then repeat what you were doing.";

    // Listens to the ended sign-ins of the worker's session; dialogs open over `window`
    // (or over the dialog that is open in it).
    SignInAgain(const ScreenContext& screens, QWidget* window);

    // The open dialog of the instance id; null when there is none.
    QDialog* dialogOf(std::int64_t instanceId) const;

signals:
    // The instance is signed in again; its client serves the next request.
    void signedIn(const plexar::AppInstance& instance);

private:
    void hear(const EndedSignIn& ended);
    void showLogin(DialogFrame& dialog, const AppInstance& instance, const std::string& endedMessage);

    ScreenContext _screens;
    QPointer<QWidget> _window;
    std::map<std::int64_t, QPointer<QDialog>> _open;
    WorkerStateFeed<EndedSignIns> _feed;
};

}  // namespace plexar
