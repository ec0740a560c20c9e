/*
 * Turns a tap into a screen, a dialog or a message. Chart and scan taps are answered at once,
 * while other taps go to the core worker, whose result openOutcome handles in one place. The
 * callback done travels along every path and is either run here or handed to the form link.
 */
#include "ui/screen_navigation/menu_tap_action.h"

#include <QString>

#include "core/navigation/menu_tap.h"
#include "core/navigation/navigation_layout.h"
#include "core/backend/entity_definition_repository.h"
#include "core/session/session.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/screen_navigation/navigate_form_link.h"

namespace plexar {
namespace {

// Without a navigator above the context nothing is built. The builders passed in this file hold
// references to the caller's locals, so they are valid only until that caller returns.
void push(QWidget* context, const std::function<QWidget*()>& build)
{
    if (auto* navigator = ScreenNavigator::of(context))
        navigator->push(build);
}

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

void openOutcome(const ScreenContext& screens, const MenuTapContext& where, const MenuTap& tap, ResolvedTap resolved,
                 std::function<void()> done)
{
    // This reference stays good when resolved.page is moved out below, because the page is a
    // separate member.
    const MenuTapOutcome& outcome = resolved.outcome;
    if (auto* denied = std::get_if<menu_tap::Denied>(&outcome))
        showBottomSheet(screens.look(), where.context, QString::fromStdString(denied->message));
    if (auto* failed = std::get_if<menu_tap::Failed>(&outcome))
        showFailure(screens.look(), where.context, failed->message);
    if (auto* form = std::get_if<menu_tap::OpenRecordForm>(&outcome)) {
        FormLink link{.entityDefinition = form->definition, .menuPath = tap.menuPath,
                      .appInstance = where.appInstance, .page = std::move(resolved.page)};
        // The popup takes over done, so this branch must return: finish below would otherwise be
        // given a moved-from function.
        NavigateFormLink(screens, where.context, std::move(link)).showInPopup(std::move(done));
        return;
    }
    if (auto* search = std::get_if<menu_tap::OpenSearch>(&outcome)) {
        const SearchScreenRequest request{where.isCloud, search->definition, tap.menuPath, where.appInstance,
                                          std::move(resolved.page)};
        // The dialog call has to last until the dialog closes for done to run after it, since
        // finish follows directly.
        if (NavigationLayout::opensSearchInDialog(where.deviceWidth))
            QorDialog::showSearchScreen(where.context, screens.launchers().searchScreen(screens, request));
        else
            push(where.context, [&] { return screens.launchers().searchScreen(screens, request); });
    }
    finish(done);
}

}  // namespace

void menuOnTapAction(const ScreenContext& screens, const MenuTapContext& where, const MenuTap& tap,
                     std::function<void()> done)
{
    const MenuOpens opens = menuOpensOf(tap.entityType);
    // These two kinds need no entity and therefore no session. A chart tap without a path passes
    // an empty name.
    if (opens == MenuOpens::chart || opens == MenuOpens::barcodeScan) {
        const std::string chartName = tap.uriPath.value_or("");
        push(where.context, [&]() -> QWidget* {
            return opens == MenuOpens::chart ? screens.launchers().chartScreen(screens, chartName)
                                             : screens.launchers().barcodeScan(screens);
        });
        finish(done);
        return;
    }
    // Both callbacks hold copies of the tap and its context, since references would dangle once
    // this function has returned. The second is mutable so that done can be moved on.
    screens.worker().call<ResolvedTap>(
        [tap](Session& session) {
            // An outcome of Nothing matches no branch of openOutcome, which then only runs done.
            ResolvedTap resolved{menu_tap::Nothing{}, PageState{}};
            resolved.outcome = resolveMenuTap(EntityDefinitionParts::of(session), session.definitions(), tap, resolved.page);
            return resolved;
        },
        where.context, [screens, where, tap, done = std::move(done)](ResolvedTap resolved) mutable {
            openOutcome(screens, where, tap, std::move(resolved), std::move(done));
        });
}

}  // namespace plexar
