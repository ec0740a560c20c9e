/*
 * Turns an ended sign-in reported by the feed into a dialog, and swaps that dialog's question for
 * the instance's browser login once the user agrees. After the login, a job on the core worker
 * clears the old message and records the session; its reply on the screen's side closes the
 * matching sheets, accepts the dialog and emits signedIn. The window and the dialogs are held
 * through QPointer, because either can be gone by the time the worker replies.
 */
#include "ui/home/sign_in_again.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "core/startup/instance_login.h"
#include "ui/common/core_worker.h"
#include "ui/common/message_sheet.h"
#include "ui/common/snack_bar.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/home/oauth_login_context.h"
#include "ui/login/oauth_login_panel.h"

namespace plexar {
namespace {

QLabel* wrapped(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

SignInAgain::SignInAgain(const ScreenContext& screens, QWidget* window)
    : QObject(window),
      _screens(screens),
      _window(window),
      _feed(
          screens.worker(),
          [](Session& session) {
              // The session keeps the list; the feed only borrows it.
              return std::shared_ptr<EndedSignIns>(std::shared_ptr<void>(), &session.endedSignIns());
          },
          this, &SignInAgain::hear)
{
}

// A closed dialog keeps its entry in _open, but its QPointer turns null when the dialog is
// deleted, so the instance then counts as having none and the next ended sign-in may open a new
// one.
QDialog* SignInAgain::dialogOf(std::int64_t instanceId) const
{
    const auto found = _open.find(instanceId);
    return found == _open.end() ? nullptr : found->second.data();
}

void SignInAgain::hear(const EndedSignIn& ended)
{
    // An instance without an id is filed under 0, so such instances share one dialog.
    const std::int64_t id = ended.instance.id.value_or(0);
    if (dialogOf(id) || !_window)
        return;
    // An open modal dialog blocks the window beneath it; as a child of that modal widget the new
    // dialog stays usable.
    QWidget* over = QApplication::activeModalWidget();
    auto* dialog = new DialogFrame(over ? over : _window.data());
    dialog->setObjectName(QStringLiteral("signInAgain"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMinimumWidth(420);
    dialog->followContent();
    QLabel* title = dialog->addTitle(QString::fromLatin1(kTitle));
    auto* ask = new QWidget(dialog);
    auto* lines = new QVBoxLayout(ask);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->addWidget(wrapped(QString::fromStdString(ended.message), ask));
    lines->addWidget(wrapped(QString::fromLatin1(kWhatStays), ask));
    auto* buttons = new QHBoxLayout;
    auto* signIn = DialogFrame::colouredButton(QStringLiteral("Sign In Again"), kGreen, ask);
    auto* later = DialogFrame::colouredButton(QStringLiteral("Not Now"), kGrey, ask);
    buttons->addStretch();
    buttons->addWidget(signIn);
    buttons->addWidget(later);
    lines->addLayout(buttons);
    dialog->body()->addWidget(ask);
    connect(later, &QPushButton::clicked, dialog, &QDialog::reject);
    // The instance and the message are captured by value, since `ended` is a reference that need
    // not outlive this call.
    connect(signIn, &QPushButton::clicked, dialog,
            [this, dialog, title, ask, instance = ended.instance, message = ended.message] {
                title->setText(QString::fromStdString("Sign in to " + instance.instanceName.value_or("")));
                ask->hide();
                ask->deleteLater();  // its button is still delivering this click
                showLogin(*dialog, instance, message);
            });
    _open[id] = dialog;
    dialog->open();
}

// The instance's browser login in the dialog; once it is complete the dialog closes.
void SignInAgain::showLogin(DialogFrame& dialog, const AppInstance& instance, const std::string& endedMessage)
{
    auto* panel = new OAuthLoginPanel(_screens, instance, desktopOAuthLoginContext, &dialog);
    dialog.body()->addWidget(panel, 1);
    auto* close = DialogFrame::colouredButton(QStringLiteral("Close"), kGrey, &dialog);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.body()->addWidget(close, 0, Qt::AlignRight);
    // The user can close the dialog while the worker still records the login; `open` is then null
    // and just the accept below is skipped.
    QPointer<DialogFrame> open(&dialog);
    connect(panel, &OAuthLoginPanel::loggedIn, this, [this, open, endedMessage](const AppInstance& loggedIn) {
        _screens.worker().call<AppInstance>(
            [loggedIn, endedMessage](Session& session) {
                // The text is compared first, so that a newer message on the form's bar stays.
                if (session.formMessages().text() == endedMessage)
                    session.formMessages().clearText();
                return InstanceLogin::recordOAuthSession(session.logins(), loggedIn);
            },
            this,
            [this, open, endedMessage](AppInstance recorded) {
                if (_window)
                    for (MessageSheet* sheet : _window->findChildren<MessageSheet*>())
                        if (sheet->text() == QString::fromStdString(endedMessage))
                            emit sheet->closeRequested();
                if (_window)
                    customSnackBar(_screens.textStyles(), _window,
                                   QString::fromStdString("Signed in again to " + recorded.instanceName.value_or("")),
                                   QColor(0xFF4CAF50));
                if (open)
                    open->accept();
                // Emitted after the session is recorded, whether or not the dialog was still open.
                emit signedIn(recorded);
            });
    });
}

}  // namespace plexar
