#pragma once
// The home page: the app bar "Instance Login" over either the login page or the sessions
// page, switched by the bottom bar "Login" / "Sessions". Each switch builds the page anew,
// so coming back to the login page starts with nothing selected.
#include <QWidget>

#include "ui/common/screen_context.h"

class QToolButton;
class QVBoxLayout;

namespace plexar {

class HomePage final : public QWidget {
    Q_OBJECT
public:
    enum Page { loginPage = 0, sessionsPage = 1 };

    // Starts the request scheduler's programs on the worker.
    explicit HomePage(const ScreenContext& screens, QWidget* parent = nullptr);

    QWidget* body() const { return _body; }
    void selectPage(Page page);

private:
    QToolButton* bottomItem(const QString& text, const QString& icon, Page page);

    ScreenContext _screens;
    QVBoxLayout* _layout;
    QWidget* _body = nullptr;
    QToolButton* _loginItem;
    QToolButton* _sessionsItem;
};

}  // namespace plexar
