/*
 * Opens pages on the navigator that ScreenNavigator::of finds for a context widget. The two menu
 * path lookups run on the core worker through openWhenFound, whose callback hands the result to
 * openSearchTarget; a pinned form goes to NavigateFormLink, and the remaining functions go
 * straight to the navigator. Pages are built inside the callback given to the navigator, so these
 * functions build nothing when the context has none.
 */
#include "ui/navigation/shell_navigation.h"

#include "core/session/session.h"
#include "core/startup/dashboard_navigation.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_application.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/navigation/navigate_form_link.h"
#include "ui/shell/open_in_browser_page.h"

namespace plexar {
namespace {

// The result has two levels: an error is shown to the user, while a lookup that worked but found
// no target stays silent here. Both end in done(false). `done` may be empty, so it is tested
// before the call.
void openWhenFound(CoreWorker& worker, QWidget* context, std::function<FoundSearchTarget(Session&)> find,
                   OpenedCallback done)
{
    worker.call<FoundSearchTarget>(std::move(find), context, [context, done = std::move(done)](FoundSearchTarget target) {
        if (!target)
            showFailure(context, target.error());
        const bool opened = target && openSearchTarget(context, *target);
        if (done)
            done(opened);
    });
}

}  // namespace

bool openSearchTarget(QWidget* context, const std::optional<SearchScreenTarget>& target)
{
    ScreenNavigator* navigator = ScreenNavigator::of(context);
    if (!target || !navigator)
        return false;
    // The values follow the field order of SearchScreenRequest, so the leading false is isCloud.
    // The builder below borrows this local by reference, so it has to run before the function
    // returns.
    const SearchScreenRequest request{false, target->entityDefinition, target->menuPath, target->appInstance,
                                      target->page};
    navigator->push([&] { return ScreenApplication::instance().launchers().searchScreen(request); });
    return true;
}

void navigateToSearchScreen(CoreWorker& worker, QWidget* context, const std::string& pathCode,
                            std::shared_ptr<MenuPath> menuPath, OpenedCallback done)
{
    openWhenFound(
        worker, context,
        [pathCode, menuPath](Session& session) { return searchScreenTarget(session, pathCode, menuPath); },
        std::move(done));
}

void navigateToSearchScreenFromPathId(CoreWorker& worker, QWidget* context, std::int64_t id, OpenedCallback done)
{
    openWhenFound(
        worker, context, [id](Session& session) { return searchScreenTargetFromPathId(session, id); },
        std::move(done));
}

void navigateToEntityForm(CoreWorker& worker, QWidget* context, const PinnedForm& form, bool reopenFlag)
{
    // The pinned values are copied into the link, which leaves `form` as it was; reopenFlag
    // travels on as openInScreenFlag.
    FormLink link{.pathUrl = form.entityPath,
                  .entityDefinition = form.entityDefinition,
                  .formData = form.formData,
                  .menuPath = form.menuPath,
                  .appInstance = form.appInstance,
                  .openInScreenFlag = reopenFlag,
                  .pinnedDocument = form.document};
    NavigateFormLink(worker, context, std::move(link)).navigate();
}

void navigateToHomePage(CoreWorker& worker, QWidget* context)
{
    if (ScreenNavigator* navigator = ScreenNavigator::of(context))
        navigator->push([&worker] { return ScreenApplication::instance().launchers().homePage(worker); });
}

void navigateToUserGuide(CoreWorker& worker, QWidget* context)
{
    if (ScreenNavigator* navigator = ScreenNavigator::of(context))
        navigator->push([&worker] {
            // The length is passed along with the data, so the address needs no terminating zero.
            return new OpenInBrowserPage(worker, QString::fromLatin1(kUserGuideAddress.data(),
                                                                     qsizetype(kUserGuideAddress.size())),
                                         QStringLiteral("User Guide"));
        });
}

void navigateToDefaultOracleDashboard(CoreWorker& worker, QWidget* context, const AppInstance& instance)
{
    ScreenNavigator* navigator = ScreenNavigator::of(context);
    if (!navigator)
        return;
    // The placement in the route and the replaceAll call below say the same thing, so change both
    // together.
    const DashboardRoute route{DashboardKind::oracleDefault, DashboardPlacement::replaceAll, instance, std::nullopt};
    navigator->replaceAll([&] { return ScreenApplication::instance().launchers().routeDashboard(worker, route); });
}

void navigateToModuleDashboard(CoreWorker& worker, QWidget* context, const ModuleDashboardRequest& request)
{
    if (ScreenNavigator* navigator = ScreenNavigator::of(context))
        navigator->push([&] { return ScreenApplication::instance().launchers().moduleDashboard(worker, request); });
}

}  // namespace plexar
