#include "ui/home/sign_in_again.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "core/startup/instance_login.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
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

SignInAgain::SignInAgain(CoreWorker& worker, QWidget* window)
    : QObject(window),
      _worker(worker),
      _window(window),
      _feed(
          worker,
          [](Session& session) {
              // The session keeps the list; the feed only borrows it.
              return std::shared_ptr<EndedSignIns>(std::shared_ptr<void>(), &EndedSignIns::of(session));
          },
          this, &SignInAgain::hear)
{
}

QDialog* SignInAgain::dialogOf(std::int64_t instanceId) const
{
    const auto found = _open.find(instanceId);
    return found == _open.end() ? nullptr : found->second.data();
}

void SignInAgain::hear(const EndedSignIn& ended)
{
    const std::int64_t id = ended.instance.id.value_or(0);
    if (dialogOf(id) || !_window)
        return;
    QWidget* over = QApplication::activeModalWidget();
    auto* dialog = new DialogFrame(over ? over : _window.data());
    dialog->setObjectName(QStringLiteral("signInAgain"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->addTitle(QString::fromLatin1(kTitle));
    dialog->body()->addWidget(wrapped(QString::fromStdString(ended.message), dialog));
    dialog->body()->addWidget(wrapped(QString::fromLatin1(kWhatStays), dialog));
    auto* buttons = new QHBoxLayout;
    auto* signIn = DialogFrame::colouredButton(QStringLiteral("Sign In Again"), kGreen, dialog);
    signIn->setObjectName(QStringLiteral("signInAgainButton"));
    auto* later = DialogFrame::colouredButton(QStringLiteral("Not Now"), kGrey, dialog);
    buttons->addStretch();
    buttons->addWidget(signIn);
    buttons->addWidget(later);
    dialog->body()->addLayout(buttons);
    connect(later, &QPushButton::clicked, dialog, &QDialog::reject);
    connect(signIn, &QPushButton::clicked, dialog,
            [this, dialog, instance = ended.instance] { showLogin(*dialog, instance); });
    _open[id] = dialog;
    dialog->open();
}

// The dialog's content gives way to the instance's browser login.
void SignInAgain::showLogin(QDialog& dialog, const AppInstance& instance)
{
    auto* frame = qobject_cast<DialogFrame*>(&dialog);
    clearLayout(*frame->body());
    frame->addTitle(QString::fromStdString("Sign in to " + instance.instanceName.value_or("")));
    auto* panel = new OAuthLoginPanel(_worker, instance, desktopOAuthLoginContext, frame);
    frame->body()->addWidget(panel, 1);
    auto* close = DialogFrame::colouredButton(QStringLiteral("Close"), kGrey, frame);
    connect(close, &QPushButton::clicked, frame, &QDialog::reject);
    frame->body()->addWidget(close, 0, Qt::AlignRight);
    connect(panel, &OAuthLoginPanel::loggedIn, this, [this, frame](const AppInstance& loggedIn) {
        QPointer<DialogFrame> open(frame);
        _worker.call<AppInstance>(
            [loggedIn](Session& session) { return InstanceLogin::recordOAuthSession(session, loggedIn); }, this,
            [this, open](AppInstance recorded) {
                if (_window)
                    customSnackBar(_window, QString::fromStdString("Signed in again to "
                                                                   + recorded.instanceName.value_or("")),
                                   QColor(0xFF4CAF50));
                if (open)
                    open->accept();
                emit signedIn(recorded);
            });
    });
}

}  // namespace plexar
