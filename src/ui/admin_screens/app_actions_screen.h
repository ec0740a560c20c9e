#pragma once
// The administrator actions ("Actions"): the catalogue of actions as links in titled
// boxes, or the parameter form of one field-attribute action. Every job runs through the
// state holder on the core worker: while one runs, a progress sheet stays up, the save
// icon turns into a progress ring and the job entries are disabled; its outcome replaces
// the sheet, green or red. Disabled catalogue entries run nothing.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/admin/admin_job_services.h"
#include "core/admin/app_actions_service.h"
#include "core/admin/app_actions_state.h"
#include "ui/common/screen_context.h"

class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace plexar {

class AppActionsCubitSignals;
class GenericFormField;
class Session;

class AppActionsScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kProgressTail =
        " is in progress and it might take few minutes. This message will be removed after the update process is "
        "completed";
    static constexpr const char* kSucceeded = "Action is successfully completed. ";
    static constexpr const char* kFailed = "Error in completing last action : ";

    // Makes the services of the jobs on the core worker, from the session there.
    using JobServices = std::function<AdminJobServices(Session&)>;

    // `actionName`: the form of that field-attribute action; none for the catalogue.
    // `applications`: where the per-application entries come from (the process's catalogue
    // when none is given).
    AppActionsScreen(const ScreenContext& screens, JobServices services, std::optional<std::string> actionName = {},
                     AppActionsService::ApplicationSource applications = {}, QWidget* parent = nullptr);
    // The catalogue over the program's own services.
    static AppActionsScreen* forProcess(const ScreenContext& screens, std::optional<std::string> actionName = {});

    AppActionsStateKind stateKind() const { return _kind; }
    // The control of the entry or field with that label; none when not shown.
    GenericFormField* entry(const QString& label) const;
    QToolButton* saveButton() const { return _save; }
    QWidget* progressMark() const { return _progress; }

signals:
    void stateShown(plexar::AppActionsStateKind kind);

private:
    void show(const AppActionsState& state);
    void showContent(const ScreenPartsSnapshot& parts);
    void showSheet(const AppActionsState& state);
    void pressed(const MenuFormField& entry);
    GenericFormField* control(const MenuFormField& field);

    ScreenContext _screens;
    JobServices _services;
    AppActionsService::ApplicationSource _applications;
    AppActionsCubitSignals* _signals;
    QStackedWidget* _body;
    QVBoxLayout* _boxes;
    QToolButton* _save;
    QWidget* _progress;
    ScreenPartsSnapshot _shownParts;
    QList<GenericFormField*> _controls;
    AppActionsStateKind _kind = AppActionsStateKind::AppActionsInitial;
};

}  // namespace plexar
