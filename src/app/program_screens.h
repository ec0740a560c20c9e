#pragma once
// The one table of the screens that navigation opens: the program builds each of them
// here, with the context of the screen that opens it. A launcher the interface names but
// this class does not build, or a local screen it leaves out, does not compile.
#include "ui/common/screen_launchers.h"

namespace plexar {

class ProgramScreens : public ScreenLaunchers {
public:
    QWidget* searchScreen(const ScreenContext& screens, const SearchScreenRequest& request) const override;
    QWidget* formScreen(const ScreenContext& screens, const FormOpenRequest& request, bool embedded) const override;
    QWidget* chartScreen(const ScreenContext& screens, const std::string& pathCode) const override;
    QWidget* barcodeScan(const ScreenContext& screens) const override;
    QWidget* moduleDashboard(const ScreenContext& screens, const ModuleDashboardRequest& request) const override;
    QWidget* routeDashboard(const ScreenContext& screens, const DashboardRoute& route) const override;
    QWidget* homePage(const ScreenContext& screens) const override;
    QWidget* localScreen(const ScreenContext& screens, LocalScreen screen) const override;
    void restartApp(QWidget* context) const override;
    void showDrawer(QWidget* context) const override;
};

}  // namespace plexar
