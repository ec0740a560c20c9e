/*
 * Gets the form screen from the application's launchers, passing true as the last argument only
 * when the form goes into a dialog, which also takes its title from the request.
 */
#include "ui/search/open_form.h"

#include "ui/common/screen_application.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/dialogs/qor_dialog.h"

namespace plexar {

void openForm(QWidget* context, CoreWorker& worker, const FormOpenRequest& request)
{
    // The builder captures this call's arguments by reference, so it must not outlive the call.
    if (auto* navigator = ScreenNavigator::of(context))
        navigator->push([&] { return ScreenApplication::instance().launchers().formScreen(worker, request, false); });
    else
        QorDialog::showForm(context, ScreenApplication::instance().launchers().formScreen(worker, request, true),
                            QString::fromStdString(request.dialogTitle()));
}

}  // namespace plexar
