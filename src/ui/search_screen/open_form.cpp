/*
 * Looks for a navigator around the context widget and pushes the form there; without one it shows
 * the form in a dialog, telling the launcher so by the last argument.
 */
#include "ui/search_screen/open_form.h"

#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/dialogs/qor_dialog.h"

namespace plexar {

void openForm(QWidget* context, const ScreenContext& screens, const FormOpenRequest& request)
{
    if (auto* navigator = ScreenNavigator::of(context))
        navigator->push([&] { return screens.launchers().formScreen(screens, request, false); });
    else
        QorDialog::showForm(context, screens.launchers().formScreen(screens, request, true),
                            QString::fromStdString(request.dialogTitle()), screens.look());
}

}  // namespace plexar
