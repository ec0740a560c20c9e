/*
 * Lets the user pick an instance, enter credentials and sign in. Instances are loaded on the
 * worker and reach the window through showInstances; picking one goes through setInstanceValue,
 * which sets `_selected` and refills the fields from it. signIn checks that state and passes on to
 * completeLogin, which either runs the login on the worker or, for the OAuth route, first tries to
 * resume a session and otherwise opens the browser login page. The worker's login outcomes end in
 * showOutcome. Widgets are touched only on the window's thread, so the jobs get copies of ids and
 * credentials.
 */
#include "ui/home/login_form.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "core/session/app_instances.h"
#include "core/session/local_data.h"
#include "core/util/argb.h"
#include "ui/common/app_theme_style.h"
#include "ui/common/argb_color.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/message_sheet.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/shell_colors.h"
#include "ui/common/snack_bar.h"
#include "ui/common/window_device.h"
#include "ui/dashboard_screens/dashboard_opener.h"
#include "ui/home/auth_login.h"
#include "ui/shell/loading_views.h"

namespace plexar {

namespace {

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The drop-down's widest: 200 above a 400 wide screen, half the width from 200 to 400,
// 100 below.
int dropDownMaxWidth(int screenWidth)
{
    // The ranges meet without a jump: 200 gives 100, 300 gives 150, and 400 gives 200 like every
    // wider screen.
    if (screenWidth > 400)
        return 200;
    if (screenWidth >= 200)
        return screenWidth / 2;
    return 100;
}

QLabel* checkLabel()
{
    auto* label = new QLabel;
    label->setStyleSheet(QStringLiteral("color: #d32f2f; font-size: 12px;"));
    label->hide();
    return label;
}

// Label, field with its leading icon, and the check message under it.
QWidget* fieldRow(const QString& label, QLineEdit* field, QLabel* check, const ShellColors& colors)
{
    auto* row = new QWidget;
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* caption = new QLabel(label);
    caption->setObjectName(QStringLiteral("fieldCaption"));
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(toQColor(colors.pageCaption).name()));
    layout->addWidget(caption);
    field->setMinimumHeight(36);
    layout->addWidget(field);
    layout->addWidget(check);
    return row;
}

// Runs on the core worker: the offered instances as the database holds them now, so that
// an instance made or changed since the last look is offered as it stands.
Result<std::vector<AppInstance>> loadOfferedInstances(Session& session)
{
    auto offered = setAppAndInstances(session.logins(), localData(session), *session.services().log, true);
    // A failed read is passed on as an error; a read that succeeded but brought no list counts as
    // an empty one, which the form answers with its no-instance hint.
    if (!offered)
        return Error{offered.error()};
    return offered->value_or(std::vector<AppInstance>{});
}

LoginOutcome failedLogin(const std::string& error)
{
    LoginOutcome outcome;
    outcome.bottomSheet = std::string(kUnableToLogin) + error;
    return outcome;
}

// Runs on the core worker: the login of the loaded instance of that id, then the
// JavaScript engine, so that it exists before the first form opens.
LoginOutcome runLogin(Session& session, std::int64_t id, const LoginCredentials& credentials)
{
    // The instance is looked up anew by id, as the loaded list may have changed since the form was
    // filled; the login works on the worker's own entry.
    const auto instance = InstanceLogin::loadedInstance(session.logins(), id);
    if (!instance)
        return failedLogin("the selected instance is no longer loaded");
    LoginOutcome outcome = InstanceLogin::login(session, *instance, credentials);
    session.javaScript().engine();
    return outcome;
}

}  // namespace

LoginForm::LoginForm(const ScreenContext& screens, QWidget* parent)
    : QWidget(parent), _screens(screens), _stack(new QStackedLayout(this))
{
    const DeviceDetails device = windowDevice(parent);
    _spinner = new ShowCircularProgressIndicator(std::nullopt, device, _screens.colorScheme());
    // The spinner is page 0 of the stack and the form page 1; showInstances switches to the form
    // by that number.
    _stack->addWidget(_spinner);
    _stack->addWidget(buildForm());
    loadInstances();
}

