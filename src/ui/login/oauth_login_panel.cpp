/*
 * Carries a browser login through its steps and shows how it stands. makeLogin builds the login
 * and binds its listener, startLogin asks for the browser, waitForBrowser waits on a thread of its
 * own, finishLogin completes the login with the answer, and showOutcome either emits loggedIn or
 * binds the listener again. Two flags steer this: _running holds off a second press, and
 * _listening says whether the port is bound. The jobs hold the login by shared pointer, so it
 * outlives a panel closed in the middle of one.
 */
#include "ui/login/oauth_login_panel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "ui/common/core_worker.h"
#include "ui/dialogs/qor_dialog.h"

namespace plexar {

OAuthLoginPanel::OAuthLoginPanel(const ScreenContext& screens, AppInstance instance, MakeContext context,
                                 QWidget* parent)
    : QWidget(parent),
      _screens(screens),
      _instance(std::move(instance)),
      _status(new QLabel(this)),
      _button(new QPushButton(QString::fromStdString("Login to " + _instance.instanceName.value_or("")), this)),
      _addressRow(new QWidget(this)),
      _addressHint(new QLabel(_addressRow)),
      _address(new QLineEdit(_addressRow))
{
    auto* explanation = new QLabel(kExplanation, this);
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignCenter);
    _status->setWordWrap(true);
    _status->setAlignment(Qt::AlignCenter);
    _status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _status->setTextFormat(Qt::PlainText);  // it may quote an answer's words: never markup
    _status->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(explanation);
    // Just an instance that brings no secret gets this field, and startLogin asks for a typed
    // secret when the field exists.
    if (!_instance.secret || _instance.secret->empty()) {
        _secret = new QLineEdit(this);
        _secret->setObjectName(QStringLiteral("clientSecret"));
        _secret->setEchoMode(QLineEdit::Password);
        _secret->setPlaceholderText(QStringLiteral("Client Secret"));
        _secret->setToolTip(QString::fromLatin1(kTypeTheSecret));
        _secret->setMaximumWidth(360);
        layout->addWidget(_secret, 0, Qt::AlignCenter);
        connect(_secret, &QLineEdit::returnPressed, this, &OAuthLoginPanel::startLogin);
    }
    layout->addWidget(_button, 0, Qt::AlignCenter);
    layout->addWidget(_status);
    auto* addressLines = new QVBoxLayout(_addressRow);
    addressLines->setContentsMargins(0, 0, 0, 0);
    _addressHint->setWordWrap(true);
    _addressHint->setAlignment(Qt::AlignCenter);
    addressLines->addWidget(_addressHint);
    auto* addressLine = new QHBoxLayout;
    addressLines->addLayout(addressLine);
    _address->setObjectName(QStringLiteral("authorizationAddress"));
    _address->setReadOnly(true);
    auto* copy = new QPushButton(QStringLiteral("Copy Address"), _addressRow);
    copy->setObjectName(QStringLiteral("copyAddress"));
    connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(_address->text()); });
    addressLine->addWidget(_address, 1);
    addressLine->addWidget(copy);
    _addressRow->hide();
    layout->addWidget(_addressRow);
    layout->addStretch();

    connect(_button, &QPushButton::clicked, this, &OAuthLoginPanel::startLogin);
    makeLogin(std::move(context));
}

OAuthLoginPanel::~OAuthLoginPanel()
{
    // _login is still null when the panel goes before the worker has replied to makeLogin.
    if (_login)
        _login->cancel();  // a login still waiting for the browser ends now
}

// The login is built on the worker because its context is made from the session. A port that
// cannot be bound is not reported here: _listening stays false, and the first press tries again.
void OAuthLoginPanel::makeLogin(MakeContext context)
{
    struct MadeLogin {
        std::shared_ptr<OAuthLogin> login;
        bool listening = false;
    };
    _screens.worker().call<MadeLogin>(
        [instance = _instance, context = std::move(context)](Session& session) {
            auto login = std::make_shared<OAuthLogin>(instance, context(session));
            const bool listening = login->openListener();
            return MadeLogin{std::move(login), listening};
        },
        this, [this](MadeLogin made) {
            _login = std::move(made.login);
            _listening = made.listening;
        });
}

void OAuthLoginPanel::startLogin()
{
    // The disabled button is not enough to hold off a second start, since Return in the secret
    // field calls this too.
    if (_running || !_login)  // the worker has not made the login yet
        return;
    if (!_listening)
        return listenThenStart();
    std::optional<std::string> typedSecret;
    if (_secret) {
        // Checked before _running is set, so the user can type the secret and press again.
        if (_secret->text().isEmpty()) {
            showStatus(QString::fromLatin1(kTypeTheSecret));
            _secret->setFocus();
            return;
        }
        typedSecret = _secret->text().toStdString();
    }
    _running = true;
    _button->setEnabled(false);
    _addressRow->hide();
    showStatus(kInProgress);
    auto login = _login;
    _screens.worker().call<Result<LoginStart>>(
        [login, typedSecret](Session&) {
            // The secret is handed over ahead of start, in the same job, so no other job of the
            // worker comes between them.
            if (typedSecret)
                login->useClientSecret(*typedSecret);
            return login->start();
        },
        this, [this](Result<LoginStart> started) {
            // The error moves into a Result of the type showOutcome takes, so a login that never
            // started ends the same way as one that failed later.
            if (!started)
                return showOutcome(Error{started.error()});
            showAddress(*started);
            waitForBrowser();
        });
}

