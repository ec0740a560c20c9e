/*
 * Opens the form a link points to, as a page or in a dialog. Both ways go through whenPrepared(),
 * which has the core worker turn the link into a FormOpenRequest and then either passes it to the
 * given opener or shows the error in a bottom sheet.
 */
#include "ui/navigation/navigate_form_link.h"

#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_application.h"
#include "ui/common/screen_launchers.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/navigation/open_screen.h"

namespace plexar {

NavigateFormLink::NavigateFormLink(CoreWorker& worker, QWidget* context, FormLink link)
    : _worker(worker), _context(context), _link(std::move(link))
{}

void NavigateFormLink::whenPrepared(std::function<void(const FormOpenRequest&)> open, std::function<void()> failed)
{
    // The lambdas take copies of the context and the link instead of `this`, because the object
    // may be gone before the answer arrives: menuOnTapAction() calls showInPopup() on a temporary.
    QWidget* context = _context;
    _worker.call<Result<FormOpenRequest>>(
        [link = _link](Session& session) { return prepareFormLink(session, link); }, context,
        [context, open = std::move(open), failed = std::move(failed)](Result<FormOpenRequest> request) {
            if (request)
                open(*request);
            else {
                showBottomSheet(context, QString::fromStdString(request.error()));
                if (failed)
                    failed();
            }
        });
}

void NavigateFormLink::navigate()
{
    QWidget* context = _context;
    // A pointer to the worker is captured for the same reason: naming _worker inside the lambda
    // would capture `this`.
    CoreWorker* worker = &_worker;
    whenPrepared(
        [context, worker](const FormOpenRequest& request) {
            openScreen(context, [&] { return ScreenApplication::instance().launchers().formScreen(*worker, request, false); });
        },
        {});
}

// `closed` is given to both paths, and one request takes only one of them, so it runs once: after
// showForm() returns, or after the error is shown when the form could not be prepared.
void NavigateFormLink::showInPopup(std::function<void()> closed)
{
    QWidget* context = _context;
    CoreWorker* worker = &_worker;
    whenPrepared(
        [context, worker, closed](const FormOpenRequest& request) {
            QorDialog::showForm(context, ScreenApplication::instance().launchers().formScreen(*worker, request, true),
                                QString::fromStdString(request.dialogTitle()));
            if (closed)
                closed();
        },
        closed);
}

}  // namespace plexar
