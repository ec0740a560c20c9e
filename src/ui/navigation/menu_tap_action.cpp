/*
 * Carries out a tap on a menu entry. Charts and the barcode scan open at once; any other entry is
 * first resolved on the core worker, and the outcome comes back to openOutcome(), which shows a
 * message or opens a form or a search screen. The `done` callback travels along the whole way and
 * is called, if there is one, when the tap has been dealt with, also after a denied or failed one.
 */
#include "ui/navigation/menu_tap_action.h"

#include <QString>

#include "core/navigation/menu_tap.h"
#include "core/navigation/navigation_layout.h"
#include "core/session/session.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_application.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/navigation/navigate_form_link.h"

namespace plexar {
namespace {

// Opens a page on the navigator found from `context`; where there is none, nothing opens and
// `build` is not called.
void push(QWidget* context, const std::function<QWidget*()>& build)
{
    if (auto* navigator = ScreenNavigator::of(context))
        navigator->push(build);
}

// Callers may pass an empty `done`, and calling an empty std::function throws, hence the test.
void finish(const std::function<void()>& done)
{
    if (done)
        done();
}

// What the tap leads to, with the page of the screen it opens.
struct ResolvedTap {
    MenuTapOutcome outcome;
    PageState page;
};

// Acts on the one alternative the outcome holds. Each get_if gives null for the others, so an
// outcome that matches none, such as Nothing, shows nothing and goes straight to finish().
void openOutcome(CoreWorker& worker, const MenuTapContext& where, const MenuTap& tap, ResolvedTap resolved,
                 std::function<void()> done)
{
    const MenuTapOutcome& outcome = resolved.outcome;
    if (auto* denied = std::get_if<menu_tap::Denied>(&outcome))
        showBottomSheet(where.context, QString::fromStdString(denied->message));
    if (auto* failed = std::get_if<menu_tap::Failed>(&outcome))
        showFailure(where.context, failed->message);
    if (auto* form = std::get_if<menu_tap::OpenRecordForm>(&outcome)) {
        FormLink link{.entityDefinition = form->definition, .menuPath = tap.menuPath,
                      .appInstance = where.appInstance, .page = std::move(resolved.page)};
        // The form is still to be prepared on the worker, so `done` is handed on to be called
        // after that. The return keeps finish() below from calling it a second time.
        NavigateFormLink(worker, where.context, std::move(link)).showInPopup(std::move(done));
        return;
    }
    if (auto* search = std::get_if<menu_tap::OpenSearch>(&outcome)) {
        const SearchScreenRequest request{where.isCloud, search->definition, tap.menuPath, where.appInstance,
                                          std::move(resolved.page)};
        // The window's width chooses between a dialog over the current screen and a page of its
        // own on the navigator; the search request is the same for both.
        if (NavigationLayout::opensSearchInDialog(where.deviceWidth))
            QorDialog::showSearchScreen(where.context, ScreenApplication::instance().launchers().searchScreen(request));
        else
            push(where.context, [&] { return ScreenApplication::instance().launchers().searchScreen(request); });
    }
    finish(done);
}

}  // namespace

void menuOnTapAction(CoreWorker& worker, const MenuTapContext& where, const MenuTap& tap, std::function<void()> done)
{
    // These two kinds need nothing from the session, so they skip the worker. A chart entry
    // without a path asks for a chart with an empty name.
    const MenuOpens opens = menuOpensOf(tap.entityType);
    if (opens == MenuOpens::chart || opens == MenuOpens::barcodeScan) {
        const std::string chartName = tap.uriPath.value_or("");
        push(where.context, [&]() -> QWidget* {
            return opens == MenuOpens::chart ? ScreenApplication::instance().launchers().chartScreen(chartName)
                                             : ScreenApplication::instance().launchers().barcodeScan();
        });
        finish(done);
        return;
    }
    worker.call<ResolvedTap>(
        [tap](Session& session) {
            // The outcome starts as Nothing with an empty page. resolveMenuTap() returns the
            // outcome and takes the page by reference, so both travel back to the window in one
            // value.
            ResolvedTap resolved{menu_tap::Nothing{}, PageState{}};
            resolved.outcome = resolveMenuTap(session, tap, resolved.page);
            return resolved;
        },
        where.context, [&worker, where, tap, done = std::move(done)](ResolvedTap resolved) mutable {
            // The lambda is mutable so that `done` can be moved out of it; a const capture would
            // only be copied.
            openOutcome(worker, where, tap, std::move(resolved), std::move(done));
        });
}

}  // namespace plexar
