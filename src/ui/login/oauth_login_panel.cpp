#include "ui/login/oauth_login_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QThread>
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
      _button(new QPushButton(QString::fromStdString("Login to " + _instance.instanceName.value_or("")), this))
{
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

OAuthLoginPanel::~OAuthLoginPanel()
{
    _login->cancel();  // a login still waiting in the worker ends now
}

void OAuthLoginPanel::startLogin()
{
    if (_running)
        return;
    if (!_listening) {
        QorDialog::showDialogMessage(this,
            QString::fromStdString(OAuthLogin::invalidPortMessage(_login->redirect().port)), nullptr,
            QStringLiteral("Invalid Port"));
        return;
    }
    _running = true;
    _button->setEnabled(false);
    showStatus(kInProgress);
    auto login = _login;
    _worker.call<Result<>>([login] { return login->start(); }, this,
        [this](Result<> started) {
            if (started)
                waitForBrowser();
            else
                showOutcome(Error{started.error()});
        });
}

// The wait for the browser can last minutes: it has a thread of its own, so the core
// worker goes on serving the rest of the program meanwhile.
void OAuthLoginPanel::waitForBrowser()
{
    auto login = _login;
    auto answer = std::make_shared<std::optional<QueryParams>>();
    QThread* waiter = QThread::create([login, answer] { *answer = login->waitForAnswer(); });
    connect(waiter, &QThread::finished, waiter, &QObject::deleteLater);
    connect(waiter, &QThread::finished, this, [this, answer] { finishLogin(*answer); });
    waiter->start();
}

void OAuthLoginPanel::finishLogin(std::optional<QueryParams> answer)
{
    auto login = _login;
    _worker.call<Result<std::shared_ptr<OAuth2Client>>>(
        [login, answer = std::move(answer)] { return login->finish(answer); }, this,
        [this](Result<std::shared_ptr<OAuth2Client>> client) { showOutcome(client); });
}

void OAuthLoginPanel::showOutcome(const Result<std::shared_ptr<OAuth2Client>>& client)
{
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
}

void OAuthLoginPanel::openListener()
{
    auto login = _login;
    _worker.call<bool>([login] { return login->openListener(); }, this, [this](bool bound) { _listening = bound; });
}

void OAuthLoginPanel::showStatus(const QString& text)
{
    _status->setText(text);
    _status->show();
}

}  // namespace plexar
