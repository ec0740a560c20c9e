#pragma once
// The screen helpers that open pages: the search screen of a menu path (by its code or
// id), a pinned form again, the home page, the user guide, the default Oracle dashboard
// and a module's dashboard. The menu path is found on the core worker; the page then goes
// onto the navigator of `context`. `done` gets whether a page opened: nothing opens when
// no menu path was found.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/definition/app_instance.h"
#include "core/navigation/pinned_forms.h"
#include "core/navigation/screen_helpers.h"

class QWidget;

namespace plexar {

class CoreWorker;
struct ModuleDashboardRequest;

using OpenedCallback = std::function<void(bool opened)>;

// Pushes the search screen of the target (a local search, not a back-end one).
bool openSearchTarget(QWidget* context, const std::optional<SearchScreenTarget>& target);

void navigateToSearchScreen(CoreWorker& worker, QWidget* context, const std::string& pathCode,
                            std::shared_ptr<const MenuPath> menuPath = {}, OpenedCallback done = {});
void navigateToSearchScreenFromPathId(CoreWorker& worker, QWidget* context, std::int64_t id,
                                      OpenedCallback done = {});
// Opens a fresh form of the pinned one; the pin stays.
void navigateToEntityForm(CoreWorker& worker, QWidget* context, const PinnedForm& form, bool reopenFlag);
void navigateToHomePage(CoreWorker& worker, QWidget* context);
void navigateToUserGuide(CoreWorker& worker, QWidget* context);
// Shows the default Oracle dashboard of `instance` as the only page.
void navigateToDefaultOracleDashboard(CoreWorker& worker, QWidget* context, const AppInstance& instance);
// Pushes the dashboard of the requested module.
void navigateToModuleDashboard(CoreWorker& worker, QWidget* context, const ModuleDashboardRequest& request);

}  // namespace plexar
