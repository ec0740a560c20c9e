#pragma once
// The buttons of one module group: one per module of the group's type (a press opens the
// module's dashboard), or, for the configuration group, the fixed configuration tiles.
// Read anew every time it is built; an empty group shows nothing.
#include <optional>
#include <vector>

#include "core/dashboard/dashboard_tile_sets.h"
#include "core/definition/app_instance.h"
#include "core/definition/module.h"
#include "core/util/enums.h"
#include "ui/common/screen_context.h"
#include "ui/screen_navigation/flow_sized_widget.h"

class QVBoxLayout;

namespace plexar {

class TileButton;

struct ModuleListRequest {
    std::optional<EntityType> entityType{};
    std::optional<AppInstance> appInstance{};
    std::optional<ModuleGroupType> moduleGroupType{};
};

class ModuleNavigationList final : public FlowSizedWidget {
    Q_OBJECT
public:
    ModuleNavigationList(const ScreenContext& screens, ModuleListRequest request, QWidget* parent = nullptr);

    // The buttons in the order they show.
    QList<TileButton*> buttons() const;

signals:
    // The buttons of the read are placed.
    void loaded();

private:
    void showModules(const std::vector<Module>& modules);
    void showTiles(const std::vector<DashboardTile>& tiles);
    QWidget* flowOf(const QList<TileButton*>& buttons);

    ScreenContext _screens;
    ModuleListRequest _request;
    EntityType _entityType;
    QVBoxLayout* _body;
};

}  // namespace plexar