bool LoginForm::isLoading() const
{
    return _stack->currentWidget() == _spinner;
}

QWidget* LoginForm::buildForm()
{
    const ColorScheme& scheme = _screens.colorScheme();
    const QColor iconColor = toQColor(shellColors(_screens.colorScheme()).pageIcon);
    // Measured once while building: a later change of the window's width does not alter the
    // drop-down's limit.
    const int screenWidth = window() ? window()->width() : 1024;

    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("loginForm"));
    form->setMaximumWidth(400);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(16);

    _message = new QLabel;
    _message->setWordWrap(true);
    _message->setAlignment(Qt::AlignCenter);
    _message->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(QColor::fromRgba(kDeepOrange).name()));
    layout->addWidget(_message);

    _noInstance = new QLabel(QString::fromUtf8(kNoInstance));
    _noInstance->setObjectName(QStringLiteral("noInstanceHint"));
    _noInstance->setWordWrap(true);
    _noInstance->setStyleSheet(
        QStringLiteral("color: %1;").arg(toQColor(shellColors(_screens.colorScheme()).pageCaption).name()));
    // Hidden until a load has ended, so that the hint is not given before the list is known to be
    // empty.
    _noInstance->hide();
    layout->addWidget(_noInstance);

    auto* instanceRow = new QWidget;
    auto* instanceLayout = new QHBoxLayout(instanceRow);
    instanceLayout->setContentsMargins(0, 0, 0, 0);
    instanceLayout->setSpacing(8);
    auto* link = new QLabel;
    link->setPixmap(MaterialIcons::icon(QStringLiteral("link"), iconColor, 30).pixmap(30, 30));
    link->setVisible(screenWidth > 300);
    _instanceBox = new QComboBox;
    _instanceBox->setObjectName(QStringLiteral("instanceLov"));
    _instanceBox->setToolTip(tr("Instance Name"));
    _instanceBox->setPlaceholderText(tr("Instance Name"));
    _instanceBox->setMaximumWidth(dropDownMaxWidth(screenWidth));
    _instanceBox->setMinimumHeight(36);
    _instanceBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    drawLikeATextInput(*_instanceBox);  // it reads like the fields below it
    auto* refreshButton = new QToolButton;
    refreshButton->setObjectName(QStringLiteral("refreshList"));
    // Words in the scheme's colour: as dark (or light) as words need on the page.
    const QColor accent = toQColor(shellColors(scheme).pageAccent);
    refreshButton->setIcon(MaterialIcons::icon(QStringLiteral("refresh"), accent, 24));
    refreshButton->setText(tr("Refresh List"));
    refreshButton->setToolTip(tr("Refresh List"));
    refreshButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    refreshButton->setAutoRaise(true);
    refreshButton->setStyleSheet(QStringLiteral("QToolButton { color: %1; border: none; background: transparent; }")
                                     .arg(accent.name()));
    instanceLayout->addWidget(link);
    instanceLayout->addWidget(_instanceBox, 1);
    instanceLayout->addWidget(refreshButton);
    auto* instanceCaption = new QLabel(tr("Instance Name"));
    instanceCaption->setObjectName(QStringLiteral("fieldCaption"));
    instanceCaption->setStyleSheet(
        QStringLiteral("color: %1;").arg(toQColor(shellColors(_screens.colorScheme()).pageCaption).name()));
    layout->addWidget(instanceCaption);
    layout->addWidget(instanceRow);

    _userName = new QLineEdit;
    _userName->setObjectName(QStringLiteral("userName"));
    _userName->setPlaceholderText(tr("Enter your user name"));
    _userName->addAction(MaterialIcons::icon(QStringLiteral("person"), iconColor, 20), QLineEdit::LeadingPosition);
    _userNameError = checkLabel();
    _userNameRow = fieldRow(tr("User Name"), _userName, _userNameError, shellColors(_screens.colorScheme()));
    layout->addWidget(_userNameRow);

    _password = new QLineEdit;
    _password->setObjectName(QStringLiteral("password"));
    _password->setEchoMode(QLineEdit::Password);
    _password->setPlaceholderText(tr("Enter your password"));
    _password->addAction(MaterialIcons::icon(QStringLiteral("key"), iconColor, 20), QLineEdit::LeadingPosition);
    _eye = _password->addAction(MaterialIcons::icon(QStringLiteral("visibility"), iconColor, 20),
                                QLineEdit::TrailingPosition);
    _eye->setToolTip(tr("Show password"));
    connect(_eye, &QAction::triggered, this, [this, iconColor] {
        // `hidden` is the state before the press, while icon and tip describe the next press: once
        // the password is shown they offer to hide it.
        const bool hidden = _password->echoMode() == QLineEdit::Password;
        _password->setEchoMode(hidden ? QLineEdit::Normal : QLineEdit::Password);
        _eye->setIcon(MaterialIcons::icon(hidden ? QStringLiteral("visibility_off") : QStringLiteral("visibility"),
                                          iconColor, 20));
        _eye->setToolTip(hidden ? tr("Hide password") : tr("Show password"));
    });
    _passwordError = checkLabel();
    _passwordRow = fieldRow(tr("Password"), _password, _passwordError, shellColors(_screens.colorScheme()));
    layout->addWidget(_passwordRow);

    _signIn = new QPushButton(tr("Sign in"));
    _signIn->setObjectName(QStringLiteral("loginBtn"));
    _signIn->setMinimumHeight(40);
    _signIn->setCursor(Qt::PointingHandCursor);
    // Its edge shows on the page, in a shade of its fill where the fill itself does not.
    _signIn->setStyleSheet(QStringLiteral("QPushButton#loginBtn { color: %2; background: %1; border: 1px solid %3;"
                                          " border-radius: 6px; font-weight: 600; }")
                               .arg(toQColor(scheme.button).name(), toQColor(shellColors(scheme).buttonText).name(),
                                    toQColor(buttonEdge(scheme.button, shellColors(scheme).page)).name()));
    layout->addSpacing(8);
    layout->addWidget(_signIn);

    // `activated` fires for the user's choice only, not for setCurrentIndex in code; that is why
    // selectInstance calls setInstanceValue itself, and why filling the box does not clear the
    // fields.
    connect(_instanceBox, &QComboBox::activated, this, &LoginForm::setInstanceValue);
    connect(refreshButton, &QToolButton::clicked, this, &LoginForm::refresh);
    connect(_signIn, &QPushButton::clicked, this, &LoginForm::signIn);
    connect(_password, &QLineEdit::returnPressed, this, &LoginForm::signIn);

    auto* page = new QWidget;
    auto* centring = new QHBoxLayout(page);
    centring->addStretch();
    centring->addWidget(form, 0, Qt::AlignTop);
    centring->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    return scroll;
}

