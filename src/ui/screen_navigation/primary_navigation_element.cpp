/*
 * Builds the widget for one menu entry and decides what a tap on it does. The constructor chooses
 * the row or the box by element type and gives either one a callback into this object. The row's
 * callback goes straight to menuOnTapAction, the box's to onBoxTap, which tries its choices in a
 * fixed order and may end in menuOnTapAction too. Both work from the stored fields, so what the
 * constructor fills in there is what a later tap hands on.
 */
#include "ui/screen_navigation/primary_navigation_element.h"

#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <string_view>

#include "core/navigation/menu_tap.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_settings.h"
#include "ui/common/widgets/screen_metrics.h"
#include "ui/screen_navigation/menu_tap_action.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/screen_navigation/rounded_box.h"
#include "ui/screen_navigation/shell_navigation.h"

namespace plexar {
namespace {

// The list is matched on whole codes. Its size is spelled out: one more code without raising 16
// does not compile, while removing one without lowering it leaves an empty view at the end, which
// would make an empty code match.
constexpr std::array<std::string_view, 16> kLocalTablePathCodes = {
    "chart_header",   "report_header", "tab_header",          "app_instance", "menu_path",
    "menu_form_field", "user_dashboard", "user_favourite",    "saved_search_result", "print_template",
    "message_box",    "navigation_group", "module_group",     "app_default",  "menu_form_field_v",
    "rest_type"};

}  // namespace

// The entity type is read from _fields because the parameter has already been moved from; this
// needs _fields to stay declared before _entityType in the class.
PrimaryNavigationElement::PrimaryNavigationElement(PrimaryNavigationElementFields fields, const ScreenContext& screens,
                                                   const DeviceDetails& device, QWidget* parent)
    : QWidget(parent), _fields(std::move(fields)), _screens(screens), _device(device),
      _entityType(_fields.entityType.value_or(EntityType::local))
{
    // A definition given by the caller wins; the menu path's own only fills the gap.
    if (!_fields.entityDefinition && _fields.menuPath)
        _fields.entityDefinition = _fields.menuPath->entityDefinition;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (_fields.elementType == MenuElementType::list) {
        // The callback may hold `this` because the tile is a child of this element and is
        // destroyed with it.
        layout->addWidget(new NavigationListTile(_screens.look(),
                                                 {.title = _fields.name,
                                                  .subtitle = _fields.subtitle,
                                                  .icon = _fields.icon,
                                                  .onTap = [this] { menuOnTapAction(); },
                                                  .uriPath = _fields.uriPath,
                                                  .textStyle = _fields.textStyle},
                                                 _device, this));
        return;
    }
    const GlobalSettings& settings = _screens.settings().settings();
    // The colour index comes from boxIndex, not from the field called index; without it the box
    // keeps the header colour even in multi-colour mode.
    layout->addWidget(new RoundedBox(
        {.icon = _fields.icon.isEmpty() ? QStringLiteral("error_outline_sharp") : _fields.icon,
         .name = _fields.name.value_or(QString()),
         .onTap = [this] { onBoxTap(); },
         .index = _fields.boxIndex,
         .useMultiColorTheme = settings.useMultiColorTheme(),
         .showBackGroundImage = settings.showBackGroundImage()},
        _screens.colorScheme(), _device, this));
}

bool PrimaryNavigationElement::isLocalTablePathCode(const std::string& code)
{
    return std::find(kLocalTablePathCodes.begin(), kLocalTablePathCodes.end(), code) != kLocalTablePathCodes.end();
}

void PrimaryNavigationElement::menuOnTapAction(std::function<void()> done)
{
    const MenuTapContext where{this, ScreenMetrics::of(_device).width, _fields.isCloud, _fields.appInstance};
    const MenuTap tap{_fields.uriPath, _fields.module, _entityType, _fields.entityDefinition, _fields.menuPath};
    // The qualification is needed: inside the class the plain name finds the member function,
    // which hides the free one.
    plexar::menuOnTapAction(_screens, where, tap, std::move(done));
}

// The first match wins, so a module element that also has a button action opens its dashboard and
// the action is not run.
void PrimaryNavigationElement::onBoxTap()
{
    if (_fields.onTap) {
        _fields.onTap();
    } else if (menuOpensOf(_entityType) == MenuOpens::moduleDashboard) {
        navigateToModuleDashboard(_screens, this, {_fields.uriPath, _fields.parentEntityType, _fields.appInstance});
    } else if (!_fields.onPressed) {
        menuOnTapAction();
    } else if (_fields.uriPath && isLocalTablePathCode(*_fields.uriPath)) {
        // With the uriPath "menu_path" the action receives that code; with one outside the list,
        // or with none, it receives nullopt and has to know its own target.
        _fields.onPressed(this, _fields.uriPath);
    } else {
        _fields.onPressed(this, std::nullopt);
    }
}

}  // namespace plexar
