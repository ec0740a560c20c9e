/*
 * Shows a group's entries as a flow of tile buttons, from one of two sources. The CONFIG group
 * uses ready-made customization tiles and needs no read; any other group has its modules read on
 * the core worker behind a spinner. A module button opens that module's dashboard, a ready-made
 * tile goes through openDashboardTile, and both carry the request's application instance.
 */
#include "ui/dashboard_screens/module_navigation_list.h"

#include <QVBoxLayout>

#include "core/dashboard/module_group_dashboard.h"
#include "core/session/local_data.h"
#include "core/startup/dashboard_navigation.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/progress_ring.h"
#include "ui/common/screen_launchers.h"
#include "ui/dashboard_screens/dashboard_tile_action.h"
#include "ui/dashboard_screens/tile_button.h"
#include "ui/screen_navigation/flow_layout.h"
#include "ui/screen_navigation/shell_navigation.h"

namespace plexar {
namespace {

constexpr int kSpacing = 8;

}  // namespace

// Without a group type the list stays empty and loaded() is not emitted. For CONFIG the tiles are
// placed before the constructor returns; otherwise showModules() places them when the worker
// answers.
ModuleNavigationList::ModuleNavigationList(const ScreenContext& screens, ModuleListRequest request, QWidget* parent)
    : FlowSizedWidget(parent), _screens(screens), _request(std::move(request)),
      _entityType(effectiveEntityType(_request.entityType, _request.appInstance)), _body(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("moduleNavigationList"));
    _body->setContentsMargins(0, 0, 0, 0);
    if (!_request.moduleGroupType)
        return;
    if (*_request.moduleGroupType == ModuleGroupType::CONFIG) {
        showTiles(customizationButtons());
        return;
    }
    _body->addWidget(new ProgressRing(palette().color(QPalette::Highlight)), 0, Qt::AlignHCenter);
    _screens.worker().call<Result<std::vector<Module>>>(
        [type = _entityType, group = *_request.moduleGroupType](Session& session) {
            return moduleGroupModules(localData(session), type, group);
        },
        this,
        [this](Result<std::vector<Module>> modules) {
            showModules(valueOrShownFailure(_screens.look(), this, std::move(modules)));
        });
}

// Searches the whole widget tree, because the buttons sit in a flow area and not directly under
// this widget. While the spinner shows there are none.
QList<TileButton*> ModuleNavigationList::buttons() const
{
    return findChildren<TileButton*>();
}

// The area has no parent yet; it gets one when the caller adds it to _body, and the buttons get
// theirs through the flow.
QWidget* ModuleNavigationList::flowOf(const QList<TileButton*>& buttons)
{
    auto* area = new QWidget;
    auto* flow = new FlowLayout(area);
    flow->setSpacing(kSpacing);
    for (TileButton* button : buttons)
        flow->addWidget(button);
    return area;
}

// Removes the spinner even when no module came back; the body is then left empty, and loaded()
// still tells that the read has ended.
void ModuleNavigationList::showModules(const std::vector<Module>& modules)
{
    clearLayout(*_body);
    QList<TileButton*> buttons;
    for (const Module& module : modules) {
        // A module stored with an empty icon shows the same sign as one without any.
        const bool hasIcon = module.icon && !module.icon->empty();
        auto* button = new TileButton(hasIcon ? QString::fromStdString(*module.icon) : QStringLiteral("not_interested"),
                                      QString::fromStdString(module.moduleName.value_or("")), _screens.colorScheme());
        button->setToolTip(QString::fromStdString(module.moduleCode.value_or("")));
        // Built per module and captured by value, since the module list is gone by the time a
        // button is clicked. It carries the same effective type the modules were read for, not the
        // type as requested.
        const ModuleDashboardRequest opened{module.moduleCode, _entityType, _request.appInstance};
        connect(button, &TileButton::clicked, this,
                [this, opened] { navigateToModuleDashboard(_screens, this, opened); });
        buttons << button;
    }
    if (!buttons.isEmpty())
        _body->addWidget(flowOf(buttons));
    emit loaded();
}

// All tiles share one route in which only the instance is set, an empty one if the request has
// none; the other fields keep their defaults.
void ModuleNavigationList::showTiles(const std::vector<DashboardTile>& tiles)
{
    DashboardRoute route;
    route.instance = _request.appInstance.value_or(AppInstance());
    QList<TileButton*> buttons;
    for (const DashboardTile& tile : tiles) {
        auto* button = new TileButton(QString::fromStdString(tile.icon), QString::fromStdString(tile.label),
                                      _screens.colorScheme());
        button->setToolTip(QString::fromStdString(tile.code));
        // The tile and route are copied into the handler because they do not outlive this call.
        // The button pointer is valid there, as the handler runs only on that button's own click.
        connect(button, &TileButton::clicked, this,
                [this, tile, route, button] { openDashboardTile(_screens, tile, route, button); });
        buttons << button;
    }
    _body->addWidget(flowOf(buttons));
    emit loaded();
}

}  // namespace plexar
