#pragma once
// The login page of the home page: pick a configured instance, give the credentials when
// it needs them and sign in. The instance list is loaded, and every login runs, on the
// core worker; the page shows a spinner while the list loads and a modal "Processing ..."
// notice while a login runs. The list is read afresh whenever the page is made or shown
// again after another screen, so that an instance made or changed there is offered.
// With none to offer, the page says where an instance is made.
//
// Stored passwords never reach a field: with one, the password field stays empty and an
// empty field means "use the stored password"; the eye button only reveals typed text.
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

#include "core/definition/app_instance.h"
#include "core/startup/instance_login.h"
#include "ui/common/screen_context.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;

namespace plexar {

class LoginForm final : public QWidget {
    Q_OBJECT
public:
    explicit LoginForm(const ScreenContext& screens, QWidget* parent = nullptr);

    QComboBox* instanceBox() const { return _instanceBox; }
    QLineEdit* userNameField() const { return _userName; }
    QLineEdit* passwordField() const { return _password; }
    QPushButton* signInButton() const { return _signIn; }
    QLabel* messageLine() const { return _message; }
    // Where an instance is made; shown while there is none to log in to.
    QLabel* noInstanceHint() const { return _noInstance; }
    static constexpr const char* kNoInstance =
        "No instance to log in to yet. Open the menu (\u2261, at the top left), choose \"Application Instance\", "
        "then \"Create New\" in the menu (\u22EE) of its search screen, and enter your back-end's instance there.";
    bool isLoading() const;
    // The form's own checks under the fields, "" when the field passed.
    QString userNameCheck() const;
    QString passwordCheck() const;

    // Selects the instance of that id as the drop-down does.
    void selectInstance(std::int64_t id);
    void signIn();
    void refresh();

signals:
    void instancesLoaded();
    void loginFinished(bool loggedIn);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildForm();
    void loadInstances();
    void showInstances(std::vector<AppInstance> instances);
    void setInstanceValue(int index);
    void updateCredentialFields();
    bool runChecks();
    void completeLogin(const AppInstance& instance);
    void openOAuthLogin(const AppInstance& instance);
    void showOutcome(const LoginOutcome& outcome, QWidget* processing);

    ScreenContext _screens;
    QStackedLayout* _stack;
    QWidget* _spinner;
    std::vector<AppInstance> _instances;
    std::optional<AppInstance> _selected;
    QComboBox* _instanceBox = nullptr;
    QLabel* _message = nullptr;
    QLabel* _noInstance = nullptr;
    QWidget* _userNameRow = nullptr;
    QWidget* _passwordRow = nullptr;
    QLineEdit* _userName = nullptr;
    QLineEdit* _password = nullptr;
    QLabel* _userNameError = nullptr;
    QLabel* _passwordError = nullptr;
    QAction* _eye = nullptr;
    QPushButton* _signIn = nullptr;
    bool _coveredByScreen = false;  // hidden since last shown: another screen was on top
};

}  // namespace plexar
