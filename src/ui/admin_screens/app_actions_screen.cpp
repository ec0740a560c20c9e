/*
 * Shows the action entries published by a state holder and starts its jobs. The constructor builds
 * a stack of pages, connects stateChanged to show, and queues the first load. Each state then
 * passes through show, which picks the page, rebuilds changed boxes, switches the save and
 * progress marks and updates the sheet. A pressed entry either pushes another screen of this class
 * or queues a job, whose states come back the same way. Work sent to the worker carries copies and
 * does not touch the widgets.
 */
#include "ui/admin_screens/app_actions_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/admin/field_attribute_actions.h"
#include "core/admin/screen_boxes.h"
#include "core/generation/generation_job_service.h"
#include "core/session/action_parameters.h"
#include "core/session/session.h"
#include "core/util/argb.h"
#include "platform/process_local_server_launcher.h"
#include "ui/admin_screens/app_actions_cubit_signals.h"
#include "ui/admin_screens/field_boxes.h"
#include "ui/admin_screens/field_text.h"
#include "ui/common/app_bar.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/progress_indicators.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/snack_bar.h"
#include "ui/field_widgets/button_form_field.h"
#include "ui/field_widgets/form_field_control.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/shell/loading_views.h"
#include "ui/shell/status_views.h"

namespace plexar {
namespace {

// The values are indexes in _body: the pages are inserted with them in ascending order and
// selected by them later.
enum Page { kLoading, kContent, kError };

}  // namespace

AppActionsScreen::AppActionsScreen(const ScreenContext& screens, JobServices services,
                                   std::optional<std::string> actionName,
                                   AppActionsService::ApplicationSource applications, QWidget* parent)
    : QWidget(parent),
      _screens(screens),
      _services(services),
      _applications(applications),
      _signals(new AppActionsCubitSignals(
          screens.worker(),
          [services, applications, actionName = std::move(actionName)](Session& session) {
              // The factory holds services and applications by value because it is invoked on the
              // worker, with the session there, and not within this constructor.
              auto content = std::make_shared<AppActionsService>(session.logins(), session.actionParameters(),
                                                                 applications);
              return std::make_shared<AppActionsCubit>(std::move(content), Json::object(), services(session),
                                                       actionName);
          },
          this)),
      _body(new QStackedWidget),
      _boxes(new QVBoxLayout),
      _save(new QToolButton),
      _progress(showProgressIndicator(true, _screens.colorScheme()))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new AppBar(_screens.look(), tr("Actions"));
    const QColor headerText = QColor::fromRgba(_screens.colorScheme().headerText);
    _save->setIcon(MaterialIcons::icon(QStringLiteral("save"), headerText, 24));
    _save->setAutoRaise(true);
    _save->setToolTip(tr("Save Document"));
    // This screen has no values of its own to store.
    connect(_save, &QToolButton::clicked, this, [this] {
        customSnackBar(_screens.textStyles(), this, tr("Form is successfully saved"), QColor::fromRgba(kLightGreen));
    });
    bar->addAction(_save);
    // Matches the 24-pixel save icon, whose place it takes while a job runs.
    _progress->setFixedSize(24, 24);
    _progress->hide();
    bar->addAction(_progress);
    layout->addWidget(bar);

    _body->insertWidget(kLoading, new plain::ShowCircularProgressIndicator);
    // The page's layout takes _boxes over here; showContent keeps refilling that same layout
    // through the pointer.
    _body->insertWidget(kContent, scrollingBoxes(_boxes));
    _body->insertWidget(kError, new ShowErrorStatus(_screens.textStyles()));
    layout->addWidget(_body, 1);

    // Connected before the load is queued, so the screen is listening before getAllData can
    // publish its states.
    connect(_signals, &AppActionsCubitSignals::stateChanged, this, &AppActionsScreen::show);
    _signals->run([](AppActionsCubit& cubit) { cubit.getAllData(); });
}

// The callable holds the launcher by shared_ptr, so its copies, including those given to pushed
// form screens, use the same launcher. The GenerationJobService, in contrast, is made anew on each
// call from the session passed in.
AppActionsScreen* AppActionsScreen::forProcess(const ScreenContext& screens, std::optional<std::string> actionName)
{
    return new AppActionsScreen(
        screens,
        [launcher = std::make_shared<ProcessLocalServerLauncher>()](Session& session) {
            return AdminJobServices::ofSession(
                session, launcher,
                std::make_shared<GenerationJobService>(GenerationJobParts{DescriptionSource::of(session),
                                                                          session.definitions(), session.randomSource(),
                                                                          session.actionParameters()}));
        },
        std::move(actionName));
}

// Returns the first control whose trimmed text equals the trimmed label. Buttons are matched by
// their own text and other controls by their label text; a field without a control counts as
// having an empty label. The result belongs to the boxes now shown, so look it up again after the
// content has been rebuilt.
GenericFormField* AppActionsScreen::entry(const QString& label) const
{
    for (GenericFormField* field : _controls) {
        auto* button = qobject_cast<ButtonFormField*>(field->fieldControl());
        const QString shown = button ? button->button()->text()
                                     : field->fieldControl() ? field->fieldControl()->labelText() : QString();
        if (shown.trimmed() == label.trimmed())
            return field;
    }
    return nullptr;
}

