/*
 * Pushes the builder onto the context's navigator, or without one builds the screen at once and
 * shows it in a dialog.
 */
#include "ui/screen_navigation/open_screen.h"

#include "ui/common/error_boundary.h"
#include "ui/dialogs/qor_dialog.h"

namespace plexar {

void openScreen(QWidget* context, const ScreenNavigator::ScreenBuilder& build)
{
    if (auto* navigator = ScreenNavigator::of(context))
        navigator->push(build);
    else
        QorDialog::showScreen(context, ErrorBoundary::buildScreen(build));
}

}  // namespace plexar