void LoginForm::loadInstances()
{
    _stack->setCurrentWidget(_spinner);
    _screens.worker().call<Result<std::vector<AppInstance>>>(
        [](Session& session) { return loadOfferedInstances(session); }, this,
        [this](Result<std::vector<AppInstance>> instances) {
            // showInstances runs after a failure too, so the spinner gives way to the form in
            // either case.
            showInstances(valueOrShownFailure(_screens.look(), this, std::move(instances)));
        });
}

void LoginForm::refresh()
{
    loadInstances();
}

// Spontaneous events come from the window system, as when a minimised window is restored; they do
// not reload, which could throw away what the user has typed.
void LoginForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Back from another screen, where an instance may have been made or changed.
    if (_coveredByScreen && !event->spontaneous())
        loadInstances();
    _coveredByScreen = false;
}

void LoginForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Minimising the window hides it spontaneously and is not counted as leaving for another
    // screen.
    if (!event->spontaneous())
        _coveredByScreen = true;
}

void LoginForm::showInstances(std::vector<AppInstance> instances)
{
    // The choice is remembered by id, because positions may shift when the list is loaded again.
    std::optional<std::int64_t> selectedId;
    if (_selected)
        selectedId = _selected->id;
    _instances = std::move(instances);
    _instanceBox->clear();
    // Items go in the order of `_instances`, so a box index is also an index into that list;
    // setInstanceValue depends on it.
    for (const AppInstance& instance : _instances)
        _instanceBox->addItem(QString::fromStdString(InstanceLogin::displayName(instance)),
                              QVariant::fromValue<qlonglong>(instance.id.value_or(-1)));
    _instanceBox->setCurrentIndex(-1);
    _selected.reset();
    if (selectedId)
        selectInstance(*selectedId);
    // Needed for the case with no earlier choice, where setInstanceValue has not run and the rows
    // would keep their old visibility.
    updateCredentialFields();
    _noInstance->setVisible(_instances.empty());
    _stack->setCurrentIndex(1);
    emit instancesLoaded();
}

