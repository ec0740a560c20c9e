#include "ui/login/oauth_login_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/core_worker.h"
#include "ui/dialogs/qor_dialog.h"

namespace plexar {

OAuthLoginPanel::OAuthLoginPanel(CoreWorker& worker, AppInstance instance, OAuthLoginContext context, QWidget* parent)
    : QWidget(parent),
      _worker(worker),
      _instance(std::move(instance)),
      _login(std::make_shared<OAuthLogin>(_instance, std::move(context))),
      _status(new QLabel(this)),
      _button(new QPushButton(QString::fromStdString("Login to " + _instance.instanceName.value_or("")), this)) {
    auto* explanation = new QLabel(kExplanation, this);
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignCenter);
    _status->setWordWrap(true);
    _status->setAlignment(Qt::AlignCenter);
    _status->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(explanation);
    layout->addWidget(_button, 0, Qt::AlignCenter);
    layout->addWidget(_status);
    layout->addStretch();

    connect(_button, &QPushButton::clicked, this, &OAuthLoginPanel::startLogin);
    openListener();
}

OAuthLoginPanel::~OAuthLoginPanel() {
    _login->cancel();  // a login still waiting in the worker ends now
}

void OAuthLoginPanel::startLogin() {
    if (_running) return;
    if (!_listening) {
        QorDialog::showDialogMessage(this, QString::fromStdString(OAuthLogin::invalidPortMessage(_login->redirect().port)),
                                     nullptr, QStringLiteral("Invalid Port"));
        return;
    }
    _running = true;
    _button->setEnabled(false);
    showStatus(kInProgress);
    auto login = _login;
    _worker.call<Result<std::shared_ptr<OAuth2Client>>>(
        [login] { return login->run(); }, this, [this](Result<std::shared_ptr<OAuth2Client>> client) {
            _running = false;
            _listening = false;  // a listener serves one login
            if (!client) {
                showStatus(QString::fromStdString("Unable to login : " + client.error()));
                _button->setEnabled(true);
                openListener();  // ready for another try
                return;
            }
            showStatus(QStringLiteral("You are logged in!"));
            emit loggedIn(_instance);
        });
}

void OAuthLoginPanel::openListener() {
    auto login = _login;
    _worker.call<bool>([login] { return login->openListener(); }, this, [this](bool bound) { _listening = bound; });
}

void OAuthLoginPanel::showStatus(const QString& text) {
    _status->setText(text);
    _status->show();
}

}  // namespace plexar
