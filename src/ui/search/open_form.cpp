#include "ui/search/open_form.h"

#include "ui/common/screen_navigator.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/navigation/screen_launchers.h"

namespace plexar {

void openForm(QWidget* context, CoreWorker& worker, const FormOpenRequest& request)
{
    if (auto* navigator = ScreenNavigator::of(context))
        navigator->push([&] { return screenLaunchers().formScreen(worker, request, false); });
    else
        QorDialog::showForm(context, screenLaunchers().formScreen(worker, request, true),
                            QString::fromStdString(request.dialogTitle()));
}

}  // namespace plexar