void LoginForm::selectInstance(std::int64_t id)
{
    // The id is wrapped as `qlonglong`, as the items' ids were, so the values compare alike. An id
    // that is gone gives -1, which clears the choice and the fields below.
    const int index = _instanceBox->findData(QVariant::fromValue<qlonglong>(id));
    _instanceBox->setCurrentIndex(index);
    setInstanceValue(index);
}

void LoginForm::setInstanceValue(int index)
{
    // Both fields are emptied before the new instance is read, so credentials typed for one
    // instance are not carried over to the next.
    _userName->clear();
    _password->clear();
    _selected.reset();
    // An index of -1, the box's sign for no choice, leaves `_selected` empty; a valid one copies
    // the instance, so the choice does not point into a list that may be replaced.
    if (index >= 0 && index < int(_instances.size()))
        _selected = _instances[std::size_t(index)];
    if (_selected && _selected->userName)
        _userName->setText(QString::fromStdString(*_selected->userName));
    // A stored password is not written into the field, only announced by the placeholder; an empty
    // stored one counts as none.
    const bool stored = _selected && _selected->password && !_selected->password->empty();
    _password->setPlaceholderText(stored ? tr("Stored: type to replace") : tr("Enter your password"));
    _userNameError->hide();
    _passwordError->hide();
    updateCredentialFields();
}

void LoginForm::updateCredentialFields()
{
    const bool required = InstanceLogin::credentialsRequired(_selected ? &*_selected : nullptr);
    _userNameRow->setVisible(required);
    _passwordRow->setVisible(required);
}

QString LoginForm::userNameCheck() const
{
    return _userName->text().isEmpty() ? tr("Enter your username") : QString();
}

QString LoginForm::passwordCheck() const
{
    const bool stored = _selected && _selected->password && !_selected->password->empty();
    // Unlike the user name, an empty password field passes when the instance has a stored
    // password; with neither a typed nor a stored one the message is returned.
    return _password->text().isEmpty() && !stored ? tr("Enter your password") : QString();
}

bool LoginForm::runChecks()
{
    // Asks about visibility within the form, not on the screen, so the answer does not depend on
    // the window being shown. Hidden rows need no check.
    if (!_userNameRow->isVisibleTo(this))
        return true;
    // Both checks run before anything is returned, so two empty fields get their messages at once.
    const QString userCheck = userNameCheck();
    const QString passwordCheckText = passwordCheck();
    _userNameError->setText(userCheck);
    _userNameError->setVisible(!userCheck.isEmpty());
    _passwordError->setText(passwordCheckText);
    _passwordError->setVisible(!passwordCheckText.isEmpty());
    return userCheck.isEmpty() && passwordCheckText.isEmpty();
}

