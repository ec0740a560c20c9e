/*
 * Opens pages on the navigator that belongs to the calling widget. The two search helpers first
 * have their target looked up on the core worker through openWhenFound, whose result callback
 * passes it to openSearchTarget; the remaining helpers need no lookup and go ahead at once. Where
 * a function here asks for the navigator and finds none, it opens nothing and shows no message.
 * Pages are built inside the callbacks handed to the navigator, not beforehand.
 */
#include "ui/screen_navigation/shell_navigation.h"

#include "core/session/local_data.h"
#include "core/backend/entity_definition_repository.h"
#include "core/session/session.h"
#include "core/startup/dashboard_navigation.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/screen_navigation/navigate_form_link.h"
#include "ui/shell/open_in_browser_page.h"

namespace plexar {
namespace {

// Common path of both searches. `find` is given the worker's Session and must hold its inputs by
// value, since the caller's arguments may be gone by the time it runs.
void openWhenFound(const ScreenContext& screens, QWidget* context, std::function<FoundSearchTarget(Session&)> find,
                   OpenedCallback done)
{
    screens.worker().call<FoundSearchTarget>(std::move(find), context,
                                             [screens, context, done = std::move(done)](FoundSearchTarget target) {
        // There are three outcomes: a failed lookup shows its error and reports false; a lookup
        // that succeeds without a target reports false with no message; a found target reports
        // whether openSearchTarget could push it. `done` is called in all three if it was given.
        if (!target)
            showFailure(screens.look(), context, target.error());
        const bool opened = target && openSearchTarget(screens, context, *target);
        if (done)
            done(opened);
    });
}

}  // namespace

bool openSearchTarget(const ScreenContext& screens, QWidget* context, const std::optional<SearchScreenTarget>& target)
{
    ScreenNavigator* navigator = ScreenNavigator::of(context);
    if (!target || !navigator)
        return false;
    const SearchScreenRequest request{false, target->entityDefinition, target->menuPath, target->appInstance,
                                      target->page};
    // The builder refers to the local request, so it relies on push calling it before returning.
    navigator->push([&] { return screens.launchers().searchScreen(screens, request); });
    return true;
}

void navigateToSearchScreen(const ScreenContext& screens, QWidget* context, const std::string& pathCode,
                            std::shared_ptr<const MenuPath> menuPath, OpenedCallback done)
{
    openWhenFound(
        screens, context,
        [pathCode, menuPath](Session& session) {
            return searchScreenTarget(EntityDefinitionParts::of(session), session.definitions(), pathCode, menuPath);
        },
        std::move(done));
}

void navigateToSearchScreenFromPathId(const ScreenContext& screens, QWidget* context, std::int64_t id,
                                      OpenedCallback done)
{
    openWhenFound(
        screens, context, [id](Session& session) { return searchScreenTargetFromPathId(session.logins(), localData(session), id); },
        std::move(done));
}

void navigateToEntityForm(const ScreenContext& screens, QWidget* context, const PinnedForm& form, bool reopenFlag)
{
    // Designated initialisers have to follow the order in which FormLink declares its members; a
    // member left out keeps its default. The pinned document travels together with its form data.
    FormLink link{.pathUrl = form.entityPath,
                  .entityDefinition = form.entityDefinition,
                  .formData = form.formData,
                  .menuPath = form.menuPath,
                  .appInstance = form.appInstance,
                  .openInScreenFlag = reopenFlag,
                  .pinnedDocument = form.document};
    // The NavigateFormLink is a temporary that ends with this statement, so work that outlasts
    // navigate() cannot lean on the object.
    NavigateFormLink(screens, context, std::move(link)).navigate();
}

void navigateToHomePage(const ScreenContext& screens, QWidget* context)
{
    if (ScreenNavigator* navigator = ScreenNavigator::of(context))
        navigator->push([&] { return screens.launchers().homePage(screens); });
}

void navigateToUserGuide(const ScreenContext& screens, QWidget* context)
{
    if (ScreenNavigator* navigator = ScreenNavigator::of(context))
        navigator->push([screens] {
            // The address is passed with its explicit length, so it need not end in a zero byte.
            return new OpenInBrowserPage(
                screens, QString::fromLatin1(kUserGuideAddress.data(), qsizetype(kUserGuideAddress.size())),
                QStringLiteral("User Guide"));
        });
}

void navigateToSystemDashboard(const ScreenContext& screens, QWidget* context, const AppInstance& instance,
                               std::string_view dashboard)
{
    ScreenNavigator* navigator = ScreenNavigator::of(context);
    if (!navigator)
        return;
    // The replaceAll placement has to match the navigator call below, which swaps out the whole
    // stack instead of pushing.
    const DashboardRoute route{DashboardKind::systemDefault, DashboardPlacement::replaceAll, instance, std::nullopt,
                               systemOfDefaultDashboard(dashboard)};
    // Captured by value, unlike the builders given to push: the present pages must agree first, so
    // this one may run after the function has returned and its locals are gone.
    navigator->replaceAllWhenAgreed([screens, route] { return screens.launchers().routeDashboard(screens, route); });
}

void navigateToModuleDashboard(const ScreenContext& screens, QWidget* context, const ModuleDashboardRequest& request)
{
    if (ScreenNavigator* navigator = ScreenNavigator::of(context))
        navigator->push([&] { return screens.launchers().moduleDashboard(screens, request); });
}

}  // namespace plexar