// The port was taken when the panel opened, or when it bound again after an attempt; it
// may have been freed since: bound now, the press goes on; still taken, the user is told.
void OAuthLoginPanel::listenThenStart()
{
    auto login = _login;
    _running = true;  // a second press waits for this one
    _screens.worker().call<std::optional<std::string>>(
        [login](Session&) -> std::optional<std::string> {
            if (login->openListener())
                return std::nullopt;
            return login->listenerFailure();
        },
        this, [this](std::optional<std::string> failure) {
            // Both flags must be set before startLogin is called again: with _running still true
            // it would return at once, and with _listening false it would come back here.
            _running = false;
            _listening = !failure;
            if (!failure)
                return startLogin();
            QorDialog::showDialogMessage(this, QString::fromStdString(*failure), nullptr,
                                         QStringLiteral("Invalid Port"));
        });
}

// Leaves the address in sight while the login waits, so the user can open it by hand in either
// case.
void OAuthLoginPanel::showAddress(const LoginStart& started)
{
    // The system took the request, or could not and says why: a started opener may still
    // show nothing.
    showStatus(started.browserOpened
                   ? QString::fromLatin1(kAskedForTheBrowser)
                   : QString::fromStdString(started.notOpened) + QLatin1Char(' ') + QString::fromLatin1(kOpenTheAddress));
    _addressHint->setText(QString::fromLatin1(started.throughPage ? kIfNoSignInPageShows : kIfNoBrowserShows));
    // When no browser was opened, the status above already says to open the address, and the hint
    // would say it twice.
    _addressHint->setVisible(started.browserOpened);
    const QString url = QString::fromStdString(started.authorizationUrl);
    _address->setText(url);
    _addressRow->show();
    _address->setFocus();
    // A negative length selects backwards: for 80 characters the selection runs from 80 to 0 and
    // leaves the cursor at the start.
    _address->setSelection(int(url.size()), -int(url.size()));  // all of it, its start in sight
}

// The wait for the browser can last minutes: it has a thread of its own, so the core
// worker goes on serving the rest of the program meanwhile.
void OAuthLoginPanel::waitForBrowser()
{
    auto login = _login;
    // The thread writes the answer and the screen reads it after `finished`, so the two never use
    // it at once and no lock is needed.
    auto answer = std::make_shared<std::optional<QueryParams>>();
    QThread* waiter = QThread::create([login, answer] { *answer = login->waitForAnswer(); });
    connect(waiter, &QThread::finished, waiter, &QObject::deleteLater);
    // With the panel as receiver this is dropped if the panel is gone; the thread still deletes
    // itself through the connection above.
    connect(waiter, &QThread::finished, this, [this, answer] { finishLogin(*answer); });
    waiter->start();
}

// An empty answer is passed on as well; finish decides what it means and returns the error to
// show.
void OAuthLoginPanel::finishLogin(std::optional<QueryParams> answer)
{
    auto login = _login;
    _screens.worker().call<Result<std::shared_ptr<OAuth2Client>>>(
        [login, answer = std::move(answer)](Session& session) { return login->finish(session.logins(), session.valueLists(), answer); }, this,
        [this](Result<std::shared_ptr<OAuth2Client>> client) { showOutcome(client); });
}

// Failed starts and finished logins both end here. After a success the button stays disabled,
// since openListener alone enables it again.
void OAuthLoginPanel::showOutcome(const Result<std::shared_ptr<OAuth2Client>>& client)
{
    _running = false;
    _listening = false;  // a listener serves one login
    _addressRow->hide();
    if (!client) {
        showStatus(QString::fromStdString("Unable to login : " + client.error()));
        openListener();  // ready for another try once it listens again
        return;
    }
    showStatus(QStringLiteral("You are logged in!"));
    emit loggedIn(_instance);
}

void OAuthLoginPanel::openListener()
{
    auto login = _login;
    _screens.worker().call<bool>([login](Session&) { return login->openListener(); }, this, [this](bool bound) {
        _listening = bound;
        // Enabled even when the port could not be bound: the next press then goes through
        // listenThenStart, which tries again and tells the user why it fails.
        _button->setEnabled(true);
    });
}

void OAuthLoginPanel::showStatus(const QString& text)
{
    _status->setText(text);
    _status->show();
}

}  // namespace plexar
