/*
 * Prepares a form request on the core worker and then opens the form in one of two ways. Both
 * public methods go through whenPrepared and differ in the callbacks they give it, which run
 * later, after the call has returned.
 */
#include "ui/screen_navigation/navigate_form_link.h"

#include "core/session/session.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_launchers.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/screen_navigation/open_screen.h"

namespace plexar {

NavigateFormLink::NavigateFormLink(const ScreenContext& screens, QWidget* context, FormLink link)
    : _screens(screens), _context(context), _link(std::move(link))
{}

void NavigateFormLink::whenPrepared(std::function<void(const FormOpenRequest&)> open, std::function<void()> failed)
{
    // The callbacks copy the link, the screens and the context pointer and never hold this, so a
    // temporary NavigateFormLink may be gone before the answer arrives. Keep it so when adding
    // captures.
    QWidget* context = _context;
    _screens.worker().call<Result<FormOpenRequest>>(
        [link = _link](Session& session) { return prepareFormLink(session.settings(), session.logins(), link); }, context,
        [screens = _screens, context, open = std::move(open),
         failed = std::move(failed)](Result<FormOpenRequest> request) {
            if (request)
                open(*request);
            else {
                showBottomSheet(screens.look(), context, QString::fromStdString(request.error()));
                if (failed)
                    failed();
            }
        });
}

void NavigateFormLink::navigate()
{
    QWidget* context = _context;
    whenPrepared(
        [context, screens = _screens](const FormOpenRequest& request) {
            openScreen(context, [&] { return screens.launchers().formScreen(screens, request, false); });
        },
        {});
}

void NavigateFormLink::showInPopup(std::function<void()> closed)
{
    QWidget* context = _context;
    // closed is passed both inside the opening callback and as the failure callback. Only one of
    // the two runs, so it is called once.
    whenPrepared(
        [context, screens = _screens, closed](const FormOpenRequest& request) {
            QorDialog::showForm(context, screens.launchers().formScreen(screens, request, true),
                                QString::fromStdString(request.dialogTitle()), screens.look());
            if (closed)
                closed();
        },
        closed);
}

}  // namespace plexar
