#pragma once
// The screen helpers that open pages: the search screen of a menu path (by its code or
// id), a pinned form again, the home page, the user guide, a system's default
// dashboard and a module's dashboard. The menu path is found on the core worker; the page then goes
// onto the navigator of `context`. `done` gets whether a page opened: nothing opens when
// no menu path was found.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/definition/app_instance.h"
#include "core/navigation/pinned_forms.h"
#include "core/navigation/screen_helpers.h"
#include "ui/common/screen_context.h"

class QWidget;

namespace plexar {

struct ModuleDashboardRequest;

using OpenedCallback = std::function<void(bool opened)>;

// Pushes the search screen of the target (a local search, not a back-end one).
bool openSearchTarget(const ScreenContext& screens, QWidget* context,
                      const std::optional<SearchScreenTarget>& target);

void navigateToSearchScreen(const ScreenContext& screens, QWidget* context, const std::string& pathCode,
                            std::shared_ptr<const MenuPath> menuPath = {}, OpenedCallback done = {});
void navigateToSearchScreenFromPathId(const ScreenContext& screens, QWidget* context, std::int64_t id,
                                      OpenedCallback done = {});
// Opens a fresh form of the pinned one; the pin stays.
void navigateToEntityForm(const ScreenContext& screens, QWidget* context, const PinnedForm& form, bool reopenFlag);
void navigateToHomePage(const ScreenContext& screens, QWidget* context);
void navigateToUserGuide(const ScreenContext& screens, QWidget* context);
// Shows the default dashboard named `dashboard` (that of a system's profile) for
// `instance` as the only page, once the pages it replaces agree to go.
void navigateToSystemDashboard(const ScreenContext& screens, QWidget* context, const AppInstance& instance,
                               std::string_view dashboard);
// Pushes the dashboard of the requested module.
void navigateToModuleDashboard(const ScreenContext& screens, QWidget* context, const ModuleDashboardRequest& request);

}  // namespace plexar
