#pragma once
// The application catalogue ("Applications"): every application with its install state
// and an Install or Uninstall button (the local configuration is ViewOnly), then the
// tiles that re-initialise the database, open the administrator actions and the user
// guide. An action asks for confirmation, then runs on the core worker while a sheet of
// configuration tips turns; its outcome shows in a green sheet, and an install (even a
// cancelled one) leads on to the home page. Once an application is installed (or an
// instance can be logged in to), "Instance Login" and the back arrow open the home page,
// whose login page tells what to make next; before that the back arrow says to install an
// application first. The menu button opens the drawer.
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "core/definition/qorvane_application.h"
#include "ui/common/screen_context.h"

class QPushButton;
class QVBoxLayout;

namespace plexar {

class ApplicationListScreen final : public QWidget {
    Q_OBJECT
public:
    explicit ApplicationListScreen(const ScreenContext& screens, QWidget* parent = nullptr);

    const std::vector<QorvaneApplication>& applications() const { return _applications; }
    QPushButton* homeButton() const { return _home; }
    static constexpr const char* kNoApplications = "No applications found ";
    static constexpr const char* kNoInstanceTitle = "No installed application found!";
    static constexpr const char* kNoInstanceText =
        "First, install an application.\nClick on the install button on an application that you want to use.";

    // The button of the application of that code: "Install", "Uninstall" or "ViewOnly".
    QPushButton* actionButton(const QString& code) const;
    // One of the fixed tiles below the rows, by its text.
    QPushButton* tile(const QString& text) const;
    // Leaves for the home page once an application is installed or an instance can be
    // logged in to; else says to install one first.
    void back();

    // "Install" or "Uninstall" of the application at that row, after confirmation.
    void runAction(std::size_t row, const QString& action);

    // The text of the sheet that closes an action.
    static QString completionText(const std::optional<std::string>& outcome);

signals:
    void applicationsShown();
    void actionFinished(const QString& completion);

private:
    struct Catalogue {
        std::vector<QorvaneApplication> applications{};
        bool leadsToLogin = false;  // an application is installed or an instance offered
        std::optional<std::string> failure{};  // why the catalogue could not be read
    };
    void reload();
    void show(Catalogue catalogue);
    QWidget* applicationRow(std::size_t row);
    void addTiles();
    void openHomePage();
    void reinitializeDatabase();

    ScreenContext _screens;
    std::vector<QorvaneApplication> _applications;
    QVBoxLayout* _rows;
    QPushButton* _home;
    QList<QPair<QString, QPushButton*>> _buttons;
    QList<QPushButton*> _tiles;
    bool _leadsToLogin = false;
};

}  // namespace plexar