void LoginForm::signIn()
{
    runChecks();  // shows the messages; the login decides itself
    const LoginCredentials credentials{_userName->text().toStdString(), _password->text().toStdString()};
    const bool required = InstanceLogin::credentialsRequired(_selected ? &*_selected : nullptr);
    if (required && (!_selected || !InstanceLogin::hasCredentials(*_selected, credentials))) {
        // With no instance chosen, a full user name and password leave only the choice missing, so
        // the message asks for that; user `ann` with an empty password gets the credentials
        // message instead.
        const bool typed = !credentials.userName.empty() && !credentials.password.empty();
        showCustomModalBottomSheet(
            _screens.look(), this,
            typed && !_selected ? tr("Select the instance to log in to") : qText(kEnterCredentialsMessage));
        return;
    }
    // Without a choice this is reached only when no credentials are required; past it `_selected`
    // holds an instance.
    if (!_selected) {
        showCustomModalBottomSheet(_screens.look(), this, tr("Select the instance to log in to"));
        return;
    }
    completeLogin(*_selected);
}

void LoginForm::completeLogin(const AppInstance& instance)
{
    if (InstanceLogin::routeFor(instance) == LoginRoute::oauth) {
        // Signed in already, it resumes its session as every other instance does; only
        // without one does the browser sign-in start, once however often Sign in is pressed
        // while the worker looks.
        if (!_signIn->isEnabled())
            return;
        // Off until the answer arrives; the check above also covers Return in the password field,
        // which calls signIn without the button.
        _signIn->setEnabled(false);
        _screens.worker().call<std::optional<LoginOutcome>>(
            [instance](Session& session) { return InstanceLogin::resumeListedSession(session, instance); }, this,
            [this, instance](std::optional<LoginOutcome> resumed) {
                _signIn->setEnabled(true);
                // No processing sheet was opened on this path, hence the null. An empty result
                // means there was no session to resume, and the browser login begins.
                if (resumed)
                    showOutcome(*resumed, nullptr);
                else
                    openOAuthLogin(instance);
            });
        return;
    }
    // Held by a QPointer, as the sheet may be closed and deleted while the worker is still logging
    // in; showOutcome then gets null.
    QPointer<QWidget> processing = showCustomModalBottomSheet(_screens.look(), 
        this, tr("Processing ..."),
        ModalSheetOptions{.color = withOpacity(_screens.colorScheme().headerBg, 0.8), .showLoading = true});
    const LoginCredentials credentials{_userName->text().toStdString(), _password->text().toStdString()};
    // Only the id goes to the worker, where runLogin finds the loaded instance; one without an id
    // goes as -1, the value its box entry carries too.
    const std::int64_t id = instance.id.value_or(-1);
    _screens.worker().call<LoginOutcome>(
        [id, credentials](Session& session) { return runLogin(session, id, credentials); }, this,
        [this, processing](LoginOutcome outcome) { showOutcome(outcome, processing); });
}

void LoginForm::showOutcome(const LoginOutcome& outcome, QWidget* processing)
{
    // The cast gives null when there is no sheet, and the step is skipped. The processing sheet is
    // told to close before the outcome's own sheet appears.
    if (auto* sheet = qobject_cast<MessageSheet*>(processing))
        emit sheet->closeRequested();
    if (outcome.messageLine)
        _message->setText(QString::fromStdString(*outcome.messageLine));
    if (outcome.bottomSheet)
        showBottomSheet(_screens.look(), this, QString::fromStdString(*outcome.bottomSheet));
    if (outcome.notice)  // along the window's bottom, over the dashboard that opens
        customSnackBar(_screens.textStyles(), this, QString::fromStdString(*outcome.notice),
                       QColor::fromRgba(kLightGreen));
    // The dashboard is opened before loginFinished is emitted; a refused login emits the signal
    // too, with false.
    if (outcome.loggedIn)
        openDashboard(_screens, outcome.instance, this);
    emit loginFinished(outcome.loggedIn);
}

void LoginForm::openOAuthLogin(const AppInstance& instance)
{
    // Outside a navigator nothing opens. The pushed page records the session and opens the
    // dashboard itself, so loginFinished is not emitted here for a browser login.
    if (ScreenNavigator* navigator = ScreenNavigator::of(this))
        navigator->push([&] { return new AuthLogin(_screens, instance); });
}

}  // namespace plexar
