#pragma once
// The Navigator tab of a module dashboard: the module's menu paths grouped by navigation
// group (framed groups, or one flat list when menus are not shown in groups). On a tab of
// 900 or more the groups form a 300-wide column and the area beside it shows the module's
// charts until a group label is chosen, then that group's entries; below 900 each group
// opens in place.
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/dashboard/module_menus.h"
#include "core/output/module_charts.h"
#include "core/util/device_details.h"
#include "core/util/enums.h"
#include "ui/common/screen_context.h"

class QVBoxLayout;

namespace plexar {

class ModuleNavigator final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kWideFrom = 900;
    static constexpr double kBoxesFrom = 600;
    static constexpr int kGroupColumnWidth = 300;
    static constexpr const char* kNoActivity = "No activity found";

    // `onGroupChosen` gets the code of a group whose label was chosen.
    ModuleNavigator(const ScreenContext& screens, MainDashBoardService service, ModuleChartsRequest charts,
                    const DeviceDetails& device, std::function<void(const std::string& groupCode)> onGroupChosen,
                    QWidget* parent = nullptr);

    bool isWide() const { return _side != nullptr; }
    // What the side area of the wide layout shows; none in the narrow one.
    QWidget* sideContent() const { return _sideContent; }

    // The entries of the menu paths in the look: the given one from a width of 900, else
    // boxes from 900 and rows below.
    std::vector<QWidget*> elementsOf(const std::vector<MenuPath>& menus, std::optional<MenuElementType> look) const;

private:
    // The look the navigator asks for: boxes from a width of 600, else rows.
    MenuElementType navigatorLook() const;
    std::vector<QWidget*> controls();
    QWidget* groupControl(const std::string& groupCode, int colorIndex);
    void showGroup(const std::string& groupCode, std::optional<MenuElementType> look);
    void showInSide(QWidget* content);

    ScreenContext _screens;
    MainDashBoardService _service;
    DeviceDetails _device;
    std::function<void(const std::string&)> _onGroupChosen;
    std::optional<MenuElementType> _chosenLook;  // set by the side area's view toggle
    QVBoxLayout* _side = nullptr;
    QWidget* _sideContent = nullptr;
};

}  // namespace plexar
