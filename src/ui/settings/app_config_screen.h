#pragma once
// The settings screen ("Settings"): the user settings of the preference store in titled
// boxes and a button that opens the administrator actions. The save icon writes every
// field changed since the screen opened, as its current text; an emptied field removes
// its key. The program reads the settings again at a restart and at its next start, and
// the box of the colour scheme says so; the Business Central company takes effect at once,
// and is picked from the companies the service lists (or typed).
#include <QSet>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/admin/settings_form.h"
#include "ui/common/screen_context.h"
#include "ui/common/worker_owned.h"

class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace plexar {

class FieldEditSink;
class GenericFormField;

class AppConfigScreen final : public QWidget {
    Q_OBJECT
public:
    using ScreenBuilder = std::function<QWidget*()>;

    // Shows and saves the user's settings of the worker's session; `appActions` builds the
    // administrator actions.
    AppConfigScreen(const ScreenContext& screens, ScreenBuilder appActions, QWidget* parent = nullptr);
    // Over the program's own settings.
    static AppConfigScreen* forProcess(const ScreenContext& screens);

    GenericFormField* field(const QString& key) const;
    QToolButton* saveButton() const { return _save; }
    // The keys changed since the screen opened.
    const QSet<QString>& changedKeys() const { return _changed; }

signals:
    void loaded();
    void saved();

private:
    void show(const StoredSettings& settings);
    GenericFormField* control(const MenuFormField& field);
    void save();

    ScreenContext _screens;
    ScreenBuilder _appActions;
    WorkerOwned<SettingsForm> _form;
    std::shared_ptr<FieldEditSink> _sink;  // a list of values' pick goes to the form on the worker
    QStackedWidget* _body;
    QVBoxLayout* _boxes;
    QToolButton* _save;
    QList<GenericFormField*> _controls;
    QSet<QString> _changed;
};

}  // namespace plexar
