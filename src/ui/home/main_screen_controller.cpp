/*
 * Turns the outcome of the start-up tasks into the first screen. The constructor puts a spinner in
 * the stack and hands the tasks to the core worker; the answer runs show, then tellAboutSecrets,
 * which asks the worker a second question and may open a sheet. The session is used only inside
 * the functions given to the worker, the widgets only outside them.
 */
#include "ui/home/main_screen_controller.h"

#include <QStackedLayout>

#include "core/session/session.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/window_device.h"
#include "ui/home/home_page.h"
#include "ui/install/application_list_screen.h"
#include "ui/shell/full_page_card.h"
#include "ui/shell/loading_views.h"

namespace plexar {

MainScreenController::MainScreenController(const ScreenContext& screens, QWidget* parent)
    : QWidget(parent), _screens(screens), _stack(new QStackedLayout(this))
{
    // The first widget added to a QStackedLayout becomes the current one, so the spinner shows
    // without a further call.
    _stack->addWidget(new CircularProgressIndicatorWithScaffold(windowDevice(this), _screens.colorScheme()));
    // The window has read the preferences and handed the screens their copy before it
    // built this controller: the tasks load the instances only.
    screens.worker().call<Result<bool>>([](Session& session) { return runStartUpTasks(session); }, this,
                                        [this](Result<bool> tasks) {
                                            // The error is read only when the result tests false;
                                            // otherwise the text is empty, and only the failure
                                            // card would use it.
                                            show(startUpScreenFor(tasks), tasks ? std::string() : tasks.error());
                                            // Asked after show, so that a sheet opens over the
                                            // chosen screen and not over the spinner.
                                            tellAboutSecrets();
                                        });
}

void MainScreenController::tellAboutSecrets()
{
    _screens.worker().call<std::optional<std::string>>([](Session& session) { return secretsNotice(session.services()); }, this,
                                                       [this](std::optional<std::string> notice) {
                                                           if (notice)
                                                               showBottomSheet(_screens.look(), this,
                                                                               QString::fromStdString(*notice));
                                                       });
}

QWidget* MainScreenController::current() const
{
    return _stack->currentWidget();
}

void MainScreenController::show(StartUpScreen screen, const std::string& failure)
{
    QWidget* shown = nullptr;
    switch (screen) {
    case StartUpScreen::failureCard: {
        QColor iconColor(Qt::black);
        iconColor.setAlphaF(0.45f);
        shown = new FullPageCard({.message = QString::fromStdString(startUpFailureText(failure)),
                                  .icon = QStringLiteral("error"),
                                  .iconColor = iconColor,
                                  .plainCard = true},
                                 windowDevice(this));
        break;
    }
    case StartUpScreen::applicationCatalogue:
        shown = new ApplicationListScreen(_screens);
        break;
    case StartUpScreen::homePage:
        shown = new HomePage(_screens);
        break;
    }
    // The layout gives the screen this controller as its parent. The spinner stays current until
    // the next line, since a later widget is not shown by being added.
    _stack->addWidget(shown);
    _stack->setCurrentWidget(shown);
    // Set before the signal, so that a slot on decided already finds outcome() and current() up to
    // date.
    _outcome = screen;
    emit decided(screen);
}

}  // namespace plexar
