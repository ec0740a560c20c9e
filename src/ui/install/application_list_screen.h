#pragma once
// The application catalogue ("Applications"): every application with its install state
// and an Install or Uninstall button. An action asks for confirmation, then runs on the
// core worker while a sheet of configuration tips turns; its outcome shows in a green
// sheet. When instances can be logged in to, "Instance Login" opens the home page.
#include <QWidget>

#include <vector>

#include "core/definition/qorvane_application.h"

class QPushButton;
class QVBoxLayout;

namespace plexar {

class CoreWorker;

class ApplicationListScreen final : public QWidget {
    Q_OBJECT
public:
    explicit ApplicationListScreen(CoreWorker& worker, QWidget* parent = nullptr);

    const std::vector<QorvaneApplication>& applications() const { return _applications; }
    QPushButton* homeButton() const { return _home; }
    // The button of the application of that code ("Install" or "Uninstall"); none for
    // the built-in local configuration.
    QPushButton* actionButton(const QString& code) const;

    // "Install" or "Uninstall" of the application at that row, after confirmation.
    void runAction(std::size_t row, const QString& action);

    // The text of the sheet that closes an action.
    static QString completionText(const std::optional<std::string>& outcome);

signals:
    void applicationsShown();
    void actionFinished(const QString& completion);

private:
    struct Catalogue {
        std::vector<QorvaneApplication> applications;
        bool hasInstances = false;
    };
    void reload();
    void show(Catalogue catalogue);
    QWidget* applicationRow(std::size_t row);

    CoreWorker& _worker;
    std::vector<QorvaneApplication> _applications;
    QVBoxLayout* _rows;
    QPushButton* _home;
    QList<QPair<QString, QPushButton*>> _buttons;
};

}  // namespace plexar
