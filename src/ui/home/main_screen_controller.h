#pragma once
// The first screen of every start and restart: a spinner while the start-up tasks run on
// the core worker, then the screen their outcome chooses: the failure card, the
// application catalogue, or the home page; over it, a sheet that says so when the
// instances' secrets cannot be kept.
#include <QWidget>

#include "core/startup/start_up_tasks.h"
#include "ui/common/screen_context.h"

class QStackedLayout;

namespace plexar {

class MainScreenController final : public QWidget {
    Q_OBJECT
public:
    explicit MainScreenController(const ScreenContext& screens, QWidget* parent = nullptr);

    // The screen shown now: the spinner until the tasks have ended.
    QWidget* current() const;
    std::optional<StartUpScreen> outcome() const { return _outcome; }

signals:
    void decided(plexar::StartUpScreen screen);

private:
    // `failure`: why the tasks failed, for the failure card.
    void show(StartUpScreen screen, const std::string& failure);
    void tellAboutSecrets();

    ScreenContext _screens;
    QStackedLayout* _stack;
    std::optional<StartUpScreen> _outcome;
};

}  // namespace plexar