// Keeps a fixed order: page and boxes first, then the marks and buttons, then the sheet.
// stateShown comes last, so its listeners find the screen already up to date.
void AppActionsScreen::show(const AppActionsState& state)
{
    _kind = state.kind;
    switch (state.kind) {
    case AppActionsStateKind::AppActionsInitial:
        _body->setCurrentIndex(kLoading);
        break;
    case AppActionsStateKind::AppActionsError:
        _body->setCurrentIndex(kError);
        break;
    // The states of a running or finished job land here too, so the entries stay in view while
    // their sheet is shown.
    default:
        showContent(state.screenParts);
        _body->setCurrentIndex(kContent);
    }
    const bool running = state.isJobRunning();
    _save->setVisible(!running);
    _progress->setVisible(running);
    // Has to follow showContent, so that buttons it has just rebuilt are also disabled during a
    // job. Other kinds of field are left as they are.
    for (GenericFormField* field : _controls)
        if (field->control() == FieldControl::button)
            field->setEnabled(!running);
    showSheet(state);
    emit stateShown(state.kind);
}

void AppActionsScreen::showContent(const ScreenPartsSnapshot& parts)
{
    // An unchanged snapshot leaves the controls alone; rebuilding them on each job state would
    // throw away what the user has typed or chosen.
    if (parts == _shownParts)
        return;
    _shownParts = parts;
    clearLayout(*_boxes);
    // entry and show walk this list, so it must not keep controls from the previous boxes.
    _controls.clear();
    if (!parts || parts->empty()) {
        auto* none = new QLabel(tr("No Elements Found"));
        none->setAlignment(Qt::AlignCenter);
        _boxes->addWidget(none);
        return;
    }
    for (const ActionBox& box : *parts) {
        QList<GenericFormField*> controls;
        // control also records each new control in _controls, so the list follows the order on the
        // screen.
        for (const MenuFormField& field : box.fields)
            controls.append(control(field));
        _boxes->addWidget(fieldBox(QString::fromStdString(boxHeading(box.name)), controls, _screens.colorScheme()));
    }
}

GenericFormField* AppActionsScreen::control(const MenuFormField& field)
{
    FieldDescription description = fieldDescriptionOf(field);
    if (field.inputType == InputType::button) {
        description.buttonType = AppActionsService::buttonTypeOf(field);
        // Captures the field by value, since the reference points into a snapshot that may be
        // replaced while the button still exists.
        description.onPressed = [this, field](const std::optional<Json>&) { pressed(field); };
    }
    auto* made = new GenericFormField(_screens, std::move(description), nullptr);
    if (field.dbColumnName) {
        // A parameter of a field-attribute action: its text is kept for the next form.
        onFieldEdited(*made, this, [this, made, key = *field.dbColumnName] {
            // The text is read here, on the screen's thread, and only the string travels to the
            // worker, which must not touch widgets. A select with nothing chosen is stored as
            // empty text.
            _screens.worker().post([key, text = fieldText(*made).value_or("")](Session& session) {
                session.actionParameters().setText(key, text);
            });
        });
    }
    _controls.append(made);
    return made;
}

void AppActionsScreen::pressed(const MenuFormField& entry)
{
    // Opening a form needs no job: the new screen gets the same services and application source,
    // with buttonPath as its action name. When no navigator is found, the press does nothing.
    if (entry.buttonFunctionName == AppActionsService::kOpenActionForm) {
        if (ScreenNavigator* navigator = ScreenNavigator::of(this))
            navigator->push([&] { return new AppActionsScreen(_screens, _services, entry.buttonPath, _applications); });
        return;
    }
    // The entry is copied into the job because the job runs later on the worker, when this
    // reference may no longer be valid.
    _signals->run([entry](AppActionsCubit& cubit) { AppActionsService::startAction(cubit, entry); });
}

// Only the three job states put up a sheet; for other kinds, whatever is showing is left alone.
// The joining spaces are part of the constants: kProgressTail begins with one, while kSucceeded
// and kFailed end with one, so the message is added as it is.
void AppActionsScreen::showSheet(const AppActionsState& state)
{
    const QString message = QString::fromStdString(state.message);
    switch (state.kind) {
    case AppActionsStateKind::AppActionsUpdating:
        showBottomSheet(_screens.look(), this, message + QString::fromUtf8(kProgressTail), {.hideCloseButton = true});
        break;
    case AppActionsStateKind::AppActionsUpdated:
        showBottomSheet(_screens.look(), this, QString::fromUtf8(kSucceeded) + message,
                        {.color = QColor::fromRgba(kGreen)});
        break;
    case AppActionsStateKind::AppActionsUpdateError:
        showBottomSheet(_screens.look(), this, QString::fromUtf8(kFailed) + message,
                        {.color = QColor::fromRgba(kRedAccent)});
        break;
    default:
        break;
    }
}

}  // namespace plexar
